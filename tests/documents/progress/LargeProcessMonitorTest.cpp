// The progress window of long loops, driven as its callers drive it, on the test clock.
#include "ControllerLargeProcessMonitor.h"
#include "Corvelan.BulkListActions.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.PaintPace.h"
#include "Corvelan.Setup.h"
#include "DocumentsControllers.h"
#include "TestDatabase.h"
#include "TestServices.h"
#include "ViewLargeProcessMonitor.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <stdexcept>

namespace {

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class LargeProcessMonitorTest : public QObject {
    Q_OBJECT

private:
    TLargeProcessMonitorController* Open(const QString& ATitle = QStringLiteral("Loading"), int AMax = 100) {
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TLargeProcessMonitorController")), *FSetup, false);
        auto* monitor = static_cast<TLargeProcessMonitorController*>(&FManager->Controllers(index));
        monitor->SetTitle(ATitle);
        monitor->FMax = AMax;
        return monitor;
    }

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterDocumentsControllers();
    }

    void init() {
        FClock = std::make_unique<TTestClock>();
        FSetup = std::make_unique<TSetup>();
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FClock.reset();
    }

    void percentageRoundsHalvesToEvenAndReachesHundredOnlyAtTheEnd_data() {
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<bool>("full");
        QTest::newRow("12.5 goes to the even 12") << 8 << 1 << "12 %" << false;
        QTest::newRow("two of eight") << 8 << 2 << "25 %" << false;
        QTest::newRow("eight of eight") << 8 << 8 << "100 %" << true;
        QTest::newRow("99.5 is not done yet") << 1000 << 995 << "99 %" << false;
        QTest::newRow("999 of 1000") << 1000 << 999 << "99 %" << false;
        QTest::newRow("1000 of 1000") << 1000 << 1000 << "100 %" << true;
        QTest::newRow("steps past the end stay full") << 4 << 6 << "100 %" << true;
    }
    void percentageRoundsHalvesToEvenAndReachesHundredOnlyAtTheEnd() {
        QFETCH(int, max);
        QFETCH(int, steps);
        QFETCH(QString, percent);
        QFETCH(bool, full);
        TLargeProcessMonitorController* monitor = Open(QStringLiteral("Loading"), max);
        for (int i = 0; i < steps; ++i)
            monitor->StepUp(QStringLiteral("Item %1").arg(i));
        TLargeProcessMonitorView* view = monitor->MonitorView();
        QCOMPARE(view->TextPercent->text(), percent);
        QCOMPARE(view->ProgressBar->value() == view->ProgressBar->maximum(), full);
        QCOMPARE(view->ProgressBar->maximum(), max);
        QCOMPARE(view->Text->text(), QStringLiteral("Item %1").arg(steps - 1));
        // Within three seconds the window never shows.
        QVERIFY(!monitor->Showing());
        QVERIFY(!view->isVisible());
    }

    // Quick steps ask the window system for its events and move the bar only at the pace
    // (the first step, one at least RepaintMs after the last asked, and the last), not at
    // every step.
    void quickStepsAskForEventsOnlyAtThePace() {
        constexpr int Steps = 5000;
        TLargeProcessMonitorController* monitor = Open(QStringLiteral("Loading"), Steps);
        QSignalSpy asked(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake);
        QElapsedTimer took;
        took.start();
        for (int i = 0; i < Steps; ++i)
            monitor->StepUp(QStringLiteral("Item %1").arg(i));
        QVERIFY2(asked.count() <= 2 + took.elapsed() / TPaintPace::RepaintMs,
                 qPrintable(QString::number(asked.count())));
        QCOMPARE(monitor->MonitorView()->ProgressBar->value(), Steps);
        QCOMPARE(monitor->MonitorView()->Text->text(), QStringLiteral("Item %1").arg(Steps - 1));
        QCOMPARE(monitor->MonitorView()->TextPercent->text(), QStringLiteral("100 %"));
    }

    void showsAfterThreeSecondsApplicationModalAlsoAcrossMidnight_data() {
        QTest::addColumn<int>("startMsec"); // after 09:00 of the test clock
        QTest::newRow("in the morning") << 0;
        QTest::newRow("crossing midnight") << (15 * 3600 - 1) * 1000;
    }
    void showsAfterThreeSecondsApplicationModalAlsoAcrossMidnight() {
        QFETCH(int, startMsec);
        (*FClock)->Advance(startMsec);
        TLargeProcessMonitorController* monitor = Open();
        (*FClock)->Advance(2999);
        monitor->StepUp();
        QVERIFY(!monitor->MonitorView()->isVisible());
        (*FClock)->Advance(1);
        monitor->StepUp();
        QVERIFY(monitor->Showing());
        QVERIFY(monitor->MonitorView()->isVisible());
        QCOMPARE(monitor->MonitorView()->windowModality(), Qt::ApplicationModal);
        QCOMPARE(monitor->MonitorView()->TextPercent->text(), QStringLiteral("2 %"));
    }

    void captionChangesOnlyForANewTitle() {
        TLargeProcessMonitorController* monitor = Open(QStringLiteral("First"));
        QSignalSpy changes(monitor->MonitorView(), &QWidget::windowTitleChanged);
        const QString title = QStringLiteral("Cargando Líneas de Albarán Pendientes de Facturar");
        monitor->SetTitle(title);
        monitor->SetTitle(title);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(monitor->MonitorView()->windowTitle(), "Large Process Monitoring (" + title + ")");
    }

    void cancelReachesTheCallerOnceAndTheUserCannotClose() {
        TLargeProcessMonitorController* monitor = Open();
        QPointer<TLargeProcessMonitorController> alive(monitor);
        int cancels = 0;
        monitor->FOnCancel = [&](TLargeProcessMonitorController& sender) {
            QCOMPARE(&sender, monitor);
            ++cancels;
        };
        (*FClock)->Advance(3000);
        monitor->StepUp();
        QTest::mouseClick(monitor->MonitorView()->BtnCancel, Qt::LeftButton);
        QCOMPARE(cancels, 1);
        QVERIFY(!monitor->MonitorView()->close());
        FlushDeletes();
        QVERIFY(alive);
        QVERIFY(monitor->MonitorView()->isVisible());
        // Without a cancel event the click does nothing.
        monitor->FOnCancel = nullptr;
        QTest::mouseClick(monitor->MonitorView()->BtnCancel, Qt::LeftButton);
        QVERIFY(monitor->MonitorView()->isVisible());
    }

    void aCancelClickDuringAStepStopsTheCallersLoop() {
        TLargeProcessMonitorScope progress(*FManager, *FSetup, QStringLiteral("Loading"), 10);
        bool cancelled = false;
        progress->FOnCancel = [&](TLargeProcessMonitorController&) { cancelled = true; };
        (*FClock)->Advance(3000);
        QStringList collected;
        for (int item = 0; item < 10 && !cancelled; ++item) {
            collected << QString::number(item);
            if (item == 3) QTimer::singleShot(0, progress->MonitorView()->BtnCancel, &QPushButton::click);
            progress->StepUp(QString::number(item));
        }
        QCOMPARE(collected.size(), 4);
        QCOMPARE(progress->Position(), 4);
    }

    void theScopeClosesTheWindowOnEveryWayOut() {
        try {
            TLargeProcessMonitorScope progress(*FManager, *FSetup, QStringLiteral("Loading"), 3);
            progress->StepUp();
            throw std::runtime_error("the loop failed");
        } catch (const std::runtime_error&) {
        }
        FlushDeletes();
        QCOMPARE(FManager->Count(), 0);
        {
            TLargeProcessMonitorScope progress(*FManager, *FSetup, QStringLiteral("Loading"), 3);
            (*FClock)->Advance(3000);
            progress->StepUp();
            QVERIFY(progress->MonitorView()->isVisible());
        }
        FlushDeletes();
        QCOMPARE(FManager->Count(), 0);
    }

    void aSecondCallerJoinsTheOpenWindowAndLeavesItOpen() {
        TLargeProcessMonitorScope outer(*FManager, *FSetup, QStringLiteral("Outer"), 3);
        {
            TLargeProcessMonitorScope inner(*FManager, *FSetup, QStringLiteral("Inner"), 3);
            QCOMPARE(inner.Monitor(), outer.Monitor());
            QCOMPARE(FManager->Count(), 1);
        }
        FlushDeletes();
        QVERIFY(outer.Monitor());
        QCOMPARE(FManager->Count(), 1);
    }

    void aBulkPassStopsWhereTheUserCancels() {
        TMemTable table;
        table.AddText(QStringLiteral("CD_ITEM"), 18);
        table.AddText(QStringLiteral("CHECK_MARK"), 1);
        std::vector<TMemRow> rows;
        for (int i = 0; i < 10; ++i)
            rows.push_back({QStringLiteral("I%1").arg(i), QStringLiteral("N")});
        table.AppendRows(std::move(rows));
        // An outer caller's window, joined by the pass; its own cancel handler still runs.
        TLargeProcessMonitorScope outer(*FManager, *FSetup, QStringLiteral("Outer"), 1);
        int outerCancels = 0;
        outer->FOnCancel = [&](TLargeProcessMonitorController&) { ++outerCancels; };
        TBulkPassResult result;
        {
            TLargeProcessProgress progress(*FManager, *FSetup, QStringLiteral("Marking"));
            QCOMPARE(progress.Monitor(), outer.Monitor());
            TBulkListActions actions(table);
            actions.SetProgress(&progress, 0);
            (*FClock)->Advance(3000);
            // The click waits for the first step, which shows the window.
            QTimer::singleShot(0, progress.Monitor()->MonitorView()->BtnCancel, &QPushButton::click);
            result = actions.CheckAll(1);
            QCOMPARE(progress.Monitor()->FMax, 10);
            QCOMPARE(progress.Monitor()->Position(), 1);
            QCOMPARE(progress.Monitor()->MonitorView()->Text->text(), QStringLiteral("I0"));
        }
        QCOMPARE(result.Rows, 1);
        QVERIFY(result.Cancelled);
        QCOMPARE(table.Text(0, 1), QStringLiteral("Y"));
        QCOMPARE(table.Text(1, 1), QStringLiteral("N"));
        QCOMPARE(outerCancels, 1);
        QTest::mouseClick(outer->MonitorView()->BtnCancel, Qt::LeftButton);
        QCOMPARE(outerCancels, 2);
    }

private:
    std::unique_ptr<TTestClock> FClock;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(LargeProcessMonitorTest)
#include "LargeProcessMonitorTest.moc"
