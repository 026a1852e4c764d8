#include "ControllerStartUp.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Encode.h"
#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.InstallationKey.h"
#include "Corvelan.InstallationSettings.h"
#include "DB_SchemaTables.h"
#include "DB_Script.h"
#include "DB_TableEmitter.h"
#include "InvoicedNoteMarks.h"
#include "MainMenus.h"
#include "ShippedReportCatalogue.h"
#include "StartUpFixture.h"
#include "TestDatabase.h"
#include "TestServices.h"
#include "ViewStartUp.h"

#include <QLabel>
#include <QSettings>
#include <QtTest>

class StartUpScreenTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<StartUpFixture> Data;
    std::unique_ptr<TTestClock> Clock;
    std::vector<TFailureReport> Failures;

    TStartUpController& Open(TControllersManager& manager) {
        const int index = manager.Instantiate(TControllerClass::Named(QStringLiteral("TStartUpController")),
                                              *Data->AppSetup, false);
        return dynamic_cast<TStartUpController&>(manager.Controllers(index));
    }

    static void NoReportsServer() { UnsetReportsDatabases(); }
    // A server is set, but nothing listens on its port.
    static void UnreachableReportsServer() {
        QSettings settings(InstallationSettings::SettingsFileName(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("ReportsServer/Host"), QStringLiteral("127.0.0.1"));
        settings.setValue(QStringLiteral("ReportsServer/Port"), 9);
    }

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        TExceptionGuard::SetHandler([this](const TFailureReport& report) { Failures.push_back(report); });
        RegisterShellControllers();
    }

    void init() {
        Failures.clear();
        Clock = std::make_unique<TTestClock>();
        Data = std::make_unique<StartUpFixture>();
    }

    void cleanup() {
        QSettings(InstallationSettings::SettingsFileName(), QSettings::IniFormat)
            .remove(QStringLiteral("ReportsServer/Host"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Data.reset();
        Clock.reset();
        QVERIFY(Failures.empty());
    }

    void aSynchronisedStartFinishesAtOnceWithoutAMessage() {
        Data->AddRemoteReport(QStringLiteral("LISTS"), QStringLiteral("Stock"), StartUpFixture::Day(1));
        TControllersManager manager;
        TStartUpController& controller = Open(manager);
        QVERIFY(controller.Finished());
        QVERIFY(controller.StartUpView()->isVisible());
        QCOMPARE(controller.StartUpView()->size(), QSize(468, 321));
        QCOMPARE(controller.StartUpView()->TextMessage->text(), QString());
        QCOMPARE(Data->Local.Count(QStringLiteral("SELECT COUNT(1) FROM REPORTS WHERE CD_REPORT = 'Stock'")),
                 1);
        // Beside the layouts the program ships.
        QCOMPARE(Data->Local.Count(QStringLiteral("SELECT COUNT(1) FROM REPORTS")),
                 1 + ShippedReportsOfEveryLanguage().size());
    }

    void withoutAServerTheMessageShowsForThreeSeconds() {
        UnreachableReportsServer();
        TControllersManager manager;
        TStartUpController& controller = Open(manager);
        QCOMPARE(controller.StartUpView()->TextMessage->text(),
                 QStringLiteral("It was not possible the remote connection"));
        (*Clock)->Advance(TStartUpController::MessageMsec - 1);
        QVERIFY(!controller.Finished());
        (*Clock)->Advance(1);
        QVERIFY(controller.Finished());
    }

    void withNoServerConfiguredTheStartFinishesAtOnce() {
        QSettings settings(InstallationSettings::SettingsFileName(), QSettings::IniFormat);
        for (const char* key : {"ReportsServer/DatabaseEN", "ReportsServer/DatabaseES"})
            settings.remove(QLatin1String(key));
        settings.sync();
        TControllersManager manager;
        TStartUpController& controller = Open(manager);
        QVERIFY(controller.Finished());
        QCOMPARE(controller.StartUpView()->TextMessage->text(), QString());
    }

    void aFailedSynchronisationSaysSoAndFinishesLater() {
        Data->Remote.Exec(QStringLiteral("ALTER TABLE REPORTS DROP CONSTRAINT FK_REPORTS_GROUPS"));
        Data->AddRemoteReport(QStringLiteral("LISTS"), QStringLiteral("Orphan"), StartUpFixture::Day(1));
        Data->Remote.Exec(QStringLiteral("DELETE FROM REPORT_GROUPS"));
        TControllersManager manager;
        TStartUpController& controller = Open(manager);
        QCOMPARE(controller.StartUpView()->TextMessage->text(),
                 QStringLiteral("It was not possible the synchronization"));
        QVERIFY(!controller.Finished());
        (*Clock)->Advance(TStartUpController::MessageMsec);
        QVERIFY(controller.Finished());
    }

    // A secret an earlier version left in the installation's file is written again encrypted
    // by the start, before any feature reads it.
    void theStartWritesAnEarlierFormOfASecretAgainEncrypted() {
        InstallationSettings::SetText(StoredSecret::ReportsFtpPasswordSetting,
                                      EncodePassword(QStringLiteral("ftp-pw")));
        TControllersManager manager;
        TStartUpController& controller = Open(manager);
        QVERIFY(controller.Finished());
        const QString stored = InstallationSettings::Text(StoredSecret::ReportsFtpPasswordSetting, QString());
        QSettings(InstallationSettings::SettingsFileName(), QSettings::IniFormat)
            .remove(StoredSecret::ReportsFtpPasswordSetting);
        QVERIFY2(StoredSecret::IsEncrypted(stored), qPrintable(stored));
    }

    // An enterprise the program starts on gains the delivery notes' counts of invoice lines,
    // its notes and note lines stored before counted; the next start makes nothing again.
    void theStartCountsTheInvoiceLinesOfTheNotes() {
        TDBScript script(Data->Local.DB());
        for (const char* table : {"DELIVERYN_SLS", "LIN_DLN_SLS", "LIN_INV_SLS"})
            script.Add(TableScript(EnterpriseTable(QLatin1String(table)), TDBType::dbtFirebird,
                                   [this](bool ALast) { return Data->Local.DB().Collate(ALast); }));
        script.Execute();
        Data->Local.Insert(QStringLiteral("LIN_DLN_SLS"),
                           {{QStringLiteral("ID_DLN_SLS"), QStringLiteral("N1")},
                            {QStringLiteral("LN_DLN_SLS"), 1},
                            {QStringLiteral("APPLY_SURCHARGE"), QStringLiteral("N")}});
        Data->Local.Insert(QStringLiteral("LIN_INV_SLS"),
                           {{QStringLiteral("ID_INV_SLS"), QStringLiteral("V1")},
                            {QStringLiteral("LN_INV_SLS"), 1},
                            {QStringLiteral("APPLY_SURCHARGE"), QStringLiteral("N")},
                            {QStringLiteral("ID_DLN_SLS"), QStringLiteral("N1")},
                            {QStringLiteral("LN_DLN_SLS"), 1},
                            {QStringLiteral("QTY_QUANTITY"), 3}});
        QVERIFY(!InvoicedNoteMarksKept(Data->Local.DB()));
        TControllersManager manager;
        QVERIFY(Open(manager).Finished());
        QVERIFY(InvoicedNoteMarksKept(Data->Local.DB()));
        QCOMPARE(Data->Local.Column(
                     QStringLiteral("SELECT QTY_INV_QUANTITIES || '/' || QTY_INVOICED FROM LIN_DLN_SLS")),
                 QStringList{QStringLiteral("1/3.000")});
        QCOMPARE(KeepInvoicedNoteMarks(Data->Local.DB()), 0);
    }

    void theProgramWaitsForTheWindowAndClosesIt() {
        UnreachableReportsServer();
        TControllersManager manager;
        QTimer::singleShot(0, this, [this] { (*Clock)->Advance(TStartUpController::MessageMsec); });
        RunStartUpSynchronisation(manager, *Data->AppSetup);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(manager.Count(), 0);
    }
};

QTEST_MAIN(StartUpScreenTest)
#include "StartUpScreenTest.moc"
