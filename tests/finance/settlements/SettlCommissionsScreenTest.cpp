// The settlement screen as a user meets it, on a copy of the whole enterprise database:
// a settlement typed with its lines, stored, numbered, changed, cloned with its files,
// its lines edited in the docked line window, files dropped, and the saved layout.
#include "ControllerLinSettlCommissions.h"
#include "ControllerSettlCommissions.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.CustomViewLayout.h"
#include "Corvelan.FormControls.h"
#include "FinanceControllers.h"
#include "FinanceSearchTexts.h"
#include "ModelAgents.h"
#include "ModelToolsSearchs.h"
#include "NumbersByHand.h"
#include "ORMCustomer.h"
#include "RecordDrops.h"
#include "SettlementsDatabase.h"
#include "TestDatabase.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "ViewLinesSettlCommissions.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

QString Text(const TCustomOrm& ARecord, const char* AName) {
    return ARecord.Field(QLatin1String(AName)).AsString();
}

// A code typed and confirmed with Enter.
void TypeCode(QLineEdit* AEdit, const QString& AText) {
    AEdit->setFocus();
    AEdit->clear();
    QTest::keyClicks(AEdit, AText);
    QTest::keyClick(AEdit, Qt::Key_Return);
}

void Type(QLineEdit* AEdit, const QString& AText) {
    AEdit->setFocus();
    AEdit->selectAll();
    QTest::keyClicks(AEdit, AText);
    QTest::keyClick(AEdit, Qt::Key_Tab);
}

// The saved layout's handlers, as the module manager calls them.
struct TLayoutHandlers : TSettlCommissionsController {
    static void Apply(TSettlCommissionsController& AScreen, TCustomViewLayout& ALayout) {
        void (TSettlCommissionsController::*apply)(TCustomViewLayout&) = &TLayoutHandlers::ApplyViewLayout;
        (AScreen.*apply)(ALayout);
    }
    static void Save(TSettlCommissionsController& AScreen, TCustomViewLayout& ALayout) {
        void (TSettlCommissionsController::*save)(TCustomViewLayout&) = &TLayoutHandlers::SaveViewLayout;
        (AScreen.*save)(ALayout);
    }
};

} // namespace

class SettlCommissionsScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<SettlementsDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;

    TSettlCommissionsController& Open() {
        FSetup = FDB->NewSetup();
        FManager = std::make_unique<TControllersManager>();
        const int index = FManager->Instantiate(
            TControllerClass::Named(QStringLiteral("TSettlCommissionsController")), *FSetup, true);
        return static_cast<TSettlCommissionsController&>(FManager->Controllers(index));
    }

    std::unique_ptr<TAgentOrm> Agent(const QString& ACode) {
        TAgentsModel agents(*FSetup->DBController(), FSetup->DisplayFormats(), true);
        if (!agents.Situate(ACode)) return nullptr;
        return agents.GetCurrent();
    }

    // A customer as the customers' picker hands it over.
    static std::unique_ptr<TCustomerOrm> Customer(const QString& ACode) {
        auto customer = std::make_unique<TCustomerOrm>(TDisplayFormats());
        customer->New();
        customer->Field(QStringLiteral("CD_CUSTOMER")).SetAsString(ACode);
        customer->Field(QStringLiteral("DS_CUSTOMER")).SetAsString(QStringLiteral("Customer ") + ACode);
        return customer;
    }

    // New settlement with the agent picked; the line window is not open yet.
    static void StartNew(TSettlCommissionsController& AScreen, TAgentOrm& AAgent) {
        AScreen.DocumentView()->ShowEditPage();
        QTest::keyClick(AScreen.DocumentView()->BtnNew, Qt::Key_F4);
        QCOMPARE(AScreen.DocumentView()->Mode(), TMode::fmEdit);
        AScreen.OnClick_OK_Agentes(&AAgent);
    }

    // A new settlement of the agent with its line window open on a new line.
    TLinSettlCommissionsView* NewLineOfAgent(TSettlCommissionsController& AScreen, const QString& AAgent) {
        const auto agent = Agent(AAgent);
        StartNew(AScreen, *agent);
        QTest::mouseClick(AScreen.DocumentView()->BtnNewLine, Qt::LeftButton);
        return AScreen.LineWindow()->LineView();
    }

    // One line through the line window: customer picked, base typed, F9.
    static void EnterLine(TSettlCommissionsController& AScreen, const QString& ACustomer,
                          const QString& ABase) {
        TLinSettlCommissionsController* lines = AScreen.LineWindow();
        QVERIFY(lines && lines->IsOpen());
        AScreen.OnClick_OK_Customers(Customer(ACustomer).get());
        Type(lines->LineView()->EditIMP_BASE, ABase);
        QTest::keyClick(lines->LineView()->EditIMP_BASE, Qt::Key_F9);
    }

    // A settlement of one line stored on its own connection, numbered in its series.
    void StoreSettlement(const QString& AId) {
        auto setup = FDB->NewSetup();
        TSettlCommissionsModel model(*setup->DBController(), TDisplayFormats(), true);
        TSeriesController series(*setup);
        auto stored = NewSettlement(model, series, AId, {100});
        model.SaveDocument(series, *stored, TNumbering::nmFix, true);
    }

    QString StoredId() {
        return FDB->Value(QStringLiteral("SELECT FIRST 1 ID_STT_CMM FROM SETTLE_COMMISSIONS"));
    }

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterFinanceControllers();
    }

    void init() {
        FDB = std::make_unique<SettlementsDatabase>();
        FDB->AddAgent(QStringLiteral("A2"), 2.5);
        // The search definitions and texts, as start-up makes them.
        TToolsSearchsModel(FDB->DB(), TDisplayFormats(), true).CheckEmptySearchInformation();
        SynchronizeFinanceSearchTexts(FDB->DB());
    }

    void cleanup() {
        FManager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FSetup.reset();
        FDB.reset();
    }

    void aSettlementTypedWithTwoLinesIsStoredWithItsTotalsAndChangedAfter() {
        TTestMessages messages;
        TSettlCommissionsController& screen = Open();
        TDocumentView* view = screen.DocumentView();
        QCOMPARE(view->DragTreeView->objectName(), QStringLiteral("LiqComStyle"));
        const auto agent = Agent(QStringLiteral("A1"));
        StartNew(screen, *agent);
        QCOMPARE(screen.EditCD_AGENT->text(), QStringLiteral("A1"));
        QCOMPARE(Text(*screen.EditDocument(), "CD_DOC_STATE"), QStringLiteral("IN_COURSE"));
        QCOMPARE(Text(*screen.EditDocument(), "WITHHOLDING_PAYED"), QStringLiteral("N"));
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        EnterLine(screen, QStringLiteral("C1"), QStringLiteral("200"));
        // A new line accepted starts the next one.
        EnterLine(screen, QStringLiteral("C2"), QStringLiteral("100"));
        QVERIFY(screen.LineWindow()->IsOpen());
        QTest::keyClick(screen.LineWindow()->LineView()->EditIMP_BASE, Qt::Key_Escape);
        QVERIFY(!screen.LineWindow() || !screen.LineWindow()->IsOpen());
        QCOMPARE(view->TreeViewLines->Count(), 2);
        QCOMPARE(view->TreeViewLines->Row(0).Text(QStringLiteral("textCD_CLIENTE")), QStringLiteral("C1"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);

        const QString id = StoredId();
        QCOMPARE(FDB->Rows(QStringLiteral("SETTLE_COMMISSIONS"), id), 1);
        QCOMPARE(FDB->Rows(QStringLiteral("LIN_STT_CMM"), id), 2);
        TSettlCommissionsModel model(FDB->DB(), TDisplayFormats(), true);
        TSettlCommissionOrm stored{TDisplayFormats()};
        QVERIFY(model.Store().Load(id, stored));
        const TFixed net = stored.Field(QStringLiteral("IMP_NET")).AsFixed();
        Calculate(stored);
        QCOMPARE(net, stored.Field(QStringLiteral("IMP_NET")).AsFixed());
        QCOMPARE(net, TFixed::FromDouble(15));
        QCOMPARE(screen.ListRows()->rowCount(), 1);
        QCOMPARE(screen.ShownId(), id);

        // Modify a base: the totals follow.
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        emit view->TreeViewLines->ModifyClicked(1);
        Type(screen.LineWindow()->LineView()->EditIMP_BASE, QStringLiteral("300"));
        QTest::keyClick(screen.LineWindow()->LineView()->EditIMP_BASE, Qt::Key_F9);
        QVERIFY(!screen.LineWindow() || !screen.LineWindow()->IsOpen());
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        TSettlCommissionOrm changed{TDisplayFormats()};
        QVERIFY(model.Store().Load(id, changed));
        QCOMPARE(changed.Field(QStringLiteral("IMP_NET")).AsFixed(), TFixed::FromDouble(25));
        view->close();
    }

    void aTypedAgentAndAChosenTaxFillTheHeader() {
        TTestMessages messages;
        TSettlCommissionsController& screen = Open();
        TDocumentView* view = screen.DocumentView();
        const auto agent = Agent(QStringLiteral("A1"));
        StartNew(screen, *agent);
        // An unknown code keeps the agent; a known one brings its data.
        view->TabControlDetails->setCurrentWidget(view->TabGeneral);
        TypeCode(screen.EditCD_AGENT, QStringLiteral("ZZ"));
        QCOMPARE(view->StatusText(), QStringLiteral("Record not found"));
        QCOMPARE(screen.EditCD_AGENT->text(), QStringLiteral("A1"));
        QCOMPARE(Text(*screen.EditDocument(), "CD_AGENT"), QStringLiteral("A1"));
        TypeCode(screen.EditCD_AGENT, QStringLiteral("A2"));
        QCOMPARE(Text(*screen.EditDocument(), "DS_AGENT"), QStringLiteral("Agent A2"));
        QCOMPARE(screen.EditDS_AGENT_H->text(), QStringLiteral("Agent A2"));
        view->TabControlDetails->setCurrentWidget(view->TabLines);
        // A line of 100, then the tax of code 1 at the settlement's date: tax and total follow.
        QTest::mouseClick(view->BtnNewLine, Qt::LeftButton);
        Type(screen.LineWindow()->LineView()->EditIMP_BASE, QStringLiteral("4000"));
        QTest::keyClick(screen.LineWindow()->LineView()->EditIMP_BASE, Qt::Key_F9);
        QTest::keyClick(screen.LineWindow()->LineView()->EditIMP_BASE, Qt::Key_Escape);
        QCOMPARE(screen.EditDocument()->Field(QStringLiteral("IMP_NET")).AsFixed(), TFixed::FromDouble(100));
        const TFixed rate = TFixed::FromDouble(
            FDB->Value(QStringLiteral("SELECT FIRST 1 PRC_TAX FROM TAXES WHERE CD_TAX = '1'")).toDouble());
        screen.Lookups().Take(*screen.Lookups().Find(QStringLiteral("Tax")), QStringLiteral("1"), nullptr);
        QCOMPARE(Text(*screen.EditDocument(), "CD_TAX"), QStringLiteral("1"));
        QCOMPARE(screen.EditDocument()->Field(QStringLiteral("PRC_TAX")).AsFixed(), rate);
        QCOMPARE(screen.EditDocument()->Field(QStringLiteral("IMP_TAX")).AsFixed(), rate);
        QCOMPARE(screen.EditDocument()->Field(QStringLiteral("IMP_TOTAL")).AsFixed(),
                 TFixed::FromDouble(100) + rate);
        QTest::keyClick(view->BtnCancel, Qt::Key_Escape);
        view->close();
    }

    void aNumberTakenMeanwhileIsMovedOnAndAFailedAcceptLeavesTheCounter() {
        TTestMessages messages;
        TSettlCommissionsController& screen = Open();
        TDocumentView* view = screen.DocumentView();
        const auto agent = Agent(QStringLiteral("A1"));
        StartNew(screen, *agent);
        const QString series = Text(*screen.EditDocument(), "CD_SERIES");
        const int proposed = screen.EditDocument()->Field(QStringLiteral("NM_STT_CMM")).AsInteger();
        {
            // Another connection stores the proposed number first.
            auto other = FDB->NewSetup();
            TSettlCommissionsModel model(*other->DBController(), TDisplayFormats(), true);
            TSeriesController seriesOf(*other);
            auto theirs = NewSettlement(model, seriesOf, QStringLiteral("THEIRS"), {10});
            WriteInEdit(*theirs, [&] {
                theirs->Field(QStringLiteral("CD_SERIES")).SetAsString(series);
                theirs->Field(QStringLiteral("NM_STT_CMM")).SetAsInteger(proposed);
            });
            WithNumbersByHand(model.DBController(), theirs->Field(QStringLiteral("CD_SERIES")).AsString(),
                              [&] { model.SaveDocument(seriesOf, *theirs, TNumbering::nmKeep, true); });
        }
        const QString counter = QStringLiteral("SELECT COUNTER FROM SERIES WHERE CD_SERIES = :s");
        const QString before = FDB->Value(counter, {{"s", series}});
        // A refused save moves nothing.
        FDB->AddAgent(QStringLiteral("STOP"), 1);
        FDB->Refuse(QStringLiteral("SETTLE_COMMISSIONS"), QStringLiteral("INSERT"),
                    QStringLiteral("EXISTS (SELECT 1 FROM AGENTS WHERE CD_AGENT = 'STOP')"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmEdit);
        QCOMPARE(FDB->Value(counter, {{"s", series}}), before);
        FDB->Exec(QStringLiteral("DELETE FROM AGENTS WHERE CD_AGENT = 'STOP'"));
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(view->StatusText(),
                 QStringLiteral("The number finally assigned differs from the assigned initally"));
        QCOMPARE(FDB->Value(QStringLiteral(
                     "SELECT NM_STT_CMM FROM SETTLE_COMMISSIONS WHERE ID_STT_CMM <> 'THEIRS'")),
                 QString::number(proposed + 1));
        view->close();
    }

    void aCloneTakesTheLinesAndTheFilesOnlyWhenAsked() {
        QTemporaryDir folder;
        {
            auto setup = FDB->NewSetup();
            TSettlCommissionsModel model(*setup->DBController(), TDisplayFormats(), true);
            TSeriesController series(*setup);
            auto source = NewSettlement(model, series, QStringLiteral("SOURCE"), {100, 40});
            model.SaveDocument(series, *source, TNumbering::nmFix, true);
            for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
                QFile file(folder.filePath(QLatin1String(name)));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(name);
                file.close();
                model.ImportFile(*source, file.fileName());
            }
        }
        for (const bool withFiles : {true, false}) {
            TTestMessages messages;
            messages->Answer(TModalResult::mrOk);
            TSettlCommissionsController& screen = Open();
            TDocumentView* view = screen.DocumentView();
            QVERIFY(screen.ListRows()->RowOfId(QStringLiteral("SOURCE")) >= 0);
            screen.Locate(QStringLiteral("ID_STT_CMM"), QVariantList{QStringLiteral("SOURCE")}, {});
            view->CheckBoxCloneDocuments->setChecked(withFiles);
            QTest::mouseClick(view->ImageClone, Qt::LeftButton);
            QCOMPARE(view->Mode(), TMode::fmEdit);
            const QString id = Text(*screen.EditDocument(), "ID_STT_CMM");
            QVERIFY(id != QStringLiteral("SOURCE"));
            QCOMPARE(screen.EditDocument()->Field(QStringLiteral("DTE_STT_CMM")).AsDateTime().date(),
                     TClock::Current().Now().date());
            QTest::keyClick(view->BtnAccept, Qt::Key_F9);
            QCOMPARE(view->Mode(), TMode::fmView);
            QCOMPARE(FDB->Rows(QStringLiteral("LIN_STT_CMM"), id), 2);
            QCOMPARE(FDB->Rows(QStringLiteral("FILES_STT_CMM"), id), withFiles ? 3 : 0);
            QCOMPARE(FDB->Value(
                         QStringLiteral("SELECT CD_DOC_STATE FROM SETTLE_COMMISSIONS WHERE ID_STT_CMM = :id"),
                         {{"id", id}}),
                     QStringLiteral("IN_COURSE"));
            view->close();
            FManager.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void theLineWindowComputesMarksRestoresAndRefusesWhileALineIsOpen() {
        TTestMessages messages;
        TSettlCommissionsController& screen = Open();
        TDocumentView* view = screen.DocumentView();
        TLinSettlCommissionsView* line = NewLineOfAgent(screen, QStringLiteral("A2"));
        QCOMPARE(line->windowTitle(), QStringLiteral("Lineas de Liquidación de Comisiones"));
        QCOMPARE(line->CheckBoxToPay->text(), QStringLiteral("To Pay"));
        QVERIFY(line->CheckBoxToPay->isChecked());
        Type(line->EditIMP_BASE, QStringLiteral("80"));
        QCOMPARE(screen.LineWindow()->Line()->Field(QStringLiteral("IMP_COMMISSION")).AsFixed(),
                 TFixed::FromDouble(2));
        line->CheckBoxToPay->setFocus();
        QTest::keyClick(line->CheckBoxToPay, Qt::Key_Space);
        QVERIFY(!line->CheckBoxToPay->isChecked());
        QCOMPARE(Text(*screen.LineWindow()->Line(), "LN_GROUP"), QStringLiteral("C"));
        QCOMPARE(screen.LineWindow()->Line()->Field(QStringLiteral("IMP_COMMISSION")).AsFixed(),
                 TFixed::FromDouble(-2));
        // With the window open: delete and duplicate answer in the status line.
        QTest::keyClick(line->EditIMP_BASE, Qt::Key_F9);
        QVERIFY(screen.LineWindow()->IsOpen()); // the next new line
        emit view->TreeViewLines->DeleteClicked(0);
        QCOMPARE(view->StatusText(), QStringLiteral("Debe confirmar o cancelar los cambios en la línea"));
        // Duplicate is refused too while a line is open, as any change of another line.
        view->ShowMessage(QString());
        emit view->TreeViewLines->DuplicateClicked(0);
        QCOMPARE(view->StatusText(), QStringLiteral("Debe confirmar o cancelar los cambios en la línea"));
        QTest::keyClick(screen.LineWindow()->LineView()->EditIMP_BASE, Qt::Key_Escape);
        QCOMPARE(view->TreeViewLines->Count(), 1);
        QVERIFY(view->TreeViewLines->Row(0).IsTextVisible(QStringLiteral("textACompensar")));
        QCOMPARE(screen.EditDocument()->Field(QStringLiteral("IMP_NET")).AsFixed(), TFixed::FromDouble(-2));

        // Esc on an unchanged line after typing a base puts base and total back.
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        emit view->TreeViewLines->ModifyClicked(0);
        line = screen.LineWindow()->LineView();
        Type(line->EditIMP_BASE, QStringLiteral("400"));
        QCOMPARE(screen.EditDocument()->Field(QStringLiteral("IMP_NET")).AsFixed(), TFixed::FromDouble(-10));
        messages->Answer(TModalResult::mrYes); // should the changed line ask
        QTest::keyClick(line->EditIMP_BASE, Qt::Key_Escape);
        QVERIFY(!screen.LineWindow() || !screen.LineWindow()->IsOpen());
        QCOMPARE(screen.EditDocument()->LineAt(0).Field(QStringLiteral("IMP_BASE")).AsFixed(),
                 TFixed::FromDouble(80));
        QCOMPARE(screen.EditDocument()->Field(QStringLiteral("IMP_NET")).AsFixed(), TFixed::FromDouble(-2));

        // A stored line deleted leaves the totals and its row goes at Accept.
        emit view->TreeViewLines->DeleteClicked(0);
        QCOMPARE(screen.EditDocument()->LineAt(0).LineState, rsDeleted);
        QCOMPARE(screen.EditDocument()->Field(QStringLiteral("IMP_NET")).AsFixed(), TFixed());
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(FDB->Rows(QStringLiteral("LIN_STT_CMM"), StoredId()), 0);
        view->close();
    }

    void droppedFilesOutsideTheFilterAreLeftAndARefusedReplaceKeepsTheStoredBytes() {
        QTemporaryDir folder;
        {
            auto setup = FDB->NewSetup();
            TSettlCommissionsModel model(*setup->DBController(), TDisplayFormats(), true);
            TSeriesController series(*setup);
            auto source = NewSettlement(model, series, QStringLiteral("S1"), {100});
            model.SaveDocument(series, *source, TNumbering::nmFix, true);
        }
        QStringList paths;
        for (const char* name : {"a.txt", "b.pdf", "c.doc", "d.png"}) {
            QFile file(folder.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(name);
            paths << file.fileName();
        }
        TTestMessages messages;
        TSettlCommissionsController& screen = Open();
        TDocumentView* view = screen.DocumentView();
        QCOMPARE(view->ListBoxFILES->DropArea->findChild<QLabel*>()->text(),
                 QStringLiteral("Drop here the documento to attach"));
        // As the enterprise's FILTER_DOCUMENTS would give it.
        view->ListBoxFILES->SetFilter(QStringLiteral("Word|*.doc|PDF|*.pdf|Texto|*.txt"));
        view->ListBoxFILES->ImportDropped(paths);
        QCOMPARE(FDB->Rows(QStringLiteral("FILES_STT_CMM"), QStringLiteral("S1")), 3);
        QCOMPARE(messages->Asked().size(), size_t(1));
        QVERIFY(messages->Asked().front().Text.contains(u'3') &&
                messages->Asked().front().Text.contains(u'4'));
        // The same name again, answered No: the stored bytes stay.
        QFile again(paths.first());
        QVERIFY(again.open(QIODevice::WriteOnly));
        again.write("changed");
        again.close();
        const QString bytes = QStringLiteral("SELECT CAST(BLOB_FILE AS VARCHAR(20)) FROM FILES_STT_CMM "
                                             "WHERE DS_FILE_STT_CMM = 'a.txt'");
        QCOMPARE(FDB->Value(bytes), QStringLiteral("a.txt"));
        messages->Answer(TModalResult::mrNo);
        view->ListBoxFILES->ImportDropped({paths.first()});
        QCOMPARE(FDB->Rows(QStringLiteral("FILES_STT_CMM"), QStringLiteral("S1")), 3);
        QCOMPARE(FDB->Value(bytes), QStringLiteral("a.txt"));
        view->close();
    }

    void aUserWithoutTheRightsChangesNothing() {
        StoreSettlement(QStringLiteral("S1"));
        // The rights every user without his own has.
        FDB->Exec(QStringLiteral("UPDATE OR INSERT INTO WF_CONSTRAINTS (CD_DOC_TYPE, CD_DOC_STATE, CD_USER, "
                                 "ALLOW_EDIT, ALLOW_CLONE, ALLOW_DELETE) VALUES ('STT_CMM', 'IN_COURSE', "
                                 "'DEFAULT', 'N', 'Y', 'N') MATCHING (CD_DOC_TYPE, CD_DOC_STATE, CD_USER)"));
        TTestMessages messages;
        TSettlCommissionsController& screen = Open();
        TDocumentView* view = screen.DocumentView();
        view->ShowEditPage();
        QVERIFY(!view->BtnDelete->isEnabled());
        QTest::keyClick(view->BtnDelete, Qt::Key_F2);
        QVERIFY(messages->Asked().empty());
        QTest::keyClick(view->BtnModify, Qt::Key_F3);
        QCOMPARE(view->Mode(), TMode::fmView);
        QVERIFY2(!view->StatusText().isEmpty(), "the refusal says why");
        QCOMPARE(FDB->Rows(QStringLiteral("SETTLE_COMMISSIONS"), QStringLiteral("S1")), 1);
        // Navigation on the one settlement says where the list ends.
        const struct {
            QPushButton* Button;
            const char* Said;
        } moves[] = {{view->BtnFirst, "Ya está en el primer documento"},
                     {view->BtnPrior, "Ya está en el primer documento"},
                     {view->BtnNext, "Ya está en el último documento"},
                     {view->BtnLast, "Ya está en el último documento"}};
        for (const auto& move : moves) {
            QTest::mouseClick(move.Button, Qt::LeftButton);
            QCOMPARE(view->StatusText(), QString::fromUtf8(move.Said));
            QCOMPARE(screen.ShownId(), QStringLiteral("S1"));
        }
        view->close();
    }

    void aLayoutWithoutWidthChangesNothingAndTheOrderIsByAgent() {
        TSettlCommissionsController& screen = Open();
        TDocumentView* view = screen.DocumentView();
        QVERIFY(screen.OrderByPanel() && !screen.FilterPanel());
        QVERIFY(view->BtnOrderBy->isVisibleTo(view) && !view->BtnFilter->isVisibleTo(view));
        const QRect geometry = view->geometry();
        view->EditSearch->setText(QStringLiteral("kept"));
        TCustomViewLayout layout;
        layout.Width = 0;
        layout.Height = 300;
        layout.Search = QStringLiteral("other");
        layout.OrderBy = QStringLiteral("CD_AGENT");
        TLayoutHandlers::Apply(screen, layout);
        QCOMPARE(view->geometry(), geometry);
        QCOMPARE(view->EditSearch->text(), QStringLiteral("kept"));
        QVERIFY(!screen.OrderByPanel()->RadioBtnOrderByCD_CUSTOMER->isChecked());
        // The agent's order, with its message.
        QCOMPARE(screen.OrderByPanel()->RadioBtnOrderByCD_CUSTOMER->objectName(),
                 QStringLiteral("RadioBtnOrderByCD_AGENT"));
        QTest::mouseClick(view->BtnOrderBy, Qt::LeftButton);
        screen.OrderByPanel()->RadioBtnOrderByCD_CUSTOMER->click();
        QTest::mouseClick(view->BtnOrderBy, Qt::LeftButton);
        QCOMPARE(view->StatusText(), QStringLiteral("Ordenado por Código de Agente"));
        QCOMPARE(screen.OrderByPanel()->TextOrderBy->text(), QStringLiteral("Cód. Agente"));
        // The order and the clone box are saved, and a layout with a width applies them.
        view->CheckBoxCloneDocuments->setChecked(true);
        TCustomViewLayout saved;
        TLayoutHandlers::Save(screen, saved);
        QCOMPARE(saved.OrderBy, QStringLiteral("CD_AGENT"));
        QVERIFY(saved.CloneDocuments);
        saved.OrderBy = QStringLiteral("NM_STT_CMM");
        saved.CloneDocuments = false;
        TLayoutHandlers::Apply(screen, saved);
        QVERIFY(screen.OrderByPanel()->RadioBtnOrderByNM_DOCUMENT->isChecked());
        QVERIFY(!view->CheckBoxCloneDocuments->isChecked());
        view->close();
    }

    void closingTheProgramWhileEditingAsksToCancel() {
        TTestMessages messages;
        TSettlCommissionsController& screen = Open();
        TDocumentView* view = screen.DocumentView();
        const auto agent = Agent(QStringLiteral("A1"));
        StartNew(screen, *agent);
        messages->Answer(TModalResult::mrNo);
        QVERIFY(!screen.QueryProgramClose());
        QCOMPARE(view->Mode(), TMode::fmEdit);
        messages->Answer(TModalResult::mrYes);
        QVERIFY(screen.QueryProgramClose());
        QCOMPARE(view->Mode(), TMode::fmView);
        QCOMPARE(FDB->Count(QStringLiteral("SELECT COUNT(*) FROM SETTLE_COMMISSIONS")), 0);
        view->close();
    }

    // The order chosen lights its mark on the card and its columns on the grid; the
    // state's order names the code, the mark the description: it stays dark.
    void theListsOrderLightsItsMarkOnTheCardAndTheGrid() {
        StoreSettlement(QStringLiteral("S1"));
        TSettlCommissionsController& screen = Open();
        TDocumentView* view = screen.DocumentView();
        TOrderByDocsSlsPanel& order = *screen.OrderByPanel();
        TDocumentCard& card = *view->DragTreeView;
        QCOMPARE(card.objectName(), QStringLiteral("LiqComStyle"));
        QCOMPARE(screen.LitOrderMark(), QString()); // by number when opened
        const auto column = [&screen](const char* AField) {
            for (int i = 0; i < screen.ListRows()->columnCount(); ++i)
                if (screen.ListRows()->headerData(i, Qt::Horizontal).toString() == QString::fromUtf8(AField))
                    return i;
            return -1;
        };
        const struct {
            QRadioButton* Choice;
            const char* Mark;
            QStringList LitTexts;
            QList<int> LitColumns;
        } cases[] = {
            {order.RadioBtnOrderByCD_SERIES,
             "EffectNumDoc",
             {"textSERIE", "textNUM_DOC"},
             {column("Series"), column("Serial/Nº")}},
            {order.PartyChoice(), "EffectPersona", {"textCD_CLIENTE"}, {column("Code"), column("Name")}},
            {order.RadioBtnOrderByDTE_DOCUMENT, "EffectFecha", {"textFECHA"}, {column("Date")}},
            {order.RadioBtnOrderByCD_DOC_STATE, "", {}, {}},
            {order.RadioBtnOrderByNM_DOCUMENT, "", {}, {}},
        };
        for (const auto& chosen : cases) {
            QTest::mouseClick(view->BtnOrderBy, Qt::LeftButton);
            chosen.Choice->click();
            QTest::mouseClick(view->BtnOrderBy, Qt::LeftButton);
            QCOMPARE(screen.LitOrderMark(), QLatin1String(chosen.Mark));
            for (const QString& name : TDocumentCard::TextNames)
                QCOMPARE(card.IsLit(name), chosen.LitTexts.contains(name));
            for (int i = 0; i < screen.ListRows()->columnCount(); ++i) {
                QCOMPARE(screen.ListRows()->IsLit(i), chosen.LitColumns.contains(i));
                QCOMPARE(screen.ListRows()->data(screen.ListRows()->index(0, i), Qt::FontRole).isValid(),
                         chosen.LitColumns.contains(i));
            }
        }
        // A saved order lights its mark once the list is read again.
        TCustomViewLayout saved;
        saved.Width = 900;
        saved.Height = 600;
        saved.OrderBy = QStringLiteral("CD_AGENT");
        TLayoutHandlers::Apply(screen, saved);
        view->ImageRefresh->click();
        QCOMPARE(screen.LitOrderMark(), QStringLiteral("EffectPersona"));
        QVERIFY(card.IsLit(QStringLiteral("textCD_CLIENTE")));
        view->close();
    }

    // A customer dragged from the customers' screen onto the line window is the edited
    // line's customer, with the agent's percentage; nothing else is taken, nor anything
    // while no line is edited.
    void aCustomerDroppedOnTheLineWindowIsTheLinesCustomer() {
        FDB->AddCustomer(QStringLiteral("C7"));
        TSettlCommissionsController& screen = Open();
        TDocumentView* view = screen.DocumentView();
        TLinSettlCommissionsView* line = NewLineOfAgent(screen, QStringLiteral("A2"));
        QVERIFY(!DropRecord(line, QStringLiteral("TAgentOrm"), QStringLiteral("A1")));
        QVERIFY(DropRecord(line, QStringLiteral("TCustomerOrm"), QStringLiteral("NOSUCH")));
        QCOMPARE(view->StatusText(), QStringLiteral("Record not found"));
        QVERIFY(Text(*screen.LineWindow()->Line(), "CD_CUSTOMER").isEmpty());
        QVERIFY(DropRecord(line, QStringLiteral("TCustomerOrm"), QStringLiteral("C7")));
        QCOMPARE(Text(*screen.LineWindow()->Line(), "CD_CUSTOMER"), QStringLiteral("C7"));
        QCOMPARE(line->EditCD_CUSTOMER->text(), QStringLiteral("C7"));
        QCOMPARE(screen.LineWindow()->Line()->Field(QStringLiteral("PRC_COMMISSION")).AsFixed(),
                 TFixed::FromDouble(2.5));
        Type(line->EditIMP_BASE, QStringLiteral("80"));
        QTest::keyClick(line->EditIMP_BASE, Qt::Key_F9);
        QTest::keyClick(screen.LineWindow()->LineView()->EditIMP_BASE, Qt::Key_Escape);
        QCOMPARE(Text(screen.EditDocument()->LineAt(0), "CD_CUSTOMER"), QStringLiteral("C7"));
        // A stored line only shown takes no customer.
        QTest::keyClick(view->BtnAccept, Qt::Key_F9);
        QCOMPARE(view->Mode(), TMode::fmView);
        emit view->TreeViewLines->RowDoubleClicked(0);
        if (screen.LineWindow() && screen.LineWindow()->LineView())
            QVERIFY(!DropRecord(screen.LineWindow()->LineView(), QStringLiteral("TCustomerOrm"),
                                QStringLiteral("C7")));
        QCOMPARE(FDB->Value(QStringLiteral("SELECT CD_CUSTOMER FROM LIN_STT_CMM")), QStringLiteral("C7"));
        view->close();
    }
};

QTEST_MAIN(SettlCommissionsScreenTest)
#include "SettlCommissionsScreenTest.moc"
