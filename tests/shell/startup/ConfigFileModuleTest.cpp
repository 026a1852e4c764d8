#include "ConfigFileModule.h"

#include "Corvelan.DBLiteController.h"
#include "Corvelan.Encode.h"
#include "Corvelan.InstallationSettings.h"
#include "Corvelan.Setup.h"
#include "ShellTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString CreatedTwice = QStringLiteral("The file exists previously. Imposible create a new empty DB");

QByteArray FileBytes(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ConfigFileModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FRoot.isValid());
        qputenv("XDG_DATA_HOME", Path(QStringLiteral("data")).toUtf8());
        ASSERT_TRUE(QDir().mkpath(Path(QStringLiteral("bin"))));
        FSetup.SetProgramFile(Path(QStringLiteral("bin/Corvelan")));
        FSetup.SetApplication(QStringLiteral("INVOICING"));
    }

    QString Path(const QString& relative) const { return QDir(FRoot.path()).filePath(relative); }
    QString ConfigFile() const { return Path(QStringLiteral("Corvelan.CFG")); }

    void CreateFile(const QString& dataFolder, const QString& password = QStringLiteral("plovanite")) {
        TConfigFileModule(ConfigFile())
            .CreateNewEmptyCFGFile(QStringLiteral("es_ES"), QStringLiteral("dbtFirebird"),
                                   QStringLiteral("dbstFBEmbedded"), QStringLiteral("sysdba"), password,
                                   dataFolder);
    }

    // A file written by hand: a CONNECTION table without constraints and the given rows.
    void WriteFileByHand(const QString& script) {
        TDBLiteController lite;
        lite.SetDatabase(ConfigFile());
        lite.CreateEmptyDBFile();
        lite.OpenConnection();
        lite.ExecuteScript(
            QStringLiteral("CREATE TABLE CONNECTION (ID_LINE INTEGER, LANGLOCATION TEXT, "
                           "DBTYPE TEXT, DBSUBTYPE TEXT, SERVER TEXT, DATABASE TEXT, MASTERDB TEXT, "
                           "USER_NAME TEXT, PASSWORD TEXT, DATAFOLDER TEXT);") +
            script);
    }

    QTemporaryDir FRoot;
    TSetup FSetup;
};

} // namespace

TEST_F(ConfigFileModuleTest, CreatedPrivateEncryptedAndReadBack) {
    const QString dataFolder = Path(QStringLiteral("database"));
    CreateFile(dataFolder);

    const TConfigFileValues values = TConfigFileModule(ConfigFile()).ReadValues();
    EXPECT_EQ(values.Language, QStringLiteral("es_ES"));
    EXPECT_EQ(values.DBType, QStringLiteral("dbtFirebird"));
    EXPECT_EQ(values.DBSubtype, QStringLiteral("dbstFBEmbedded"));
    EXPECT_EQ(values.Server, QStringLiteral("."));
    EXPECT_EQ(values.Database, QStringLiteral("CORVELAN"));
    EXPECT_EQ(values.UserName, QStringLiteral("sysdba"));
    EXPECT_NE(values.Password, QStringLiteral("plovanite"));
    EXPECT_EQ(DecodePassword(values.Password), QStringLiteral("plovanite"));
    EXPECT_EQ(values.DataFolder, dataFolder);

    EXPECT_EQ(QFile::permissions(ConfigFile()) &
                  ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
              QFile::Permissions());
    const QByteArray bytes = FileBytes(ConfigFile());
    EXPECT_FALSE(bytes.startsWith("SQLite format 3"));
    EXPECT_FALSE(bytes.contains("CONNECTION"));
    EXPECT_FALSE(bytes.contains("CORVELAN"));

    TDBLiteController wrongKey;
    wrongKey.SetDatabase(ConfigFile());
    wrongKey.SetPassword(QStringLiteral("notTheKey"));
    EXPECT_FALSE(MessageOf([&] { wrongKey.OpenConnection(); }).isEmpty());
}

TEST_F(ConfigFileModuleTest, CreatingOverAnExistingFileChangesNothing) {
    CreateFile(QStringLiteral("first"));
    const QByteArray before = FileBytes(ConfigFile());
    EXPECT_EQ(MessageOf([&] { CreateFile(QStringLiteral("second")); }), CreatedTwice);
    EXPECT_EQ(FileBytes(ConfigFile()), before);
    EXPECT_EQ(TConfigFileModule(ConfigFile()).ReadValues().DataFolder, QStringLiteral("first"));
}

TEST_F(ConfigFileModuleTest, AFailedCreationLeavesNoFile) {
    // The encoder refuses a password it could not carry back.
    const QString unstorable(65, QLatin1Char('x'));
    EXPECT_FALSE(MessageOf([&] { CreateFile(QStringLiteral("folder"), unstorable); }).isEmpty());
    EXPECT_EQ(FolderEntries(FRoot.path()), QStringList{QStringLiteral("bin")});
    CreateFile(QStringLiteral("folder"));
    EXPECT_EQ(TConfigFileModule(ConfigFile()).ReadValues().DataFolder, QStringLiteral("folder"));
}

TEST_F(ConfigFileModuleTest, MissingValuesTakeTheirDefaults) {
    struct TCase {
        const char* Rows;
        TConfigFileValues Expected;
    };
    const TCase cases[] = {
        {"", {"en_GB", "dbtNone", "dbstNone", ".", "CORVELAN", "", "", ""}},
        {"INSERT INTO CONNECTION (ID_LINE, DBTYPE) VALUES (0, 'dbtFirebird');",
         {"en_GB", "dbtFirebird", "dbstNone", ".", "CORVELAN", "sysdba", "", ""}},
        {"INSERT INTO CONNECTION (ID_LINE, DBTYPE) VALUES (0, 'dbtInterbase');",
         {"en_GB", "dbtInterbase", "dbstNone", ".", "CORVELAN", "sysdba", "", ""}},
        {"INSERT INTO CONNECTION (ID_LINE, DBTYPE, SERVER) VALUES (0, ' dbtMSSQL ', 'host ');",
         {"en_GB", "dbtMSSQL", "dbstNone", "host", "CORVELAN", "sa", "", ""}},
        // Only row 0 counts.
        {"INSERT INTO CONNECTION (ID_LINE, LANGLOCATION, DBTYPE) VALUES (1, 'es_ES', 'dbtFirebird');",
         {"en_GB", "dbtNone", "dbstNone", ".", "CORVELAN", "", "", ""}},
    };
    for (const TCase& test : cases) {
        QFile::remove(ConfigFile());
        WriteFileByHand(QString::fromLatin1(test.Rows));
        const TConfigFileValues values = TConfigFileModule(ConfigFile()).ReadValues();
        const QString rows = QString::fromLatin1(test.Rows);
        EXPECT_EQ(values.Language, test.Expected.Language) << rows.toStdString();
        EXPECT_EQ(values.DBType, test.Expected.DBType) << rows.toStdString();
        EXPECT_EQ(values.DBSubtype, test.Expected.DBSubtype) << rows.toStdString();
        EXPECT_EQ(values.Server, test.Expected.Server) << rows.toStdString();
        EXPECT_EQ(values.Database, test.Expected.Database) << rows.toStdString();
        EXPECT_EQ(values.UserName, test.Expected.UserName) << rows.toStdString();
        EXPECT_EQ(values.Password, test.Expected.Password) << rows.toStdString();
        EXPECT_EQ(values.DataFolder, test.Expected.DataFolder) << rows.toStdString();
    }
}

TEST_F(ConfigFileModuleTest, LoadsIntoTheSettingsWithTheFolderAsStored) {
    const QString dataFolder = Path(QStringLiteral("O'Brien's \"data\""));
    ASSERT_TRUE(QDir().mkpath(dataFolder));
    CreateFile(dataFolder);
    EXPECT_EQ(TConfigFileModule(ConfigFile()).ReadValues().DataFolder, dataFolder);

    TConfigFileModule(ConfigFile()).LoadValuesFromConfigFile(FSetup);
    EXPECT_EQ(FSetup.Language(), TLanguageLocation::es_ES);
    EXPECT_EQ(FSetup.DBType(), TDBType::dbtFirebird);
    EXPECT_EQ(FSetup.DBSubtype(), TDBSubtype::dbstFBEmbedded);
    EXPECT_EQ(FSetup.HostName(), QStringLiteral("."));
    EXPECT_EQ(FSetup.Database(), QStringLiteral("CORVELAN"));
    EXPECT_EQ(FSetup.UserName(), QStringLiteral("sysdba"));
    EXPECT_EQ(DecodePassword(FSetup.GetPassword()), QStringLiteral("plovanite"));
    EXPECT_EQ(FSetup.GetDataFolder(), dataFolder);
}

// A workstation of a Firebird server: the server and its folder as given, the files of
// the program in the local folder.
TEST_F(ConfigFileModuleTest, AServerConnectionKeepsItsHostAndItsServersFolder) {
    const QString onServer = QStringLiteral("/var/lib/firebird/3.0/data/workshop");
    TConfigFileModule(ConfigFile())
        .CreateNewEmptyCFGFile(QStringLiteral("en_GB"), QStringLiteral("dbtFirebird"),
                               QStringLiteral("dbstFBServer"), QStringLiteral("SYSDBA"),
                               QStringLiteral("s3cret"), onServer, QStringLiteral("office/3051"));
    EXPECT_EQ(TConfigFileModule(ConfigFile()).ReadValues().Server, QStringLiteral("office/3051"));
    TConfigFileModule(ConfigFile()).LoadValuesFromConfigFile(FSetup);
    EXPECT_EQ(FSetup.HostName(), QStringLiteral("office/3051"));
    EXPECT_EQ(FSetup.DatabaseFolder(), onServer);
    EXPECT_EQ(FSetup.GetDataFolder(), Path(QStringLiteral("data/Corvelan/INVOICING/database")));
    EXPECT_EQ(DecodePassword(FSetup.GetPassword()), QStringLiteral("s3cret"));
}

TEST_F(ConfigFileModuleTest, AMissingFolderGivesTheDefaultDataFolder) {
    WriteFileByHand(QStringLiteral("INSERT INTO CONNECTION (ID_LINE, DBTYPE, DBSUBTYPE, DATAFOLDER) "
                                   "VALUES (0, 'dbtFirebird', 'dbstFBEmbedded', NULL);"));
    TConfigFileModule(ConfigFile()).LoadValuesFromConfigFile(FSetup);
    EXPECT_EQ(FSetup.HostName(), QStringLiteral("."));
    EXPECT_EQ(FSetup.UserName(), QStringLiteral("sysdba"));
    EXPECT_EQ(FSetup.GetDataFolder(), Path(QStringLiteral("data/Corvelan/INVOICING/database")));
    EXPECT_TRUE(QDir(FSetup.GetDataFolder()).exists());
}

TEST_F(ConfigFileModuleTest, SavingTheLanguageChangesOnlyTheLanguage) {
    CreateFile(Path(QStringLiteral("database")));
    const TConfigFileValues before = TConfigFileModule(ConfigFile()).ReadValues();
    TConfigFileModule(ConfigFile()).SaveLanguageToConfigFile(QStringLiteral("en_GB"));
    const TConfigFileValues after = TConfigFileModule(ConfigFile()).ReadValues();
    EXPECT_EQ(before.Language, QStringLiteral("es_ES"));
    EXPECT_EQ(after.Language, QStringLiteral("en_GB"));
    EXPECT_EQ(after.DBType, before.DBType);
    EXPECT_EQ(after.DBSubtype, before.DBSubtype);
    EXPECT_EQ(after.UserName, before.UserName);
    EXPECT_EQ(after.Password, before.Password);
    EXPECT_EQ(after.DataFolder, before.DataFolder);
}

TEST_F(ConfigFileModuleTest, AFileWithoutTheTableFailsAndIsReleased) {
    TDBLiteController lite;
    lite.SetDatabase(ConfigFile());
    lite.CreateEmptyDBFile();
    TConfigFileModule module(ConfigFile());
    const QString unreadable = MessageOf([&] { module.ReadValues(); });
    EXPECT_TRUE(unreadable.startsWith(QStringLiteral("The configuration file \"%1\" cannot be read")
                                          .arg(QDir::toNativeSeparators(ConfigFile()))))
        << unreadable.toStdString();
    EXPECT_FALSE(MessageOf([&] { module.SaveLanguageToConfigFile(QStringLiteral("es_ES")); }).isEmpty());
    // Closed after the failures: another connection gets the exclusive lock at once.
    lite.OpenConnection();
    lite.ExecuteScript(QStringLiteral("CREATE TABLE T (A INTEGER);"));
}
