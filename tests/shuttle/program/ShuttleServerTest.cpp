// The database program building the system database and an enterprise through a
// Firebird server, as a workstation asks it: the request names the server (HostName
// "127.0.0.1/<port>", DBSubType dbstFBServer) and the server's folder; the logs stay
// beside the request, on the workstation.
#include "Corvelan.BuildMark.h"
#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FirebirdEnvironment.h"
#include "Corvelan.ShuttleFiles.h"
#include "FirebirdServer.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString Program = QStringLiteral(SHUTTLE_PROGRAM);

class ShuttleServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString reason = TFirebirdServer::UnavailableReason();
        if (!reason.isEmpty()) GTEST_FAIL() << reason.toStdString();
        Server = &TFirebirdServer::Shared();
        Data = std::make_unique<QTemporaryDir>(QDir(Server->DataFolder()).filePath(QStringLiteral("XXXXXX")));
        ASSERT_TRUE(Data->isValid());
    }

    QString File(const QString& name) const {
        return QDir(Data->path()).filePath(name + QStringLiteral(".FDB"));
    }
    void CreateEmpty(const QString& name) const {
        CreateFirebirdDatabase(Server->RemotePath(File(name)), Server->UserName(), Server->Password());
    }
    std::unique_ptr<TDBController> Controller(const QString& name, const QString& host,
                                              const QString& password) const {
        auto db = std::make_unique<TDBController>(TDBType::dbtFirebird, TDBSubtype::dbstFBServer);
        db->SetHostName(host);
        db->SetDataFolder(Data->path());
        db->SetDatabase(name);
        db->SetUserName(Server->UserName());
        db->SetPlainPassword(password);
        return db;
    }
    std::unique_ptr<TDBController> Open(const QString& name) const {
        auto db = Controller(name, Server->HostName(), Server->Password());
        db->OpenConnection();
        return db;
    }
    qint64 Number(const QString& database, const QString& sql) const {
        const auto db = Open(database);
        auto query = db->GetQuery({sql});
        query->Open();
        return query->Value(0).toLongLong();
    }
    TShuttleRunResult Run(const QString& operation, const QString& database, const QString& password) const {
        TShuttleRequestKeys keys;
        keys.Operation = operation;
        keys.HostName = Server->HostName();
        keys.Database = database;
        keys.UserName = Server->UserName();
        keys.DataFolder = Data->path();
        keys.Password = password;
        keys.Language = QStringLiteral("en_GB");
        keys.DBType = QStringLiteral("dbtFirebird");
        keys.DBSubType = QStringLiteral("dbstFBServer");
        if (operation == QLatin1String("CREATE_ENTERPRISE")) {
            keys.EntCode = database;
            keys.EntName = QStringLiteral("Workshop");
        }
        CreateShuttleFile(Request(), keys);
        return RunDBShuttle(Program, Request(), {50, 240000});
    }
    QString Request() const { return QDir(Workstation.path()).filePath(QStringLiteral("Shuttle.INI")); }
    QString WorkstationFile(const char* name) const {
        return QDir(Workstation.path()).filePath(QLatin1String(name));
    }

    TFirebirdServer* Server = nullptr;
    std::unique_ptr<QTemporaryDir> Data;
    QTemporaryDir Workstation;
};

TEST_F(ShuttleServerTest, BuildsTheSystemDatabaseAndAnEnterpriseThroughTheServer) {
    for (const char* name : {"CORVELAN", "ENT_01"})
        CreateEmpty(QLatin1String(name));
    const TShuttleRunResult system =
        Run(QStringLiteral("CREATE_CORVELAN"), QStringLiteral("CORVELAN"), Server->Password());
    ASSERT_TRUE(system.Ok) << system.Error.toStdString();
    const TShuttleRunResult enterprise =
        Run(QStringLiteral("CREATE_ENTERPRISE"), QStringLiteral("ENT_01"), Server->Password());
    ASSERT_TRUE(enterprise.Ok) << enterprise.Error.toStdString();

    for (const char* name : {"CORVELAN", "ENT_01"}) {
        const auto db = Open(QLatin1String(name));
        EXPECT_TRUE(IsBuildComplete(*db)) << name;
        EXPECT_TRUE(db->DatabaseExists()) << name;
    }
    EXPECT_GT(Number(QStringLiteral("CORVELAN"), QStringLiteral("SELECT COUNT(*) FROM USERS")), 0);
    EXPECT_GT(Number(QStringLiteral("ENT_01"), QStringLiteral("SELECT COUNT(*) FROM SERIES")), 0);
    // The logs lie beside the request; nothing of the workstation's goes to the server's folder.
    for (const char* log : {"LogCreateCorvelan.txt", "LogCreateEnterprise.txt"}) {
        EXPECT_TRUE(QFile::exists(WorkstationFile(log))) << log;
        EXPECT_FALSE(QFile::exists(QDir(Data->path()).filePath(QLatin1String(log)))) << log;
    }
    EXPECT_FALSE(QFile::exists(Request()));
}

TEST_F(ShuttleServerTest, AWrongPasswordBuildsNothingAndTheLogSaysWhy) {
    CreateEmpty(QStringLiteral("CORVELAN"));
    const TShuttleRunResult run = Run(QStringLiteral("CREATE_CORVELAN"), QStringLiteral("CORVELAN"),
                                      QStringLiteral("not-the-password"));
    EXPECT_FALSE(run.Ok);
    EXPECT_TRUE(IsFirebirdLoginRefusedError(run.Error)) << run.Error.toStdString();
    EXPECT_EQ(
        Number(QStringLiteral("CORVELAN"),
               QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0")),
        0);
    EXPECT_FALSE(QFile::exists(Request()));
}

// Host and port as users write them; the server answers whether a database exists,
// and a refused login or a server that is not there is an error, never "missing".
TEST_F(ShuttleServerTest, TheServerTellsWhetherADatabaseExists) {
    CreateEmpty(QStringLiteral("CORVELAN"));
    const QString port = QString::number(Server->Port());
    for (const QString& host : {Server->HostName(), QStringLiteral("127.0.0.1:") + port,
                                QStringLiteral(" 127.0.0.1/") + port + QStringLiteral(" ")}) {
        const auto db = Controller(QStringLiteral("CORVELAN"), host, Server->Password());
        EXPECT_TRUE(db->DatabaseExists()) << host.toStdString();
        EXPECT_FALSE(db->DatabaseExists(QStringLiteral("ENT_99"))) << host.toStdString();
        db->OpenConnection();
        EXPECT_TRUE(db->IsConnected()) << host.toStdString();
    }
    try {
        Controller(QStringLiteral("CORVELAN"), Server->HostName(), QStringLiteral("wrong"))->DatabaseExists();
        ADD_FAILURE() << "a refused login passed";
    } catch (const Exception& e) {
        EXPECT_TRUE(IsFirebirdLoginRefusedError(e.Message())) << e.Message().toStdString();
    }
    try {
        Controller(QStringLiteral("CORVELAN"), QStringLiteral("127.0.0.1/1"), Server->Password())
            ->DatabaseExists();
        ADD_FAILURE() << "a server that is not there answered";
    } catch (const Exception& e) {
        EXPECT_TRUE(IsFirebirdServerUnreachableError(e.Message())) << e.Message().toStdString();
    }
}

} // namespace
