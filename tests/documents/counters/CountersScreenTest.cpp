// The counters window, driven by keys as a user would.
#include "ControllerCounters.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "DocumentsControllers.h"
#include "ProfileFixture.h"
#include "TestServices.h"
#include "TestTemplates.h"
#include "ViewCounters.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

class CountersScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterDocumentsControllers();
    }

    void init() {
        FDB = std::make_unique<EnterpriseCopy>();
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FSetup.reset();
        FDB.reset();
    }

    void modifyAndAcceptAppendsTheLiveRow() {
        TCountersView* view = Open({});
        QCOMPARE(view->windowTitle(), QStringLiteral("Contadores"));
        QCOMPARE(view->Labels[TCountersView::crBatches]->text(), QStringLiteral("Lotes"));
        QCOMPARE(view->Digits[TCountersView::crWhEntries]->text(), QStringLiteral("10"));
        QTest::keyClick(view, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QVERIFY(view->Counters[TCountersView::crCustomers]->hasFocus() || !view->isActiveWindow());

        // Digits above 10 are refused; a cleared edit saves nothing and takes the focus.
        view->Digits[TCountersView::crBatches]->setText(QStringLiteral("11"));
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->StatusText(), QStringLiteral("Los dígitos deben estar entre 0 y 10."));
        view->Digits[TCountersView::crBatches]->setText(QStringLiteral("4"));
        view->Counters[TCountersView::crShipments]->clear();
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->Erroneous(), view->Counters[TCountersView::crShipments]);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM COUNTERS")), 1);

        view->Counters[TCountersView::crShipments]->setText(QStringLiteral("25"));
        QTest::keyClick(view, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM COUNTERS")), 2);
        QCOMPARE(FDB->Column(QStringLiteral(
                     "SELECT COUNTER_SHIPMENTS || '/' || DIGITS_BATCHES || '/' || CD_USER FROM "
                     "COUNTERS ORDER BY CD_COUNTERS DESC ROWS 1")),
                 QStringList{"25/4/ANA"});

        // Esc leaves the edit without saving.
        QTest::keyClick(view, Qt::Key_F3);
        view->Counters[TCountersView::crBatches]->setText(QStringLiteral("99"));
        QTest::keyClick(view, Qt::Key_Escape);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(view->Counters[TCountersView::crBatches]->text(), QStringLiteral("0"));
    }

    // A hidden row is not shown; a row shown without the right stays read-only.
    void theProfileHidesOrLocksRows() {
        TOptionList profile;
        profile.push_back(ProfileFixture::Option("Shipments", "N", "N"));
        profile.push_back(ProfileFixture::Option("Batches", "N", "Y"));
        for (const char* option : {"Suppliers", "WHEntries", "WHOutputs", "SettmntCommissions"})
            profile.push_back(ProfileFixture::Option(option, "Y", "Y"));
        TCountersView* view = Open(std::move(profile));
        QVERIFY(view->Counters[TCountersView::crShipments]->isHidden());
        QVERIFY(view->Labels[TCountersView::crShipments]->isHidden());
        QVERIFY(!view->Counters[TCountersView::crSuppliers]->isHidden());
        QTest::keyClick(view, Qt::Key_F3);
        QVERIFY(view->Counters[TCountersView::crBatches]->isReadOnly());
        QVERIFY(!view->Counters[TCountersView::crSuppliers]->isReadOnly());
    }

    // Without a window: the proposal kept gives -1, another number is handed back.
    void theHeadlessServices() {
        FSetup = SetupFor({});
        TCountersController counters(*FSetup);
        const int proposed = counters.GetNextNM_BATCH();
        QCOMPARE(proposed, 1);
        QCOMPARE(counters.FixNM_BATCH(proposed), -1);
        QCOMPARE(counters.FixNM_BATCH(proposed), 2);
        QCOMPARE(counters.GetFormatedNM_BATCH(2), QStringLiteral("000002"));
    }

private:
    std::unique_ptr<TSetup> SetupFor(TOptionList AProfile) {
        auto setup = std::make_unique<TSetup>();
        setup->SetLanguage(TLanguageLocation::es_ES);
        setup->SetDBController(FDB->NewController());
        setup->DBController()->OpenConnection();
        setup->DBController()->SetUserLogged(QStringLiteral("ANA"));
        setup->SetProfileOptions(std::move(AProfile));
        return setup;
    }
    TCountersView* Open(TOptionList AProfile) {
        FSetup = SetupFor(std::move(AProfile));
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TCountersController")), *FSetup, false);
        return static_cast<TCountersController&>(FManager->Controllers(index)).CountersView();
    }

    std::unique_ptr<EnterpriseCopy> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(CountersScreenTest)
#include "CountersScreenTest.moc"
