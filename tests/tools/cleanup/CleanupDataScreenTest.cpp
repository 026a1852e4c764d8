// The data cleanup screen on an embedded enterprise database, driven as a user would.
#include "CleanupDatabase.h"
#include "ControllerCleanupData.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "DocumentsControllers.h"
#include "IntlCleanupData.h"
#include "TestServices.h"
#include "ToolsControllers.h"
#include "ViewCleanupData.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace CleanupDatabase;

class CleanupDataScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterToolsControllers();
        RegisterDocumentsControllers();
    }

    void init() {
        FDB = std::make_unique<EnterpriseCopy>();
        AddStandardDocuments(*FDB);
        FSetup = std::make_unique<TSetup>();
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FSetup->SetDBController(FDB->NewController());
        FSetup->DBController()->OpenConnection();
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FSetup.reset();
        FDB.reset();
    }

    void opensOnTheExportTabAndEnterCloses() {
        TCleanupDataView* view = Open();
        QCOMPARE(view->windowTitle(), IntlCleanupData::Caption);
        QCOMPARE(view->TabControl->currentWidget(), view->TabExport);
        QCOMPARE(view->EditCD_SERIES_DLN->text(), QStringLiteral("AL1"));
        QCOMPARE(view->EditCD_SERIES_INV->text(), QString());
        QTest::keyClick(view->EditCD_SERIES_DLN, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(FManager->Count(), 0);
    }

    void everyActionAsksForBothSeries() {
        TCleanupDataView* view = Open();
        TScopedService<TMessagePresenter, TAnsweringMessages> messages;
        for (QPushButton* button : {view->BtnExportData, view->BtnCleanExtractedData, view->BtnImportData})
            QTest::mouseClick(button, Qt::LeftButton);
        view->EditCD_SERIES_INV->setText(QStringLiteral("IS1"));
        view->EditCD_SERIES_DLN->setText(QStringLiteral("  "));
        QTest::mouseClick(view->BtnExportData, Qt::LeftButton);
        QCOMPARE(messages->Asked().size(), std::size_t(4));
        for (const auto& asked : messages->Asked())
            QCOMPARE(asked.Text, IntlCleanupData::TextBothSeries);
        QVERIFY(!QFileInfo::exists(FileOf(view)));
    }

    void showDataFillsTheInvoiceSeries() {
        TCleanupDataView* view = Open();
        view->EditCD_SERIES_INV->setText(QStringLiteral("KP1"));
        QTest::mouseClick(view->BtnShowData, Qt::LeftButton);
        QCOMPARE(view->StatusText(), IntlCleanupData::TextNoSeriesDln);
        QCOMPARE(view->EditCD_SERIES_INV->text(), QStringLiteral("KP1"));
        view->EditCD_SERIES_DLN->setText(QStringLiteral("WS1"));
        QTest::mouseClick(view->BtnShowData, Qt::LeftButton);
        QCOMPARE(view->EditCD_SERIES_INV->text(), QStringLiteral("IS1"));
    }

    // Export, one more delivery note, then the clean-up: No keeps everything, Yes deletes
    // what the file holds and says what stayed.
    void exportThenCleanUpAsksFirst() {
        TCleanupDataView* view = Open();
        view->EditCD_SERIES_DLN->setText(QStringLiteral("WS1"));
        view->EditCD_SERIES_INV->setText(QStringLiteral("IS1"));
        QTest::mouseClick(view->BtnExportData, Qt::LeftButton);
        QVERIFY(QFileInfo::exists(FileOf(view)));
        AddDeliveryNote(*FDB, QStringLiteral("WS1"), 9);

        TScopedService<TMessagePresenter, TAnsweringMessages> messages;
        messages->Answer(TModalResult::mrNo);
        QTest::mouseClick(view->BtnCleanExtractedData, Qt::LeftButton);
        QCOMPARE(messages->Asked().size(), std::size_t(1));
        QCOMPARE(messages->Asked()[0].Text,
                 IntlCleanupData::TextAskCleanup.arg(3).arg("WS1").arg(2).arg("IS1"));
        QCOMPARE(messages->Asked()[0].Focused, QStringLiteral("btnNo"));
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM DELIVERYN_SLS"), 4);

        messages->Answer(TModalResult::mrYes);
        QTest::mouseClick(view->BtnCleanExtractedData, Qt::LeftButton);
        QCOMPARE(FDB->Column("SELECT ID_DLN_SLS FROM DELIVERYN_SLS"), QStringList{"DLN-WS1-9"});
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM INVOICES_SLS"), 0);
        QCOMPARE(view->StatusText(), IntlCleanupData::TextKept.arg(1));

        // And back from the file.
        QTest::mouseClick(view->BtnImportData, Qt::LeftButton);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM DELIVERYN_SLS"), 4);
        QCOMPARE(FDB->Count("SELECT COUNT(*) FROM INVOICES_SLS"), 2);
    }

    void aProfileWithoutTheRightCannotOpenIt() {
        FManager->SetOptionStatus([](const QString& AOption, TMode ADefault) {
            return AOption == QLatin1String("CleanupData") ? TMode::fmHidden : ADefault;
        });
        TScopedService<TMessagePresenter, TAnsweringMessages> messages;
        bool refused = false;
        try {
            FManager->Instantiate(TControllerClass::Named(QStringLiteral("TCleanupDataController")), *FSetup,
                                  false);
        } catch (const ESilentAbort&) {
            refused = true;
        }
        QVERIFY(refused);
        QCOMPARE(FManager->Count(), 0);
        QCOMPARE(messages->Asked().size(), std::size_t(1));
        QCOMPARE(messages->Asked()[0].Text,
                 QStringLiteral("Your profile does not allow you to open this screen."));
    }

private:
    TCleanupDataView* Open() {
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TCleanupDataController")), *FSetup, false);
        return static_cast<TCleanupDataController&>(FManager->Controllers(index)).CleanupDataView();
    }
    QString FileOf(TCleanupDataView*) const {
        return static_cast<TCleanupDataController&>(FManager->Controllers(0)).Model().ExternalDBPath();
    }

    std::unique_ptr<EnterpriseCopy> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(CleanupDataScreenTest)
#include "CleanupDataScreenTest.moc"
