#include "ControllerWizardStubData.h"
#include "Corvelan.DBController.h"
#include "Corvelan.Encode.h"
#include "Corvelan.Setup.h"
#include "Corvelan.ShuttleFiles.h"
#include "DataWizardSupport.h"
#include "TestDatabase.h"
#include "TestFailures.h"
#include "TestTemplates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

QByteArray ReadWhole(const QString& APath) {
    QFile file(APath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString ProgramFolder = QFileInfo(QStringLiteral(SHUTTLE_PROGRAM)).absolutePath();

} // namespace

// The first data of ENT_01 beside a system database copy, with the real database program
// or a recording one.
class WizardStubDataTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareTestEnvironment(); }

    void init() {
        System = std::make_unique<SystemCopy>();
        Setup = std::make_unique<TSetup>();
        Setup->SetDBConfiguration(QStringLiteral("es_ES"), QStringLiteral("dbtFirebird"),
                                  QStringLiteral("dbstFBEmbedded"), QString(), QStringLiteral("CORVELAN"),
                                  QStringLiteral("SYSDBA"), EncodePassword(QString()), System->Folder());
        Setup->SetDataFolder(System->Folder());
        Setup->SetMainDBController(System->OpenController());
        Setup->SetProgramFile(QDir(ProgramFolder).filePath(QStringLiteral("Corvelan")));
        Setup->SetDataDBShuttle(QStringLiteral(SHUTTLE_PROGRAM));
    }

    void cleanup() {
        Setup.reset();
        System.reset();
    }

    // "Y" before the first phase, "1" to "3" after as many phases, "N" after all four.
    void theStepIsDueUntilEveryPhaseIsDone_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("done");
        QTest::newRow("Y") << "UPDATE CONTROL SET INIT_STUB = 'Y'" << 0;
        QTest::newRow("1") << "UPDATE CONTROL SET INIT_STUB = '1'" << 1;
        QTest::newRow("3") << "UPDATE CONTROL SET INIT_STUB = '3'" << 3;
        QTest::newRow("y") << "UPDATE CONTROL SET INIT_STUB = 'y'" << 4;
        QTest::newRow("4") << "UPDATE CONTROL SET INIT_STUB = '4'" << 4;
        QTest::newRow("N") << "UPDATE CONTROL SET INIT_STUB = 'N'" << 4;
        QTest::newRow("NULL") << "UPDATE CONTROL SET INIT_STUB = NULL" << 4;
        QTest::newRow("no row") << "DELETE FROM CONTROL" << 4;
    }

    void theStepIsDueUntilEveryPhaseIsDone() {
        QFETCH(QString, sql);
        QFETCH(int, done);
        System->Exec(sql);
        QCOMPARE(TWizardStubDataController::PhasesDone(*Setup), done);
        QCOMPARE(TWizardStubDataController::NeedStubGeneration(*Setup), done < 4);
    }

    void markingClearsEveryRow() {
        System->Exec(QStringLiteral("UPDATE CONTROL SET INIT_STUB = 'Y'"));
        System->Exec(QStringLiteral(
            "INSERT INTO CONTROL (DTT_UPDATE, INIT_STUB) VALUES (CURRENT_TIMESTAMP - 1, 'Y')"));
        TWizardStubDataController::MarkAsGenerated(*Setup);
        QCOMPARE(System->Count(QStringLiteral("SELECT COUNT(*) FROM CONTROL WHERE INIT_STUB = 'Y'")), 0);
        QVERIFY(!TWizardStubDataController::NeedStubGeneration(*Setup));
    }

    void theCatalogueFolderFollowsTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("folder");
        QTest::newRow("es_MX") << "es_MX"
                               << "BasicDataES";
        QTest::newRow("fr_FR") << "fr_FR"
                               << "BasicDataEN";
    }

    void theCatalogueFolderFollowsTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, folder);
        Setup->SetLanguage(*LanguageLocationFromText(language));
        const TWizardStubDataController wizard(*Setup);
        QCOMPARE(wizard.BasicDataFolder(), QDir(ProgramFolder).filePath(folder));
    }

    void theRequestsAreTheTabledOnesAndALeftoverGoesFirst() {
        TRecordingShuttle shuttle(QStringLiteral("INSERT_DOCUMS_DATA"));
        Setup->SetDataDBShuttle(shuttle.Program());
        Setup->SetProgramFile(QDir(System->Folder()).filePath(QStringLiteral("Corvelan")));
        const QString leftover = QDir(Setup->GetShuttleFolder()).filePath(QStringLiteral("Shuttle.INI"));
        QFile file(leftover);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[SHUTTLE]\nOperation=CREATE_CORVELAN\n");
        file.close();
        // No catalogue beside this program: the run stops after the master data.
        CopyEnterprise();
        TWizardStubDataController wizard(*Setup);
        const QString failure = MessageOf([&wizard] { wizard.Run(); });
        QVERIFY2(failure.contains(QStringLiteral("Folder with data sample, doesn't exists: ") +
                                  QDir(System->Folder()).filePath(QStringLiteral("BasicDataES"))),
                 qPrintable(failure));
        QVERIFY(!QFile::exists(leftover));
        QCOMPARE(shuttle.Operations(), (QStringList{"INSERT_AUX_DATA", "INSERT_SHEET_DATA"}));
        const QList<QStringList> requests = shuttle.Requests();
        for (const QStringList& request : requests) {
            QCOMPARE(request.size(), 57);
            QCOMPARE(RequestValue(request, QStringLiteral("Database")), QStringLiteral("ENT_01"));
            QCOMPARE(RequestValue(request, QStringLiteral("EntName")), QString());
            QCOMPARE(RequestValue(request, QStringLiteral("Language")), QStringLiteral("es_ES"));
            QCOMPARE(RequestValue(request, QStringLiteral("DBType")), QStringLiteral("dbtFirebird"));
        }
        QCOMPARE(RequestValue(requests[0], QStringLiteral("PRICE_SCHEMAS")), QStringLiteral("Y"));
        QCOMPARE(RequestValue(requests[0], QStringLiteral("QTY_CUSTOMERS")), QStringLiteral("-1"));
        QCOMPARE(RequestValue(requests[1], QStringLiteral("QTY_CUSTOMERS")), QStringLiteral("1000"));
        QCOMPARE(RequestValue(requests[1], QStringLiteral("QTY_TRANSPORTS")), QStringLiteral("25"));
        QCOMPARE(RequestValue(requests[1], QStringLiteral("QTY_INV_SLS")), QStringLiteral("-1"));
        QCOMPARE(RequestValue(requests[1], QStringLiteral("BDG_SLS")), QStringLiteral("F"));
        const TShuttleDataTexts documents = TWizardStubDataController::DocumentRequest();
        QCOMPARE(documents.Documents[0], QStringLiteral("N"));
        QCOMPARE(documents.DocumentCounts[8], QStringLiteral("12"));
        QCOMPARE(documents.Sheets[0], QStringLiteral("F"));
    }

    // The failed phase is named with its reason in the user's language; the phases done
    // stay done and the next run goes on with the failed one.
    void aFailedPhaseStopsTheRestAndTheNextRunGoesOnWithIt() {
        CopyEnterprise();
        {
            TRecordingShuttle shuttle(QStringLiteral("INSERT_SHEET_DATA"));
            Setup->SetDataDBShuttle(shuttle.Program());
            TWizardStubDataController wizard(*Setup);
            const QString failure = MessageOf([&wizard] { wizard.Run(); });
            QCOMPARE(failure,
                     QStringLiteral("Los primeros datos de la empresa ENT_01 no están completos: falló el "
                                    "paso «datos de ejemplo (clientes, proveedores, agentes, operarios, "
                                    "transportistas, almacenes)» (INSERT_SHEET_DATA).\nEl programa de "
                                    "base de datos no pudo hacerlo (código de salida 3).\n(El programa "
                                    "de base de datos dijo: refused)\nCorvelan seguirá con este paso la "
                                    "próxima vez que se inicie."));
            QCOMPARE(shuttle.Operations(), (QStringList{"INSERT_AUX_DATA", "INSERT_SHEET_DATA"}));
            QVERIFY(wizard.ImportProblems().isEmpty());
            QCOMPARE(TWizardStubDataController::PhasesDone(*Setup), 1);
        }
        TRecordingShuttle shuttle;
        Setup->SetDataDBShuttle(shuttle.Program());
        Setup->SetProgramFile(QDir(System->Folder()).filePath(QStringLiteral("Corvelan")));
        TWizardStubDataController wizard(*Setup);
        QList<int> phases;
        wizard.SetOnPhaseDone([&phases](int APhase) { phases << APhase; });
        const QString failure = MessageOf([&wizard] { wizard.Run(); });
        QVERIFY2(failure.contains(QStringLiteral("«catálogo básico (artículos, familias, configuraciones)»")),
                 qPrintable(failure));
        QCOMPARE(shuttle.Operations(), QStringList{"INSERT_SHEET_DATA"});
        QCOMPARE(phases, QList<int>{2});
        QCOMPARE(TWizardStubDataController::PhasesDone(*Setup), 2);
    }

    // On a server every request names the server and the server's folder.
    void theRequestsNameTheServerAndItsFolder() {
        Setup->SetDBConfiguration(QStringLiteral("es_ES"), QStringLiteral("dbtFirebird"),
                                  QStringLiteral("dbstFBServer"), QStringLiteral("127.0.0.1/1"),
                                  QStringLiteral("CORVELAN"), QStringLiteral("CORVELAN"),
                                  EncodePassword(QStringLiteral("secret")), QStringLiteral("/srv/corvelan"));
        TRecordingShuttle shuttle;
        Setup->SetDataDBShuttle(shuttle.Program());
        TWizardStubDataController wizard(*Setup);
        // No server answers there: the master data stops the run, after the first request.
        const QString failure = MessageOf([&wizard] { wizard.Run(); });
        QVERIFY2(failure.contains(QStringLiteral("El servidor de la base de datos 127.0.0.1/1 no responde")),
                 qPrintable(failure));
        QCOMPARE(shuttle.Operations(), QStringList{"INSERT_AUX_DATA"});
        const QStringList request = shuttle.Requests().value(0);
        QCOMPARE(RequestValue(request, QStringLiteral("HostName")), QStringLiteral("127.0.0.1/1"));
        QCOMPARE(RequestValue(request, QStringLiteral("DataFolder")), QStringLiteral("/srv/corvelan"));
        QCOMPARE(RequestValue(request, QStringLiteral("DBSubType")), QStringLiteral("dbstFBServer"));
        QCOMPARE(RequestValue(request, QStringLiteral("UserName")), QStringLiteral("CORVELAN"));
        QCOMPARE(TWizardStubDataController::PhasesDone(*Setup), 1);
    }

    // A kind stored before a failure is not asked for again.
    void theMasterDataAsksOnlyForTheKindsStillEmpty() {
        CopyEnterprise();
        Enterprise()
            ->GetQuery(
                {QStringLiteral("INSERT INTO WAREHOUSES (CD_WAREHOUSE, DS_WAREHOUSE, TAX_ZONE, ACTIVE) "
                                "VALUES ('W1', 'Stored before', 'Comunitario', 'Y')")})
            ->ExecSQL();
        System->Exec(QStringLiteral("UPDATE CONTROL SET INIT_STUB = '1'"));
        TRecordingShuttle shuttle(QStringLiteral("INSERT_DOCUMS_DATA"));
        Setup->SetDataDBShuttle(shuttle.Program());
        Setup->SetProgramFile(QDir(System->Folder()).filePath(QStringLiteral("Corvelan")));
        TWizardStubDataController wizard(*Setup);
        MessageOf([&wizard] { wizard.Run(); });
        const QList<QStringList> requests = shuttle.Requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(RequestValue(requests[0], QStringLiteral("CUSTOMERS")), QStringLiteral("Y"));
        QCOMPARE(RequestValue(requests[0], QStringLiteral("TRANSPORTS")), QStringLiteral("Y"));
        QCOMPARE(RequestValue(requests[0], QStringLiteral("WAREHOUSES")), QStringLiteral("N"));
    }

    // The catalogue beside the program goes in whole or not at all: a row cut short stops
    // the import, which says where in the wizard's language, stores nothing of it and stays
    // due; the phase after it is not run.
    void aMalformedCatalogueStoresNothingAndStopsThePhasesAfterIt() {
        TRecordingShuttle shuttle(QStringLiteral("INSERT_DOCUMS_DATA"));
        Setup->SetDataDBShuttle(shuttle.Program());
        Setup->SetProgramFile(QDir(System->Folder()).filePath(QStringLiteral("Corvelan")));
        CopyEnterprise();
        const QDir catalogue(QDir(System->Folder()).filePath(QStringLiteral("BasicDataES")));
        QVERIFY(QDir().mkpath(catalogue.path()));
        const QDir shipped(QDir(ProgramFolder).filePath(QStringLiteral("BasicDataES")));
        for (const QString& name : shipped.entryList(QDir::Files))
            QVERIFY(QFile::copy(shipped.filePath(name), catalogue.filePath(name)));
        QFile families(catalogue.filePath(QStringLiteral("FAMILIES.TXT")));
        QVERIFY(families.open(QIODevice::Append));
        families.write("MESAS  Mesas cortas\r\n");
        families.close();
        const QString lines = QString::number(
            QString::fromLatin1(ReadWhole(catalogue.filePath(QStringLiteral("FAMILIES.TXT")))).count(u'\n'));

        TWizardStubDataController wizard(*Setup);
        const QString failure = MessageOf([&wizard] { wizard.Run(); });
        QVERIFY2(failure.contains(
                     QStringLiteral("No se pueden importar los datos básicos: el archivo «%1», línea %2: ")
                         .arg(QDir::toNativeSeparators(catalogue.filePath(QStringLiteral("FAMILIES.TXT"))),
                              lines)),
                 qPrintable(failure));
        QCOMPARE(shuttle.Operations(), (QStringList{"INSERT_AUX_DATA", "INSERT_SHEET_DATA"}));
        QCOMPARE(TWizardStubDataController::PhasesDone(*Setup), 2);
        for (const char* table : {"PROPERTY_TYPES", "FAMILIES", "ITEMS", "CONFIGURATIONS"})
            QCOMPARE(Rows(table), 0);
    }

    void aFullRunFillsTheFirstEnterprise() {
        CopyEnterprise();
        const int customers = Rows("CUSTOMERS");
        const int suppliers = Rows("SUPPLIERS");
        TWizardStubDataController wizard(*Setup);
        const QString failure = MessageOf([&wizard] { wizard.Run(); });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY2(wizard.ImportProblems().isEmpty(),
                 qPrintable(wizard.ImportProblems().mid(0, 10).join(u'\n')));
        QVERIFY(Rows("CURRENCIES") > 0);
        QVERIFY(Rows("CUSTOMERS") - customers >= 1000);
        QVERIFY(Rows("SUPPLIERS") - suppliers >= 500);
        QVERIFY(Rows("ITEMS") > 0);
        QVERIFY(Rows("FAMILIES") > 0);
        QCOMPARE(Rows("BUDGETS_SLS"), 0);
        QVERIFY(!TWizardStubDataController::NeedStubGeneration(*Setup));
    }

private:
    void CopyEnterprise() const {
        QVERIFY(QFile::copy(EnterpriseTemplate().File,
                            QDir(System->Folder()).filePath(QStringLiteral("ENT_01.FDB"))));
    }
    std::unique_ptr<TDBController> Enterprise() const {
        auto db = std::make_unique<TDBController>(TDBType::dbtFirebird, TDBSubtype::dbstFBEmbedded);
        db->SetDataFolder(System->Folder());
        db->SetDatabase(QStringLiteral("ENT_01"));
        db->SetUserName(QStringLiteral("SYSDBA"));
        db->OpenConnection();
        return db;
    }
    // The rows of a table of ENT_01.
    int Rows(const char* ATable) const {
        const auto db = Enterprise();
        auto query = db->GetQuery({QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(ATable)});
        query->Open();
        return query->Value(0).toInt();
    }

    std::unique_ptr<SystemCopy> System;
    std::unique_ptr<TSetup> Setup;
};

QTEST_MAIN(WizardStubDataTest)
#include "WizardStubDataTest.moc"
