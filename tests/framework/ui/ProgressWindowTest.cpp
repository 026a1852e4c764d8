#include "Corvelan.ControllerShowProgress.h"
#include "Corvelan.ViewShowProgress.h"
#include "TestDatabase.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// The progress window driven as its owners drive it.
class ProgressWindowTest : public QObject {
    Q_OBJECT

private:
    // As every owner prepares it before the work.
    static std::unique_ptr<TShowProgressController>
    Running(const QString& title = QStringLiteral("Create Corvelan")) {
        auto progress = std::make_unique<TShowProgressController>();
        progress->ShowAnimation = true;
        progress->SetTitle(title);
        progress->SetHideTime(0);
        progress->Run();
        return progress;
    }

private slots:
    void initTestCase() { PrepareTestEnvironment(); }

    void percentTextRoundsHalvesToEven_data() {
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("text");
        QTest::newRow("37.5 rounds up to even") << 8 << 3 << "38 %";
        QTest::newRow("12.5 rounds down to even") << 8 << 1 << "12 %";
        QTest::newRow("more steps than the maximum") << 4 << 9 << "100 %";
        QTest::newRow("no units") << 0 << 2 << "0 %";
        QTest::newRow("fresh phase") << 60 << 0 << "0 %";
    }
    void percentTextRoundsHalvesToEven() {
        QFETCH(int, max);
        QFETCH(int, steps);
        QFETCH(QString, text);
        auto progress = Running();
        progress->SetMax(max);
        for (int i = 0; i < steps; ++i)
            progress->StepUp(QStringLiteral("step %1").arg(i));
        QCOMPARE(progress->View()->TextPercent->text(), text);
        QCOMPARE(progress->View()->ProgressBar->value(), qMin(steps, max));
        if (steps > 0)
            QCOMPARE(progress->View()->TextCurrentSubtask->text(), QStringLiteral("step %1").arg(steps - 1));
    }

    void captionShowsTheTitleFromTheFirstInitialize() {
        auto progress = Running(QStringLiteral("Create Enteprise"));
        QCOMPARE(progress->View()->windowTitle(), QStringLiteral("Large Process Monitoring"));
        progress->SetMax(14);
        QCOMPARE(progress->View()->windowTitle(),
                 QStringLiteral("Large Process Monitoring (Create Enteprise)"));
        progress->SetTitle(QStringLiteral("Importing data to Corvelan: Items"));
        QCOMPARE(progress->View()->windowTitle(),
                 QStringLiteral("Large Process Monitoring (Importing data to Corvelan: Items)"));
    }

    void settingTheSameDescriptionLeavesTheWindowAlone() {
        auto progress = Running();
        progress->Initialize(QStringLiteral("Building"));
        QCOMPARE(progress->View()->TextTaskDescription->text(), QStringLiteral("Building"));
        progress->View()->TextTaskDescription->setText(QStringLiteral("touched"));
        progress->SetDescription(QStringLiteral("Building"));
        QCOMPARE(progress->View()->TextTaskDescription->text(), QStringLiteral("touched"));
        progress->SetDescription(QStringLiteral("Other"));
        QCOMPARE(progress->View()->TextTaskDescription->text(), QStringLiteral("Other"));
    }

    // A refused row's message stands beside the sub-task and leaves the bar where it is.
    void aMessageShowsAsTheDescriptionWithoutMovingTheBar() {
        auto progress = Running();
        progress->SetMax(4);
        progress->StepUp(QStringLiteral("ITEMS: 1"));
        TProgressMonitor& monitor = *progress;
        monitor.ShowMessage(QStringLiteral("There is a problem with the next Insert instruction:"));
        QCOMPARE(progress->View()->TextTaskDescription->text(),
                 QStringLiteral("There is a problem with the next Insert instruction:"));
        QCOMPARE(progress->View()->TextCurrentSubtask->text(), QStringLiteral("ITEMS: 1"));
        QCOMPARE(progress->View()->ProgressBar->value(), 1);
    }

    void optionsShapeTheWindow() {
        auto progress = Running();
        progress->SetMax(3);
        const TShowProgressView* view = progress->View();
        QVERIFY(!view->AniIndicator->isHidden());
        QCOMPARE(view->LayoutRoot->layout()->contentsMargins().left(), 0);
        QVERIFY(view->BtnCancel->isHidden());
        QVERIFY(view->ImageHelp->isHidden());
        QCOMPARE(view->BtnCancel->text(), QStringLiteral("Cancelar"));

        progress->ShowAnimation = false;
        progress->ShowCancel = true;
        progress->ShowHelp = true;
        progress->Initialize();
        QVERIFY(view->AniIndicator->isHidden());
        QCOMPARE(view->LayoutRoot->layout()->contentsMargins().left(), 24);
        QVERIFY(!view->BtnCancel->isHidden());
        QVERIFY(!view->ImageHelp->isHidden());
    }

    void hideTimeIsWrittenInSecondsAndReadInMilliseconds() {
        TShowProgressController progress;
        QCOMPARE(progress.HideTime(), 3000u);
        QVERIFY(!progress.Timer().isActive());
        progress.SetHideTime(0);
        QCOMPARE(progress.HideTime(), 1000u);
        QVERIFY(progress.Timer().isActive());
        progress.SetHideTime(1);
        QCOMPARE(progress.HideTime(), 1000u);
        progress.SetHideTime(5);
        QCOMPARE(progress.Timer().interval(), 5000);
    }

    // Short work never shows the window; work that goes on past the delay does.
    void showsOnlyWhenTheWorkOutlastsTheDelay() {
        auto progress = Running();
        progress->SetMax(2);
        progress->StepUp(QStringLiteral("quick"));
        progress->StepUp(QStringLiteral("done"));
        QVERIFY(!progress->View()->isVisible());
        QVERIFY(!progress->Showing());

        QTRY_VERIFY_WITH_TIMEOUT(progress->View()->isVisible(), 3000);
        QVERIFY(progress->Showing());
    }

    // Many quick steps take the window's events about every RepaintMs, and at the step that
    // fills the bar; the rows of a phase counted past its maximum are paced all the same.
    void quickStepsTakeEventsAtMostEveryRepaintInterval_data() {
        QTest::addColumn<int>("max");
        QTest::newRow("one step per unit") << 20000;
        QTest::newRow("steps past the maximum") << 3;
    }
    void quickStepsTakeEventsAtMostEveryRepaintInterval() {
        QFETCH(int, max);
        auto progress = Running();
        const int steps = 20000;
        progress->SetMax(max);
        int batches = 0;
        bool pending = false;
        QElapsedTimer elapsed;
        elapsed.start();
        for (int i = 0; i < steps; ++i) {
            if (!pending) {
                pending = true;
                QTimer::singleShot(0, progress->View(), [&] {
                    pending = false;
                    ++batches;
                });
            }
            progress->StepUp(QStringLiteral("row %1").arg(i));
        }
        if (max == steps) QVERIFY(!pending);
        QVERIFY2(batches <= elapsed.elapsed() / TShowProgressController::RepaintMs + 2,
                 qPrintable(QStringLiteral("%1 batches in %2 ms").arg(batches).arg(elapsed.elapsed())));
        QCOMPARE(progress->View()->TextCurrentSubtask->text(), QStringLiteral("row %1").arg(steps - 1));
        QCOMPARE(progress->View()->ProgressBar->value(), max);
    }

    void cancelAndHelpCallTheirOwner() {
        auto progress = Running();
        progress->ShowCancel = true;
        progress->ShowHelp = true;
        progress->Initialize();
        progress->View()->show();
        QVERIFY(QTest::qWaitForWindowExposed(progress->View()));
        int cancels = 0;
        int helps = 0;
        QTest::mouseClick(progress->View()->BtnCancel, Qt::LeftButton); // no handler yet: nothing
        progress->OnCancel = [&](TShowProgressController& sender) {
            QCOMPARE(&sender, progress.get());
            ++cancels;
        };
        progress->OnHelp = [&](TShowProgressController&) { ++helps; };
        QTest::mouseClick(progress->View()->BtnCancel, Qt::LeftButton);
        QTest::mouseClick(progress->View()->ImageHelp, Qt::LeftButton);
        QCOMPARE(cancels, 1);
        QCOMPARE(helps, 1);
    }

    // A closed window comes back later while its controller lives on.
    void closingHidesTheWindowUntilItComesBack() {
        auto progress = Running();
        progress->ShowClose = true;
        progress->Initialize();
        QTRY_VERIFY_WITH_TIMEOUT(progress->Showing(), 3000);
        progress->CloseView();
        QVERIFY(!progress->View()->isVisible());
        QVERIFY(!progress->Showing());
        QVERIFY(progress->Timer().isActive());
        QCOMPARE(progress->Timer().interval(), 15000);
    }
};

QTEST_MAIN(ProgressWindowTest)
#include "ProgressWindowTest.moc"
