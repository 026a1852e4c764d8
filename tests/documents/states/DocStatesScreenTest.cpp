// The document-states screen on an enterprise copy, driven with keys and buttons.
#include "ControllerDocStates.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "DocumentsControllers.h"
#include "DocumentsDatabase.h"
#include "TestServices.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <memory>

namespace {

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Another screen open beside it: keeps what it hears.
class TListenerController : public TCustomController {
    Q_OBJECT

public:
    using TCustomController::TCustomController;
    void MessageListener(int ASenderID, int AMessageID) override { Heard.append({ASenderID, AMessageID}); }
    void BringToFront() override {}
    void CloseView() override {}

    static inline QList<QPair<int, int>> Heard;
};

} // namespace

class DocStatesScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterDocumentsControllers();
        TControllerClass::Register<TListenerController>(QStringLiteral("TListenerController"));
    }

    void init() {
        FDb = std::make_unique<DocumentsDatabase>();
        FDb->Exec("INSERT INTO DOC_STATES (CD_DOC_STATE, DS_DOC_STATE) VALUES ('FREE', 'Unused')");
        FSetup = FDb->NewSetup();
        FManager = std::make_unique<TControllersManager>();
        TListenerController::Heard.clear();
    }

    void cleanup() {
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDb.reset();
    }

    void savesAndDeletesAreAnnounced() {
        FManager->Instantiate(TControllerClass::Named(QStringLiteral("TListenerController")), *FSetup, false);
        TDocStatesController& screen = Open();
        TDocStatesView* view = screen.DocStatesView();
        QCOMPARE(view->windowTitle(), QStringLiteral("Document States"));
        QCOMPARE(view->EditCD_DOC_STATE->maxLength(), 15);
        QCOMPARE(view->EditDS_DOC_STATE->maxLength(), 25);
        QCOMPARE(screen.ListCount(), 6);
        QTest::mouseClick(view->BtnQuickNew, Qt::LeftButton);
        QTest::keyClicks(view->EditCD_DOC_STATE, QStringLiteral("CLOSED"));
        view->EditDS_DOC_STATE->setText(QStringLiteral("Closed"));
        QTest::keyClick(view->EditCD_DOC_STATE, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(screen.ListCount(), 7);

        // An unused state changes its code; the row is found under the old one.
        QVERIFY(screen.LocateCode(QStringLiteral("FREE")));
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_DOC_STATE, Qt::Key_F3);
        QVERIFY(view->EditCD_DOC_STATE->isEnabled());
        QCOMPARE(view->focusWidget(), view->EditCD_DOC_STATE);
        Retype(view->EditCD_DOC_STATE, QStringLiteral("SPARE"));
        QTest::keyClick(view->EditCD_DOC_STATE, Qt::Key_F9);
        QCOMPARE(FDb->Column("SELECT CD_DOC_STATE FROM DOC_STATES WHERE DS_DOC_STATE = 'Unused'"),
                 QStringList{"SPARE"});

        const TTestMessages messages;
        messages->Answer(TModalResult::mrOk);
        QTest::keyClick(view->EditDS_DOC_STATE, Qt::Key_F2);
        QCOMPARE(FDb->Count("SELECT COUNT(*) FROM DOC_STATES WHERE CD_DOC_STATE = 'SPARE'"), 0);
        const QPair<int, int> notice{static_cast<int>(TAppModule::amDocStates), 1};
        QCOMPARE(TListenerController::Heard, (QList<QPair<int, int>>{notice, notice, notice}));
    }

    void aStateInUseIsNotDeleted_data() {
        QTest::addColumn<QString>("use");
        QTest::addColumn<QString>("table");
        QTest::newRow("quote before the workflow step") << "quote"
                                                        << "BUDGETS_SLS";
        QTest::newRow("next state only")
            << "INSERT INTO WF_NEXT_STATES (CD_DOC_TYPE, CD_DOC_STATE, NEXT_STATE, "
               "NM_STATE) VALUES ('BDG_SLS', 'IN_COURSE', 'X', 9)"
            << "WF_NEXT_STATES";
        QTest::newRow("converted state of a type") << "INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, "
                                                      "INITIAL_STATE, CD_STATE_CONVERTED_05) VALUES "
                                                      "('ORD_SLS', 'Orders', 'IN_COURSE', 'X')"
                                                   << "DOC_TYPES";
        QTest::newRow("rights")
            << "INSERT INTO WF_CONSTRAINTS (CD_DOC_TYPE, CD_DOC_STATE, CD_USER, ALLOW_EDIT, "
               "ALLOW_CLONE, ALLOW_DELETE) VALUES ('BDG_SLS', 'X', 'U1', 'Y', 'Y', 'Y')"
            << "WF_CONSTRAINTS";
    }

    void aStateInUseIsNotDeleted() {
        QFETCH(QString, use);
        QFETCH(QString, table);
        FDb->Exec("INSERT INTO DOC_STATES (CD_DOC_STATE, DS_DOC_STATE) VALUES ('X', 'Used')");
        if (use == QLatin1String("quote")) {
            FDb->AddQuote(QStringLiteral("Q1"), QStringLiteral("A"), 1, QStringLiteral("X"));
            FDb->Exec(
                "INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) VALUES ('BDG_SLS', 'X', 9)");
        } else {
            FDb->Exec(use);
        }
        TDocStatesController& screen = Open();
        TDocStatesView* view = screen.DocStatesView();
        QVERIFY(screen.LocateCode(QStringLiteral("X")));
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_DOC_STATE, Qt::Key_F2);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The code X exists in the table %1. Not deletable.").arg(table));
        QCOMPARE(FDb->Count("SELECT COUNT(*) FROM DOC_STATES WHERE CD_DOC_STATE = 'X'"), 1);
        QTest::keyClick(view->EditDS_DOC_STATE, Qt::Key_F3);
        QVERIFY(!view->EditCD_DOC_STATE->isEnabled());
        QVERIFY(view->EditDS_DOC_STATE->isEnabled());
        QCOMPARE(view->focusWidget(), view->EditDS_DOC_STATE);
        Retype(view->EditDS_DOC_STATE, QStringLiteral("Still used"));
        QTest::keyClick(view->EditDS_DOC_STATE, Qt::Key_F9);
        QCOMPARE(FDb->Column("SELECT DS_DOC_STATE FROM DOC_STATES WHERE CD_DOC_STATE = 'X'"),
                 QStringList{"Still used"});
    }

    // Cancelling a modification leaves no remembered code behind, and NULL is reserved.
    void newCodesAreCheckedBeforeTheInsert() {
        TDocStatesController& screen = Open();
        TDocStatesView* view = screen.DocStatesView();
        QVERIFY(screen.LocateCode(QStringLiteral("READY")));
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_DOC_STATE, Qt::Key_F3);
        QTest::keyClick(view->EditDS_DOC_STATE, Qt::Key_Escape);
        QTest::keyClick(view->EditDS_DOC_STATE, Qt::Key_F4);
        QTest::keyClicks(view->EditCD_DOC_STATE, QStringLiteral("READY"));
        view->EditDS_DOC_STATE->setText(QStringLiteral("Again"));
        QTest::keyClick(view->EditCD_DOC_STATE, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("The provided Code exists previously in the database."));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(view->focusWidget(), view->EditCD_DOC_STATE);

        Retype(view->EditCD_DOC_STATE, QStringLiteral("Null"));
        QTest::keyClick(view->EditCD_DOC_STATE, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("The code NULL is reserved."));
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(FDb->Count("SELECT COUNT(*) FROM DOC_STATES WHERE UPPER(CD_DOC_STATE) = 'NULL'"), 0);
    }

    void aChangeOfLanguageRelabelsAndSearchesAgain() {
        TDocStatesController& screen = Open();
        TDocStatesView* view = screen.DocStatesView();
        QCOMPARE(screen.ListCount(), 6);
        FDb->Exec("INSERT INTO DOC_STATES (CD_DOC_STATE, DS_DOC_STATE) VALUES ('LATE', 'Late')");
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FManager->BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
        QCOMPARE(view->windowTitle(), QStringLiteral("Estados de los Documentos"));
        QCOMPARE(view->LabelName->text(), QStringLiteral("Nombre"));
        QCOMPARE(view->BtnNew->text(), QStringLiteral("Nuevo"));
        QCOMPARE(screen.ListCount(), 7);
        QCOMPARE(screen.RowWidget(0).findChild<QLabel*>(QStringLiteral("BtnOrderByCodeCaption"))->text(),
                 QStringLiteral("Código"));
        view->ShowEditPage();
        QTest::keyClick(view->EditDS_DOC_STATE, Qt::Key_F4);
        QTest::keyClicks(view->EditCD_DOC_STATE, QStringLiteral("null"));
        view->EditDS_DOC_STATE->setText(QStringLiteral("Nada"));
        QTest::keyClick(view->EditCD_DOC_STATE, Qt::Key_F9);
        QCOMPARE(view->StatusText(), QStringLiteral("El código NULL está reservado."));
    }

private:
    TDocStatesController& Open() {
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TDocStatesController")), *FSetup, false);
        return static_cast<TDocStatesController&>(FManager->Controllers(index));
    }

    static void Retype(QLineEdit* AEdit, const QString& AText) {
        AEdit->setFocus();
        QTest::keyClick(AEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(AEdit, AText);
    }

    std::unique_ptr<DocumentsDatabase> FDb;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
};

QTEST_MAIN(DocStatesScreenTest)
#include "DocStatesScreenTest.moc"
