// A first run through a Firebird server builds what a local first run builds: the two
// databases and the first data of ENT_01, row for row, with the real database program.
#include "ControllerWizardStubData.h"
#include "Corvelan.DBController.h"
#include "Corvelan.Encode.h"
#include "Corvelan.Setup.h"
#include "Corvelan.ShuttleFiles.h"
#include "FirebirdServer.h"
#include "FirstRunCreation.h"
#include "TestFailures.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

const QString ProgramFolder = QFileInfo(QStringLiteral(SHUTTLE_PROGRAM)).absolutePath();

// Whether a request of that operation waits in the folder for the database program.
bool RequestWaiting(const QString& AFolder, const QString& AOperation) {
    const QDir folder(AFolder);
    for (const QString& name : folder.entryList({QStringLiteral("Shuttle*.INI")}, QDir::Files))
        if (PeekShuttleOperation(folder.filePath(name)) == AOperation) return true;
    return false;
}

// One workstation: its own folder for the configuration and the request files.
struct TWorkstation {
    QTemporaryDir Folder;
    TSetup Setup;
    TFirstRunRequest Request;

    TWorkstation(TDBSubtype ASubtype, const QString& AHost, const QString& ADatabaseFolder,
                 const QString& APassword) {
        Setup.SetProgramFile(QDir(ProgramFolder).filePath(QStringLiteral("Corvelan")));
        Setup.SetDataDBShuttle(QStringLiteral(SHUTTLE_PROGRAM));
        Setup.SetDataFolder(QDir(Folder.path()).filePath(QStringLiteral("INVOICING/database")));
        Request.Language = TLanguageLocation::es_ES;
        Request.DBSubtype = ASubtype;
        Request.HostName = AHost;
        Request.UserName = QStringLiteral("SYSDBA");
        Request.Password = APassword;
        Request.DataFolder = ADatabaseFolder.isEmpty() ? Setup.GetDataFolder() : ADatabaseFolder;
        Request.CreateCORVELAN = true;
        Request.CreateENT_01 = true;
    }

    // The first run, then the first login's first data.
    QString Install(const std::function<void(int APhase)>& AOnPhaseDone = {}) {
        const QString creation = MessageOf([this] { TFirstRunCreation(Setup, Request).Execute(); });
        if (!creation.isEmpty()) return creation;
        Setup.SetDBConfiguration(LanguageLocationToText(Request.Language), DBTypeToText(Request.DBType),
                                 DBSubtypeToText(Request.DBSubtype), Request.HostName,
                                 QStringLiteral("CORVELAN"), Request.UserName,
                                 EncodePassword(Request.Password), Request.DataFolder);
        return LoadFirstData(AOnPhaseDone);
    }
    // The first data as a login of the program does it, with a connection of its own.
    QString LoadFirstData(const std::function<void(int APhase)>& AOnPhaseDone = {}) {
        Setup.SetMainDBController(Connect(QStringLiteral("CORVELAN")));
        TWizardStubDataController wizard(Setup);
        wizard.SetOnPhaseDone(AOnPhaseDone);
        return MessageOf([&wizard] { wizard.Run(); });
    }

    std::unique_ptr<TDBController> Connect(const QString& ADatabase) const {
        auto db = std::make_unique<TDBController>(Request.DBType, Request.DBSubtype);
        db->SetHostName(Request.HostName);
        db->SetDataFolder(Request.DataFolder);
        db->SetDatabase(ADatabase);
        db->SetUserName(Request.UserName);
        db->SetPlainPassword(Request.Password);
        db->OpenConnection();
        return db;
    }

    // The number of rows of every table of the database.
    QMap<QString, qint64> Counts(const QString& ADatabase) const {
        const auto db = Connect(ADatabase);
        QStringList tables;
        auto names =
            db->GetQuery({QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE "
                                         "COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL")});
        for (names->Open(); !names->Eof(); names->Next())
            tables << names->Value(0).toString();
        QMap<QString, qint64> counts;
        for (const QString& table : tables) {
            auto count = db->GetQuery({QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)});
            count->Open();
            counts.insert(table, count->Value(0).toLongLong());
        }
        return counts;
    }
};

} // namespace

class FirstRunServerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        const QString reason = TFirebirdServer::UnavailableReason();
        if (!reason.isEmpty()) QFAIL(qPrintable(reason));
        PrepareTestEnvironment();
        // Both database programs draw the same sample data.
        QVERIFY(Settings.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Settings.path()));
        QSettings(QDir(Settings.path()).filePath(QStringLiteral("Corvelan/Installation.ini")),
                  QSettings::IniFormat)
            .setValue(QStringLiteral("SampleData/Seed"), 149);
    }

    void theServerHoldsWhatALocalFirstRunBuilds() {
        TWorkstation local(TDBSubtype::dbstFBEmbedded, QString(), QString(), QString());
        const QString localFailure = local.Install();
        QVERIFY2(localFailure.isEmpty(), qPrintable(localFailure));

        // A server of its own, which goes away in the middle of the first data: in its
        // second phase, once the step of the master data has handed its request to the
        // database program, whatever the machine's speed.
        TFirebirdServer server;
        const QTemporaryDir serverFolder(QDir(server.DataFolder()).filePath(QStringLiteral("XXXXXX")));
        TWorkstation office(TDBSubtype::dbstFBServer, server.HostName(), serverFolder.path(),
                            server.Password());
        std::atomic<bool> installing{true};
        std::thread stopping;
        const QString stopped = office.Install([&](int APhase) {
            if (APhase != 1) return;
            stopping = std::thread([&, requests = office.Setup.GetShuttleFolder()] {
                while (installing && !RequestWaiting(requests, QStringLiteral("INSERT_SHEET_DATA")))
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                server.Kill();
            });
        });
        installing = false;
        if (stopping.joinable()) stopping.join();
        QVERIFY2(
            stopped.startsWith(QStringLiteral("Los primeros datos de la empresa ENT_01 no están completos: "
                                              "falló el paso «")),
            qPrintable(stopped));
        QVERIFY2(stopped.contains(QStringLiteral("(INSERT_SHEET_DATA)")), qPrintable(stopped));
        QVERIFY2(
            stopped.contains(QStringLiteral("El servidor de la base de datos ") + server.HostName()) ||
                stopped.contains(QStringLiteral("Se perdió la conexión con el servidor de la base de datos")),
            qPrintable(stopped));
        QVERIFY2(
            stopped.endsWith(QStringLiteral("Corvelan seguirá con este paso la próxima vez que se inicie.")),
            qPrintable(stopped));
        QVERIFY2(!stopped.contains(QStringLiteral("QStandardPaths")), qPrintable(stopped));
        // The next start goes on where the first one stopped.
        QVERIFY(server.Restart());
        const QString officeFailure = office.LoadFirstData();
        QVERIFY2(officeFailure.isEmpty(), qPrintable(officeFailure));
        // Nothing of it on the workstation but its configuration, requests gone.
        QCOMPARE(QDir(office.Setup.GetDataFolder()).entryList({QStringLiteral("*.FDB")}, QDir::Files),
                 QStringList());
        QCOMPARE(QDir(office.Setup.GetShuttleFolder()).entryList({QStringLiteral("Shuttle*")}, QDir::Files),
                 QStringList());
        QVERIFY(!TWizardStubDataController::NeedStubGeneration(office.Setup));

        for (const QString& database : {QStringLiteral("CORVELAN"), QStringLiteral("ENT_01")}) {
            const QMap<QString, qint64> expected = local.Counts(database);
            const QMap<QString, qint64> found = office.Counts(database);
            QCOMPARE(found.keys(), expected.keys());
            for (auto table = expected.cbegin(); table != expected.cend(); ++table)
                QVERIFY2(found.value(table.key()) == table.value(),
                         qPrintable(QStringLiteral("%1.%2: %3 on the server, %4 here")
                                        .arg(database, table.key())
                                        .arg(found.value(table.key()))
                                        .arg(table.value())));
        }
        const QMap<QString, qint64> enterprise = office.Counts(QStringLiteral("ENT_01"));
        for (const char* table :
             {"PAYMENT_FORMS", "CURRENCIES", "WAREHOUSES", "PRICE_SCHEMA", "ITEMS", "CUSTOMERS"})
            QVERIFY2(enterprise.value(QLatin1String(table)) > 0, table);
    }

private:
    QTemporaryDir Settings;
};

QTEST_MAIN(FirstRunServerTest)
#include "FirstRunServerTest.moc"
