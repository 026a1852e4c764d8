#include "PhysicalDBOperations.h"

#include "Corvelan.Exceptions.h"
#include "ShellTestSupport.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Reads one value from a database file through its own connection.
QString ReadValue(const QString& file, const QString& sql) {
    QString value;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("physical_check"));
        db.setDatabaseName(file);
        db.setUserName(QStringLiteral("SYSDBA"));
        if (!db.open()) return QStringLiteral("<open failed: %1>").arg(db.lastError().text());
        QSqlQuery query(db);
        if (query.exec(sql) && query.next())
            value = query.value(0).toString().trimmed();
        else
            value = QStringLiteral("<query failed: %1>").arg(query.lastError().text());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("physical_check"));
    return value;
}

void Exec(const QString& file, const QString& sql) {
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("physical_exec"));
        db.setDatabaseName(file);
        db.setUserName(QStringLiteral("SYSDBA"));
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(sql));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("physical_exec"));
}

const QString CountTables = QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0");

class PhysicalDBOperationsTest : public ::testing::Test {
protected:
    TPhysicalDBOperations Operations(TDBType type, const QString& name = QStringLiteral("ENT_01")) {
        TPhysicalDBOperations operations;
        operations.SetDBType(type);
        operations.SetDBSubtype(TDBSubtype::dbstFBEmbedded);
        operations.SetDataFolder(FFolder.path());
        operations.SetDBName(name);
        operations.SetUserName(QStringLiteral("OWNER_ONE"));
        operations.SetPassword(QStringLiteral("secret"));
        operations.SetOnShowMessage([this](const QString& text) { FMessages << text; });
        return operations;
    }

    QTemporaryDir FFolder;
    QStringList FMessages;
};

} // namespace

TEST_F(PhysicalDBOperationsTest, CreatesAnEmptyUtf8FileWithItsEnginesExtension) {
    const std::pair<TDBType, const char*> cases[] = {{TDBType::dbtFirebird, "ENT_01.FDB"},
                                                     {TDBType::dbtInterbase, "ENT_01.IB"}};
    for (const auto& [type, fileName] : cases) {
        TPhysicalDBOperations operations = Operations(type);
        const QString file = QDir(FFolder.path()).filePath(QLatin1String(fileName));
        EXPECT_EQ(operations.GetFileName(), file);
        EXPECT_TRUE(operations.CreatePhysicalDB());
        EXPECT_TRUE(QFile::exists(file)) << fileName;
        EXPECT_EQ(ReadValue(file, QStringLiteral("SELECT MON$PAGE_SIZE FROM MON$DATABASE")),
                  QStringLiteral("4096"));
        EXPECT_EQ(ReadValue(file, QStringLiteral("SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE")),
                  QStringLiteral("UTF8"));
        EXPECT_EQ(ReadValue(file, QStringLiteral("SELECT MON$OWNER FROM MON$DATABASE")),
                  QStringLiteral("OWNER_ONE"));
        EXPECT_EQ(ReadValue(file, CountTables), QStringLiteral("0"));
    }
    EXPECT_TRUE(FMessages.isEmpty());
}

TEST_F(PhysicalDBOperationsTest, AnExistingFileIsKeptUnlessItIsToBeReplaced) {
    TPhysicalDBOperations operations = Operations(TDBType::dbtFirebird);
    ASSERT_TRUE(operations.CreatePhysicalDB());
    const QString file = operations.GetFileName();
    Exec(file, QStringLiteral("CREATE TABLE KEPT (A INTEGER)"));

    EXPECT_FALSE(operations.CreatePhysicalDB());
    EXPECT_EQ(FMessages, QStringList{QStringLiteral("While CreatePhysicalDb, the file ") + file +
                                     QStringLiteral(" already exists.")});
    EXPECT_EQ(ReadValue(file, CountTables), QStringLiteral("1"));

    operations.SetRemoveFile(true);
    EXPECT_TRUE(operations.CreatePhysicalDB());
    EXPECT_EQ(ReadValue(file, CountTables), QStringLiteral("0"));
    EXPECT_EQ(FMessages.size(), 1);
}

TEST_F(PhysicalDBOperationsTest, WithoutAReceiverARefusalIsThrown) {
    TPhysicalDBOperations operations = Operations(TDBType::dbtFirebird);
    ASSERT_TRUE(operations.CreatePhysicalDB());
    operations.SetOnShowMessage({});
    EXPECT_EQ(MessageOf([&] { operations.CreatePhysicalDB(); }),
              QStringLiteral("While CreatePhysicalDb, the file ") + operations.GetFileName() +
                  QStringLiteral(" already exists."));
}

TEST_F(PhysicalDBOperationsTest, OtherEnginesCreateNothing) {
    for (const TDBType type : {TDBType::dbtNone, TDBType::dbtSQLITE, TDBType::dbtORACLE, TDBType::dbtMYSQL}) {
        TPhysicalDBOperations operations = Operations(type);
        EXPECT_FALSE(operations.CreatePhysicalDB());
    }
    EXPECT_TRUE(FMessages.isEmpty());
    EXPECT_TRUE(FolderEntries(FFolder.path()).isEmpty());
}

TEST_F(PhysicalDBOperationsTest, QuotesInTheNameYieldOneDatabaseOfThatName) {
    for (const QString& name : {QStringLiteral("ENT'01"), QStringLiteral("ENT]02")}) {
        TPhysicalDBOperations operations = Operations(TDBType::dbtFirebird, name);
        EXPECT_TRUE(operations.CreatePhysicalDB());
        EXPECT_EQ(ReadValue(operations.GetFileName(), CountTables), QStringLiteral("0"));
    }
    EXPECT_EQ(FolderEntries(FFolder.path()),
              (QStringList{QStringLiteral("ENT'01.FDB"), QStringLiteral("ENT]02.FDB")}));
}

TEST_F(PhysicalDBOperationsTest, ANameThatIsNotAPlainFileNameIsRefused) {
    for (const QString& name : {QString(), QStringLiteral(".."), QStringLiteral("../ENT_01"),
                                QStringLiteral("sub/ENT_01"), QStringLiteral("sub\\ENT_01")}) {
        for (const TDBType type : {TDBType::dbtFirebird, TDBType::dbtMSSQL}) {
            TPhysicalDBOperations operations = Operations(type, name);
            EXPECT_TRUE(
                MessageOf([&] { operations.CreatePhysicalDB(); }).contains(QStringLiteral("not valid")))
                << name.toStdString();
        }
    }
    EXPECT_TRUE(FolderEntries(FFolder.path()).isEmpty());
    EXPECT_TRUE(FMessages.isEmpty());
}

TEST_F(PhysicalDBOperationsTest, EngineAndConnectionErrorsReachTheCaller) {
    TPhysicalDBOperations firebird = Operations(TDBType::dbtFirebird);
    firebird.SetDataFolder(QDir(FFolder.path()).filePath(QStringLiteral("missing")));
    EXPECT_TRUE(MessageOf([&] {
                    firebird.CreatePhysicalDB();
                }).contains(QStringLiteral("No such file or directory")));

    TPhysicalDBOperations server = Operations(TDBType::dbtMSSQL);
    server.SetDBSubtype(TDBSubtype::dbstNone);
    server.SetHostName(QStringLiteral("127.0.0.1,1"));
    server.SetUserName(QStringLiteral("sa"));
    EXPECT_FALSE(MessageOf([&] { server.CreatePhysicalDB(); }).isEmpty());
    EXPECT_TRUE(FMessages.isEmpty());
}

TEST(PhysicalDBOperationsSQL, SqlServerStatements) {
    EXPECT_EQ(TPhysicalDBOperations::MasterDataFolderSQL(),
              (QStringList{QStringLiteral("SELECT SUBSTRING(physical_name, 1, CHARINDEX(N'master.mdf', "
                                          "LOWER(physical_name)) - 1)"),
                           QStringLiteral("FROM master.sys.master_files"),
                           QStringLiteral("WHERE database_id = 1 AND file_id = 1")}));

    EXPECT_EQ(
        TPhysicalDBOperations::CreateMSSQLDatabaseSQL(QStringLiteral("ENT_01"),
                                                      QStringLiteral("C:\\Program Files\\MSSQL\\DATA\\")),
        QStringLiteral(
            "CREATE DATABASE [ENT_01]\n"
            "ON PRIMARY (NAME = N'ENT_01_dat', FILENAME = N'C:\\Program Files\\MSSQL\\DATA\\ENT_01.mdf', "
            "SIZE = 10, FILEGROWTH = 5)\n"
            "LOG ON (NAME = N'ENT_01_log', FILENAME = N'C:\\Program Files\\MSSQL\\DATA\\ENT_01.ldf', "
            "SIZE = 5MB, FILEGROWTH = 5MB)"));

    EXPECT_EQ(TPhysicalDBOperations::CreateMSSQLDatabaseSQL(QStringLiteral("O'Neil]s"),
                                                            QStringLiteral("D:\\Data's\\")),
              QStringLiteral("CREATE DATABASE [O'Neil]]s]\n"
                             "ON PRIMARY (NAME = N'O''Neil]s_dat', FILENAME = N'D:\\Data''s\\O''Neil]s.mdf', "
                             "SIZE = 10, FILEGROWTH = 5)\n"
                             "LOG ON (NAME = N'O''Neil]s_log', FILENAME = N'D:\\Data''s\\O''Neil]s.ldf', "
                             "SIZE = 5MB, FILEGROWTH = 5MB)"));

    EXPECT_EQ(TPhysicalDBOperations::SnapshotIsolationSQL(QStringLiteral("A]B")),
              (QStringList{QStringLiteral("ALTER DATABASE [A]]B] SET READ_COMMITTED_SNAPSHOT ON"),
                           QStringLiteral("ALTER DATABASE [A]]B] SET ALLOW_SNAPSHOT_ISOLATION ON")}));
}
