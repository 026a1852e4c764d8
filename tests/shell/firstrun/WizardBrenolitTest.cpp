#include "ControllerWizardBrenolit.h"
#include "TestDatabase.h"
#include "TestServices.h"
#include "ViewWizardBrenolit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

class WizardBrenolitTest : public QObject {
    Q_OBJECT

private:
    struct TRun {
        std::unique_ptr<TWizardBrenolitController> Controller = std::make_unique<TWizardBrenolitController>();
        QPointer<TFormWizardBrenolit> View = Controller->View();
        TTestMessages Messages;
        QList<int> Results;

        TRun() {
            // The opener frees the controller in its result handler.
            Controller->SetOnResult([this](QObject* sender, int result) {
                QCOMPARE(sender, Controller.get());
                Results << result;
                Keep = std::move(Controller);
            });
            Controller->Run();
        }
        void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
        QStringList AskedTexts() const {
            QStringList texts;
            for (const auto& asked : Messages->Asked())
                texts << asked.Text;
            return texts;
        }
        int Page() const { return View->TabControl->currentIndex(); }
        std::unique_ptr<TWizardBrenolitController> Keep;
    };

    static void VerifyNavigator(TFormWizardBrenolit* view, bool back, bool next, bool finish) {
        QCOMPARE(view->BtnBack->isEnabled(), back);
        QCOMPARE(view->BtnNext->isEnabled(), next);
        QCOMPARE(view->BtnFinish->isEnabled(), finish);
    }

private slots:
    void initTestCase() { PrepareTestEnvironment(); }

    void StartsOnTheLanguagePageAndAsksForALanguage() {
        TRun run;
        QVERIFY(QTest::qWaitForWindowExposed(run.View));
        QCOMPARE(run.View->windowTitle(), QStringLiteral("Wizard for first time running the application"));
        QVERIFY(run.View->RBtnLanguage->isChecked());
        QVERIFY(!run.View->BtnEnglish->isChecked() && !run.View->BtnSpanish->isChecked());
        QVERIFY(run.View->TabControl->tabBar()->isHidden());
        VerifyNavigator(run.View, false, true, false);

        run.Click(run.View->BtnNext);
        QCOMPARE(run.View->LabelStatus->text(), QStringLiteral("Select a Language"));
        QCOMPARE(run.Page(), 0);
        QCOMPARE(run.Controller->Language(), TLanguageLocation::en_GB);
    }

    void ChoosingALanguageSwitchesTheTextsAtOnce() {
        TRun run;
        run.Click(run.View->BtnSpanish);
        QCOMPARE(run.Controller->Language(), TLanguageLocation::es_ES);
        QCOMPARE(run.View->windowTitle(),
                 QStringLiteral("Asistente para la primera ejecución de la aplicación"));
        QCOMPARE(run.View->RBtnPresentation->text(), QStringLiteral("Presentación"));
        QCOMPARE(run.View->BtnNext->text(), QStringLiteral("Siguiente >"));
        QCOMPARE(run.View->BtnFinish->text(), QStringLiteral("Finalizar >>|"));
        QVERIFY(run.View->MemoExplanation->toPlainText().contains(QStringLiteral(
            "  Este asistente se ejecuta porque el programa no pudo encontrar su archivo .CFG")));
        run.Click(run.View->BtnNext);
        run.Click(run.View->BtnBack);
        QCOMPARE(run.Page(), 0);

        run.Click(run.View->BtnEnglish);
        QVERIFY(!run.View->BtnSpanish->isChecked());
        QCOMPARE(run.View->BtnBack->text(), QStringLiteral("< Back"));
        QCOMPARE(run.View->RBtnConfirmation->text(), QStringLiteral("Confirmation"));
        const QStringList memo = run.View->MemoExplanation->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(memo.size(), 16);
        QVERIFY(memo.last().startsWith(QStringLiteral("   You can contact with support department")));

        run.Click(run.View->BtnNext);
        QCOMPARE(run.Page(), 1);
        QVERIFY(run.View->RBtnPresentation->isChecked());
        VerifyNavigator(run.View, true, true, false);
        QCOMPARE(run.View->LabelMemoTitle->text(), QStringLiteral("First execution Wizard"));
        run.Click(run.View->BtnNext);
        QCOMPARE(run.Page(), 2);
        VerifyNavigator(run.View, true, false, true);
        QCOMPARE(run.View->LabelFinalLanguageSelected->text(), QStringLiteral("English (International)"));
        QCOMPARE(run.View->LabelLanguageSelected->text(), QStringLiteral("Language selected:"));
    }

    void FinishHandsBackEmbeddedFirebird() {
        TRun run;
        run.Click(run.View->BtnSpanish);
        run.Click(run.View->BtnNext);
        run.Click(run.View->BtnNext);
        QCOMPARE(run.View->LabelFinalLanguageSelected->text(), QStringLiteral("Castellano (Spanish)"));
        run.Click(run.View->BtnFinish);
        QCOMPARE(run.Results, QList<int>{1});
        QVERIFY(run.Keep);
        QCOMPARE(run.Keep->ModalResult(), 1);
        QCOMPARE(run.Keep->Language(), TLanguageLocation::es_ES);
        QCOMPARE(run.Keep->DBType(), TDBType::dbtFirebird);
        QCOMPARE(run.Keep->DBSubtype(), TDBSubtype::dbstFBEmbedded);
        QTRY_VERIFY(run.View.isNull());
    }

    void CancelAsksAndOnlyYesEnds() {
        TRun run;
        run.Click(run.View->BtnEnglish);
        run.Click(run.View->BtnNext);
        run.Messages->Answer(TModalResult::mrNo);
        run.Click(run.View->BtnCancel);
        QCOMPARE(run.AskedTexts(), QStringList{QStringLiteral("Do you want to cancel the wizard?")});
        QVERIFY(run.Results.isEmpty());
        QCOMPARE(run.Page(), 1);
        QVERIFY(run.View->BtnEnglish->isChecked());

        // Esc asks the same question.
        run.Messages->Answer(TModalResult::mrYes);
        QTest::keyClick(run.View, Qt::Key_Escape);
        QCOMPARE(run.AskedTexts().size(), 2);
        QCOMPARE(run.Results, QList<int>{2});
        QCOMPARE(run.Keep->ModalResult(), 2);
        QTRY_VERIFY(run.View.isNull());
    }

    void TheWindowCannotBeClosedFromOutside() {
        TRun run;
        QVERIFY(QTest::qWaitForWindowExposed(run.View));
        QVERIFY(!(run.View->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!run.View->close());
        QVERIFY(run.View->isVisible());
        QVERIFY(run.Results.isEmpty());
    }
};

QTEST_MAIN(WizardBrenolitTest)
#include "WizardBrenolitTest.moc"
