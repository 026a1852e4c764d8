// The configuration editor's commands driven by its buttons, the row buttons and the
// tree, on an embedded database, as the program registers the editor.
#include "ConfigurationsTreeModel.h"
#include "ControllerConfigurationsDrawing.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.IntlCommon.h"
#include "IntlConfigurations.h"
#include "ItemDrawingCommands.h"
#include "ItemsControllers.h"
#include "ItemsDatabase.h"
#include "MastersScreens.h"
#include "ModelItems.h"
#include "RecordingOpenSCADViewer.h"
#include "RetypeText.h"
#include "TestServices.h"
#include "ViewConfigurations.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

QString S(const char* AText) {
    return QString::fromUtf8(AText);
}

} // namespace

class ConfigurationCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterItemsControllers();
        FSystem = CreateSystemDatabase();
    }

    // TOP: BOARD, SUB (BOARD, LEG), HOLE; OTHER has one row; EMPTY none.
    void init() {
        FDB = std::make_unique<ItemsDatabase>();
        FDB->Add(S("USERS"), {{S("CD_USER"), S("ADMIN")}});
        for (const char* code : {"TOP", "SUB", "BOARD", "LEG", "HOLE", "OTHER", "EMPTY"})
            FDB->AddItem(QLatin1String(code));
        Row("TOP", 0, "BOARD",
            {{S("USE_OPAC_1"), S("Y")},
             {S("OPACITY_1"), 70},
             {S("USE_OPAC_2"), S("N")},
             {S("OPACITY_2"), 50},
             {S("USE_OPAC_3"), S("N")},
             {S("OPACITY_3"), 40}});
        Row("TOP", 1, "SUB");
        Row("TOP", 2, "HOLE");
        Row("SUB", 0, "BOARD");
        Row("SUB", 1, "LEG");
        Row("OTHER", 0, "LEG");
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        FManager = std::make_unique<TControllersManager>();
        FEditor = &dynamic_cast<TConfigurationsController&>(
            OpenScreen(*FManager, *FSetup, S("TConfigurationsController")));
        FView = FEditor->ConfigurationsView();
        QApplication::setActiveWindow(FView);
        QVERIFY(QTest::qWaitForWindowActive(FView));
    }

    void cleanup() {
        if (FView && FView->Mode() == TMode::fmEdit) QTest::mouseClick(FView->BtnCancel, Qt::LeftButton);
        FView = nullptr;
        FEditor = nullptr;
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    // Runs before any viewer is registered in this program.
    void withoutAViewerSaveDrawsNothing() {
        QVERIFY(!TOpenSCADViewerLink::Available());
        ShowItem("TOP");
        FView->SwitchAutoDrawing->setChecked(true);
        const int open = FManager->Count();
        QTest::mouseClick(FView->BtnModify, Qt::LeftButton);
        QCOMPARE(FView->Mode(), TMode::fmEdit);
        QTest::mouseClick(FView->BtnSave, Qt::LeftButton);
        QCOMPARE(FView->Mode(), TMode::fmView);
        QCOMPARE(FManager->Count(), open);
        QCOMPARE(FManager->Search(TOpenSCADViewer::ClassName), -1);
    }

    void modifyActsOnlyOnAFirstLevelRow() {
        ShowItem("EMPTY");
        QTest::mouseClick(FView->BtnModify, Qt::LeftButton);
        QCOMPARE(FView->Mode(), TMode::fmView);
        QVERIFY(!FEditor->EditComponent());

        ShowItem("TOP");
        const QModelIndex sub = Tree().index(1, 0);
        FView->TreeViewDeploy->expand(sub);
        FView->TreeViewDeploy->setCurrentIndex(Tree().index(1, 0, sub));
        FView->BtnModify->click();
        QCOMPARE(FView->Mode(), TMode::fmView);
        QVERIFY(!FEditor->EditComponent());

        // The row's own button edits its row, collapsed, with the focus on the Z dimension.
        FView->TreeViewDeploy->setCurrentIndex(Tree().index(0, 0));
        ClickRowButton(1, "BtnModifyLine");
        QCOMPARE(FView->Mode(), TMode::fmEdit);
        QVERIFY(!FView->TreeViewDeploy->isExpanded(sub));
        QCOMPARE(Code(*FEditor->EditComponent()), S("SUB"));
        QVERIFY(FEditor->EditComponent() != FEditor->ShowComponent());
        QCOMPARE(FView->focusWidget(), FView->EditFORMULA_DIM_Z_1);

        // Cancel drops the copy and shows the row's member again; nothing is stored.
        RetypeText(FView->EditFORMULA_QTY_QUANTITY, S("7"));
        QTest::mouseClick(FView->BtnCancel, Qt::LeftButton);
        QCOMPARE(FView->Mode(), TMode::fmView);
        QVERIFY(!FEditor->EditComponent());
        QCOMPARE(FView->EditFORMULA_QTY_QUANTITY->text(), S("1"));
        QCOMPARE(StoredQuantity(1), S("1"));
    }

    void saveRefusesAnEmptyMandatoryFormula_data() {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("marked");
        QTest::newRow("quantity empty") << S("\"BOARD\"") << QString() << S("EditFORMULA_QTY_QUANTITY");
        QTest::newRow("both empty") << QString() << QString() << S("EditFORMULA_CD_COMPONENT");
    }

    void saveRefusesAnEmptyMandatoryFormula() {
        QFETCH(QString, component);
        QFETCH(QString, quantity);
        QFETCH(QString, marked);
        ShowItem("TOP");
        QTest::mouseClick(FView->BtnModify, Qt::LeftButton);
        RetypeText(FView->EditFORMULA_CD_COMPONENT, component);
        RetypeText(FView->EditFORMULA_QTY_QUANTITY, quantity);
        QTest::mouseClick(FView->BtnSave, Qt::LeftButton);
        QCOMPARE(FView->Mode(), TMode::fmEdit);
        QVERIFY(FEditor->EditComponent());
        QVERIFY(FView->Erroneous());
        QCOMPARE(FView->Erroneous()->objectName(), marked);
        QCOMPARE(FView->focusWidget()->objectName(), marked);
        QCOMPARE(FView->StatusText(), TIntlCommon(FSetup->Language()).TextMandatoryField);
        QCOMPARE(StoredQuantity(0), S("1"));
    }

    void saveRefusesTheItemWithinItself_data() {
        QTest::addColumn<QString>("component");
        QTest::newRow("the item") << S("\"TOP\"");
        QTest::newRow("an item containing it") << S("\"WRAP\"");
    }

    void saveRefusesTheItemWithinItself() {
        QFETCH(QString, component);
        FDB->AddItem(S("WRAP"));
        Row("WRAP", 0, "TOP");
        ShowItem("TOP");
        QTest::mouseClick(FView->BtnModify, Qt::LeftButton);
        RetypeText(FView->EditFORMULA_CD_COMPONENT, component);
        TTestMessages messages;
        QTest::mouseClick(FView->BtnSave, Qt::LeftButton);
        QCOMPARE(messages->Asked().size(), size_t(1));
        QCOMPARE(messages->Asked()[0].Text, S("Recursive Composition Not Allowed"));
        QCOMPARE(FView->Mode(), TMode::fmEdit);
        QVERIFY(FEditor->EditComponent());
        QCOMPARE(StoredCodes("TOP"), (QStringList{"BOARD", "SUB", "HOLE"}));
    }

    void saveStoresTheRowWithTheUnusedOpacitiesAtZero() {
        ShowItem("TOP");
        QTest::mouseClick(FView->BtnModify, Qt::LeftButton);
        RetypeText(FView->EditFORMULA_QTY_QUANTITY, S("3"));
        QTest::mouseClick(FView->BtnSave, Qt::LeftButton);
        QCOMPARE(FView->Mode(), TMode::fmView);
        QVERIFY(!FEditor->EditComponent());
        QCOMPARE(StoredQuantity(0), S("3"));
        QCOMPARE(Stored("OPACITY_1", 0), S("70"));
        QCOMPARE(Stored("OPACITY_2", 0), S("0"));
        QCOMPARE(Stored("OPACITY_3", 0), S("0"));
        QCOMPARE(FEditor->ShowComponent()->Field(S("QTY_QUANTITY")).AsFixed(), TFixed::Parse(u"3"));
        QCOMPARE(Tree().index(0, 0).data().toString(), S("3 - BOARD - Item BOARD"));
        QCOMPARE(FDB->Value(S("SELECT COUNT(*) FROM CONFIGURATIONS WHERE CD_PARENT = 'TOP'")), S("3"));
    }

    // A script is kept and runs; one that does not compile is refused where it fails.
    void saveKeepsAValidScriptAndRefusesOneThatDoesNotCompile() {
        ShowItem("TOP");
        QTest::mouseClick(FView->BtnModify, Qt::LeftButton);
        FView->MemoScriptINITIAL->setPlainText(S("EXPLANATION := 'test';"));
        QTest::mouseClick(FView->BtnSave, Qt::LeftButton);
        QCOMPARE(FView->Mode(), TMode::fmView);
        QCOMPARE(Stored("SCRIPT_INITIAL", 0), S("EXPLANATION := 'test';"));
        QCOMPARE(FEditor->ShowComponent()->Field(S("EXPLANATION")).AsString(), S("test"));
        // Read again, the script is there and has run.
        ShowItem("TOP");
        QCOMPARE(FView->MemoScriptINITIAL->toPlainText(), S("EXPLANATION := 'test';"));
        QCOMPARE(FEditor->ShowComponent()->Field(S("EXPLANATION")).AsString(), S("test"));

        QTest::mouseClick(FView->BtnModify, Qt::LeftButton);
        FView->MemoScriptFINAL->setPlainText(S("DIM_X := 1;\nDIM_Y := ;"));
        TTestMessages messages;
        QTest::mouseClick(FView->BtnSave, Qt::LeftButton);
        QCOMPARE(messages->Asked().size(), size_t(1));
        const QString said = messages->Asked()[0].Text;
        QVERIFY2(said.startsWith(
                     S("The final script does not compile; nothing has been stored.\nCompile error (2:")),
                 qPrintable(said));
        QCOMPARE(FView->Mode(), TMode::fmEdit);
        QCOMPARE(FView->TabControl1->currentWidget(), FView->TabItemSCRIPT_FINAL);
        QCOMPARE(FView->MemoScriptFINAL->textCursor().blockNumber(), 1);
        QVERIFY(Stored("SCRIPT_FINAL", 0).isEmpty());
    }

    // A formula that does not compile or divides by zero is refused with its reason, the edit
    // kept open on it; the stored rows and the shown values stay as they were.
    void saveRefusesABrokenFormulaWithItsReason_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("reason");
        QTest::newRow("syntax") << S("DIM_X - * 2)") << S("-06 Operando esperado\nIt fails at: * 2)");
        QTest::newRow("division by zero") << S("DIM_X / 0") << S("-14 División por cero");
    }

    void saveRefusesABrokenFormulaWithItsReason() {
        QFETCH(QString, formula);
        QFETCH(QString, reason);
        FDB->Exec(S("UPDATE ITEMS SET DIM_X = 1500 WHERE CD_ITEM = 'TOP'"));
        FDB->Exec(S("UPDATE CONFIGURATIONS SET FORMULA_DIM_X = 'DIM_X - 36' WHERE CD_PARENT = 'TOP'"));
        ShowItem("TOP");
        QCOMPARE(Tree().index(0, TConfigurationsTreeModel::colDimX).data().toString(), S("1464"));
        QTest::mouseClick(FView->BtnModify, Qt::LeftButton);
        RetypeText(FView->EditFORMULA_DIM_X_1, formula);
        TTestMessages messages;
        QTest::mouseClick(FView->BtnSave, Qt::LeftButton);
        QCOMPARE(messages->Asked().size(), size_t(1));
        QCOMPARE(
            messages->Asked()[0].Text,
            S("The formula of DIM_X = %1 is not valid; nothing has been stored.\n%2").arg(formula, reason));
        QCOMPARE(FView->Mode(), TMode::fmEdit);
        QCOMPARE(FView->focusWidget(), FView->EditFORMULA_DIM_X_1);
        QCOMPARE(Stored("FORMULA_DIM_X", 0), S("DIM_X - 36"));
    }

    // A row stored with a broken formula shows no value and the totals say they are incomplete.
    void aRowThatFailsShowsNoValueAndTheTotalsSayTheyAreIncomplete() {
        FDB->Exec(S("UPDATE ITEMS SET FORMULA_CALC_PRICE = 'SUM_PRICES' WHERE CD_ITEM = 'TOP'"));
        FDB->Exec(S("UPDATE CONFIGURATIONS SET FORMULA_DIM_X = 'DIM_X / 0' WHERE CD_PARENT = 'TOP' AND "
                    "NM_COMPONENT = 0"));
        ShowItem("TOP");
        const QModelIndex board = Tree().index(0, 0);
        QVERIFY(board.data(TConfigurationsTreeModel::ErrorVisibleRole).toBool());
        QCOMPARE(Tree().index(0, TConfigurationsTreeModel::colDimX).data().toString(), QString());
        QVERIFY2(FView->LabelCALC_PRICE->text().endsWith(S("(incomplete)")),
                 qPrintable(FView->LabelCALC_PRICE->text()));
        QVERIFY(!FView->LabelCALC_PRICE->toolTip().isEmpty());
    }

    // The item's calculated price follows the rows when they are shown, without typing it again.
    void theCalculatedPriceIsComputedWhenTheRowsAreShown() {
        FDB->AddPrice(S("DEF"), S("BOARD"), 12);
        FDB->Exec(S("UPDATE ITEMS SET FORMULA_CALC_PRICE = 'SUM_PRICES' WHERE CD_ITEM = 'TOP'"));
        FDB->Exec(S("UPDATE CONFIGURATIONS SET FORMULA_PRICE = 'PRICE * 2' WHERE CD_PARENT = 'TOP' AND "
                    "NM_COMPONENT = 0"));
        ShowItem("TOP");
        QCOMPARE(FEditor->Item()->CALC_PRICE().AsFixed(), TFixed::Parse(u"24"));
        QCOMPARE(FView->LabelCALC_PRICE->text(), FEditor->Item()->CALC_PRICE().DisplayText());
        // A row's price saved, then the row deleted: the item's price follows each time.
        FView->TreeViewDeploy->setCurrentIndex(Tree().index(0, 0));
        QTest::mouseClick(FView->BtnModify, Qt::LeftButton);
        RetypeText(FView->EditFORMULA_PRICE, S("PRICE * 3"));
        QTest::mouseClick(FView->BtnSave, Qt::LeftButton);
        QCOMPARE(FView->Mode(), TMode::fmView);
        QCOMPARE(FEditor->Item()->CALC_PRICE().AsFixed(), TFixed::Parse(u"36"));
        QCOMPARE(FView->LabelCALC_PRICE->text(), FEditor->Item()->CALC_PRICE().DisplayText());
        ClickRowButton(0, "BtnDeleteLine");
        QTRY_COMPARE(Tree().rowCount(), 2);
        QCOMPARE(FEditor->Item()->CALC_PRICE().AsFixed(), TFixed());
        QCOMPARE(FView->LabelCALC_PRICE->text(), FEditor->Item()->CALC_PRICE().DisplayText());
    }

    // A double click on the formulas starts the edit; a second one saves it.
    void doubleClicksOnTheFormulasModifyAndSave() {
        ShowItem("TOP");
        QTest::mouseDClick(FView->EditFORMULA_QTY_QUANTITY, Qt::LeftButton);
        QCOMPARE(FView->Mode(), TMode::fmEdit);
        QCOMPARE(FView->focusWidget(), FView->EditFORMULA_CD_COMPONENT);
        RetypeText(FView->EditFORMULA_QTY_QUANTITY, S("4"));
        QTest::mouseDClick(FView->EditFORMULA_QTY_QUANTITY, Qt::LeftButton);
        QCOMPARE(FView->Mode(), TMode::fmView);
        QCOMPARE(StoredQuantity(0), S("4"));
    }

    // The component's own rows are read again: a row stored meanwhile shows, a change
    // made below the member in memory is gone.
    void saveOfAMemberWithItsOwnConfigurationRebuildsTheBranch() {
        ShowItem("TOP");
        const QModelIndex sub = Tree().index(1, 0);
        QCOMPARE(Tree().rowCount(sub), 2);
        Tree().Member(Tree().index(0, 0, sub))->TagString = S("changed below");
        Row("SUB", 2, "HOLE");
        FView->TreeViewDeploy->setCurrentIndex(sub);
        QTest::mouseClick(FView->BtnModify, Qt::LeftButton);
        RetypeText(FView->EditFORMULA_QTY_QUANTITY, S("2"));
        QTest::mouseClick(FView->BtnSave, Qt::LeftButton);
        QCOMPARE(FView->StatusText(), S("Rebuilt branch. Lower changes discarded."));
        const QModelIndex saved = Tree().index(1, 0);
        QCOMPARE(Tree().rowCount(saved), 3);
        QCOMPARE(Code(*Tree().Member(Tree().index(2, 0, saved))), S("HOLE"));
        QVERIFY(Tree().Member(Tree().index(0, 0, saved))->TagString.isEmpty());
        QCOMPARE(FEditor->ShowComponent(), Tree().Member(saved));
        QCOMPARE(StoredQuantity(1), S("2"));
        QCOMPARE(FDB->Value(S("SELECT COUNT(*) FROM CONFIGURATIONS WHERE CD_PARENT = 'SUB'")), S("3"));
    }

    // Rows stored by someone else meanwhile; the user reloads them instead of overwriting.
    void saveAndDeleteAnsweredWithAReloadShowTheStoredRows() {
        ShowItem("TOP");
        QTest::mouseClick(FView->BtnModify, Qt::LeftButton);
        RetypeText(FView->EditFORMULA_QTY_QUANTITY, S("5"));
        FDB->Exec(S("UPDATE CONFIGURATIONS SET FORMULA_QTY_QUANTITY = '9' WHERE CD_PARENT = 'TOP' AND "
                    "NM_COMPONENT = 2"));
        TTestMessages messages;
        messages->Answer(TModalResult::mrNo);
        QTest::mouseClick(FView->BtnSave, Qt::LeftButton);
        QCOMPARE(messages->Asked().size(), size_t(1));
        QCOMPARE(FView->Mode(), TMode::fmView);
        QCOMPARE(StoredQuantity(0), S("1"));
        QCOMPARE(Tree().index(0, 0).data().toString(), S("1 - BOARD - Item BOARD"));
        QCOMPARE(Tree().index(2, 0).data().toString(), S("9 - HOLE - Item HOLE"));
        QCOMPARE(FEditor->ShowComponent(), Tree().Member(FView->TreeViewDeploy->currentIndex()));

        FDB->Exec(S("UPDATE CONFIGURATIONS SET FORMULA_QTY_QUANTITY = '8' WHERE CD_PARENT = 'TOP' AND "
                    "NM_COMPONENT = 2"));
        messages->Answer(TModalResult::mrNo);
        ClickRowButton(0, "BtnDeleteLine");
        QTRY_COMPARE(messages->Asked().size(), size_t(2));
        QCOMPARE(StoredCodes("TOP"), (QStringList{"BOARD", "SUB", "HOLE"}));
        QCOMPARE(ShownCodes(), (QStringList{"BOARD", "SUB", "HOLE"}));
        QCOMPARE(Tree().index(2, 0).data().toString(), S("8 - HOLE - Item HOLE"));
    }

    void cloneIsPlacedLastAndStoredWithTheHighestNumber() {
        ShowItem("TOP");
        ClickRowButton(1, "BtnCloneLine");
        QCOMPARE(Tree().rowCount(), 4);
        const QModelIndex copy = Tree().index(3, 0);
        QCOMPARE(Code(*Tree().Member(copy)), S("SUB"));
        QCOMPARE(FView->TreeViewDeploy->currentIndex().siblingAtColumn(0), copy);
        QCOMPARE(FEditor->ShowComponent(), Tree().Member(copy));
        QCOMPARE(Tree().rowCount(copy), 2);
        QCOMPARE(FView->StatusText(), S("Rebuilt branch. Lower changes discarded."));
        QCOMPARE(FDB->Value(S("SELECT REPLACE(FORMULA_CD_COMPONENT, '\"', '') FROM CONFIGURATIONS "
                              "WHERE CD_PARENT = 'TOP' AND "
                              "NM_COMPONENT = (SELECT MAX(NM_COMPONENT) FROM CONFIGURATIONS "
                              "WHERE CD_PARENT = 'TOP')")),
                 S("SUB"));
        QCOMPARE(StoredCodes("TOP"), (QStringList{"BOARD", "SUB", "HOLE", "SUB"}));
        // Every row keeps its buttons, the copy too.
        QVERIFY(FView->TreeViewDeploy->indexWidget(Tree().index(3, TConfigurationsTreeModel::colButtons)));
    }

    void deleteRemovesTheClickedRowAndSelectsTheNext_data() {
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("selectedMeanwhile");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QString>("selectedAfter");
        QTest::newRow("first") << 0 << -1 << QStringList{"SUB", "HOLE"} << S("SUB");
        QTest::newRow("last") << 2 << -1 << QStringList{"BOARD", "SUB"} << QString();
        QTest::newRow("selection moved before the deletion runs")
            << 0 << 2 << QStringList{"SUB", "HOLE"} << S("HOLE");
    }

    void deleteRemovesTheClickedRowAndSelectsTheNext() {
        QFETCH(int, clicked);
        QFETCH(int, selectedMeanwhile);
        QFETCH(QStringList, left);
        QFETCH(QString, selectedAfter);
        ShowItem("TOP");
        ClickRowButton(clicked, "BtnDeleteLine");
        // Nothing yet: the deletion runs once the click has been handled.
        QCOMPARE(Tree().rowCount(), 3);
        if (selectedMeanwhile >= 0)
            FView->TreeViewDeploy->setCurrentIndex(Tree().index(selectedMeanwhile, 0));
        QTRY_COMPARE(Tree().rowCount(), 2);
        QCOMPARE(ShownCodes(), left);
        QCOMPARE(StoredCodes("TOP"), left);
        const QModelIndex current = FView->TreeViewDeploy->currentIndex();
        if (selectedAfter.isEmpty()) {
            QVERIFY(!current.isValid());
            QVERIFY(!FEditor->ShowComponent());
        } else {
            QCOMPARE(Code(*Tree().Member(current)), selectedAfter);
            QCOMPARE(FEditor->ShowComponent(), Tree().Member(current));
            // The member form shows the selected row.
            QCOMPARE(FView->EditFORMULA_CD_COMPONENT->text(), u'"' + selectedAfter + u'"');
        }
    }

    void twoDeletionsClickedAtOnceRemoveTheirOwnRows() {
        ShowItem("TOP");
        ClickRowButton(0, "BtnDeleteLine");
        ClickRowButton(2, "BtnDeleteLine");
        QTRY_COMPARE(Tree().rowCount(), 1);
        QCOMPARE(ShownCodes(), QStringList{"SUB"});
        QCOMPARE(StoredCodes("TOP"), QStringList{"SUB"});
        QVERIFY(!FEditor->ShowComponent());
    }

    void deleteConfigurationAsksAndDeletesOnlyTheItemsOwnRows() {
        ShowItem("TOP");
        auto* editor = dynamic_cast<TItemConfigurationEditor*>(FEditor);
        QVERIFY(editor);
        int called = 0;
        QObject* sender = nullptr;
        FEditor->DelegDeletedConfiguration = [&](QObject* ASender) {
            ++called;
            sender = ASender;
        };
        TTestMessages messages;
        messages->Answer(TModalResult::mrCancel);
        editor->DeleteConfiguration();
        QCOMPARE(messages->Asked().size(), size_t(1));
        QCOMPARE(messages->Asked()[0].Text, TIntlConfigurations::TextAskDeleteConfiguration);
        QCOMPARE(messages->Asked()[0].Buttons, (QStringList{"btnOK", "btnCancel"}));
        QCOMPARE(messages->Asked()[0].Focused, S("btnCancel"));
        QCOMPARE(called, 0);
        QCOMPARE(StoredCodes("TOP").size(), 3);
        QVERIFY(FView->isVisible());

        messages->Answer(TModalResult::mrOk);
        editor->DeleteConfiguration();
        QCOMPARE(called, 1);
        QCOMPARE(sender, FEditor);
        QVERIFY(StoredCodes("TOP").isEmpty());
        QCOMPARE(StoredCodes("SUB"), (QStringList{"BOARD", "LEG"}));
        QCOMPARE(StoredCodes("OTHER"), QStringList{"LEG"});
        QVERIFY(!FView->isVisible());
        FView = nullptr;
    }

    // The item screen's command reaches this editor: the rows go and the item is told.
    void theItemScreenDeletesAConfigurationThroughTheEditor() {
        TItemsModel items(FDB->DB(), TDisplayFormats(), true);
        auto top = items.GetCurrent(S("TOP"));
        TTestMessages messages;
        messages->Answer(TModalResult::mrOk);
        TItemDrawingCommands(items, *FSetup, nullptr).DeleteConfiguration(*FManager, *top);
        QCOMPARE(messages->Asked().size(), size_t(1));
        QVERIFY(StoredCodes("TOP").isEmpty());
        QCOMPARE(top->Field(S("HAS_CONFIGURATION")).AsString(), S("N"));
        QVERIFY(!FView->isVisible());
        FView = nullptr;
    }

    // Rows naming the item itself cannot be shown, yet the item screen still deletes them.
    void aConfigurationContainingItsOwnItemCanStillBeDeleted() {
        Row("OTHER", 1, "OTHER");
        TItemsModel items(FDB->DB(), TDisplayFormats(), true);
        auto other = items.GetCurrent(S("OTHER"));
        TTestMessages messages;
        messages->Answer(TModalResult::mrOk);
        TItemDrawingCommands(items, *FSetup, nullptr).DeleteConfiguration(*FManager, *other);
        QCOMPARE(messages->Asked().size(), size_t(2));
        QCOMPARE(messages->Asked()[0].Text, S("Recursive Composition Not Allowed"));
        QVERIFY(StoredCodes("OTHER").isEmpty());
        QCOMPARE(other->Field(S("HAS_CONFIGURATION")).AsString(), S("N"));
        FView = nullptr;
    }

    void aFailedDeleteConfigurationShowsItsErrorAndKeepsTheWindow() {
        FDB->Exec(S("CREATE TRIGGER CONFIGURATIONS_KEEP FOR CONFIGURATIONS BEFORE DELETE AS "
                    "DECLARE VARIABLE X INTEGER; BEGIN X = 1 / 0; END"));
        ShowItem("TOP");
        bool called = false;
        FEditor->SetOnDeletedConfiguration([&called] { called = true; });
        TTestMessages messages;
        messages->Answer(TModalResult::mrOk);
        messages->Answer(TModalResult::mrOk);
        FEditor->DeleteConfiguration();
        QCOMPARE(messages->Asked().size(), size_t(2));
        QVERIFY(messages->Asked()[1].Text.startsWith(S("Delete Imposible!")));
        QVERIFY(!called);
        QVERIFY(FView->isVisible());
        QCOMPARE(StoredCodes("TOP").size(), 3);
    }

    void detailDescendsAndReturnComesBack() {
        ShowItem("TOP");
        // An empty stack: nothing happens.
        QTest::mouseClick(FView->BtnReturn, Qt::LeftButton);
        QCOMPARE(FView->LabelCD_ITEM->text(), S("TOP"));

        // A row without rows of its own has nothing to descend into.
        ClickRowButton(0, "BtnDetailLine");
        QCOMPARE(FView->StatusText(), TIntlConfigurations::TextThereIsNotConfiguaration);
        QCOMPARE(FView->LabelCD_ITEM->text(), S("TOP"));

        ClickRowButton(1, "BtnDetailLine");
        QCOMPARE(FView->LabelCD_ITEM->text(), S("SUB"));
        QCOMPARE(FEditor->Item()->Field(S("CD_ITEM")).AsString(), S("SUB"));
        QCOMPARE(ShownCodes(), (QStringList{"BOARD", "LEG"}));
        QCOMPARE(FEditor->ItemStack().size(), 1);
        QCOMPARE(FEditor->ItemStack()[0].ItemCode, S("TOP"));
        QVERIFY(!FEditor->ItemStack()[0].Viewport);
        QCOMPARE(FView->TreeViewPrevious->topLevelItemCount(), 1);
        QCOMPARE(FView->TreeViewPrevious->topLevelItem(0)->text(0), S("TOP - Item TOP"));

        QTest::mouseClick(FView->BtnReturn, Qt::LeftButton);
        QCOMPARE(FView->LabelCD_ITEM->text(), S("TOP"));
        QCOMPARE(ShownCodes(), (QStringList{"BOARD", "SUB", "HOLE"}));
        QVERIFY(FEditor->ItemStack().isEmpty());
        QCOMPARE(FView->TreeViewPrevious->topLevelItemCount(), 0);
    }

    void aDoubleClickDescendsWithoutAHookAndChoosesWithOne() {
        ShowItem("TOP");
        DoubleClickRow(1);
        QCOMPARE(FView->LabelCD_ITEM->text(), S("SUB"));
        QTest::mouseClick(FView->BtnReturn, Qt::LeftButton);

        auto caller = std::make_unique<QObject>();
        QStringList chosen;
        FEditor->SetHookMethod(
            TConfirmSearchEvent(caller.get(), [&](TCustomController& ASender, TCustomOrm* ARecord) {
                QCOMPARE(&ASender, static_cast<TCustomController*>(FEditor));
                chosen << ARecord->Field(S("CD_COMPONENT")).AsString();
            }));
        DoubleClickRow(1);
        QCOMPARE(FView->LabelCD_ITEM->text(), S("TOP"));
        FView->TreeViewDeploy->setCurrentIndex(Tree().index(2, 0));
        FView->BtnOK->click();
        QCOMPARE(chosen, (QStringList{"SUB", "HOLE"}));

        // The caller gone: the hook is dropped and OK hidden.
        caller.reset();
        FView->BtnOK->click();
        QVERIFY(!FEditor->HookMethod().IsAssigned());
        QVERIFY(!FView->BtnOK->isVisible());
        QCOMPARE(FView->StatusText(), TIntlCommon(FSetup->Language()).TextTheLinkedWindowNoLongerExists);
        DoubleClickRow(1);
        QCOMPARE(FView->LabelCD_ITEM->text(), S("SUB"));
    }

    // From here on a recording viewer is registered.
    void withAViewerDetailResetsTheViewAndReturnRestoresIt() {
        TRecordingOpenSCADViewer::Register();
        cleanup();
        init();
        ShowItem("TOP");
        FView->SwitchAutoDrawing->setEnabled(true);
        FView->SwitchAutoDrawing->setChecked(true);
        QTest::mouseClick(FView->BtnDrawOpenSCAD, Qt::LeftButton);
        auto* viewer = dynamic_cast<TRecordingOpenSCADViewer*>(
            &FManager->Controllers(FManager->Search(TOpenSCADViewer::ClassName)));
        QVERIFY(viewer);
        viewer->SetViewport({S("1,2,3"), S("10,20,30"), S("500")});
        const int draws = viewer->Draws();
        ClickRowButton(1, "BtnDetailLine");
        QCOMPARE(viewer->Viewport().Translate, QString());
        QVERIFY(viewer->Draws() > draws);
        QCOMPARE(viewer->Drawn()->Field(S("CD_COMPONENT")).AsString(), S("SUB"));
        QVERIFY(FEditor->ItemStack()[0].Viewport);
        QCOMPARE(FEditor->ItemStack()[0].Viewport->Rotate, S("10,20,30"));
        QVERIFY(!viewer->Calls.contains(S("SendResetViewCommand")));
        QTRY_VERIFY(viewer->Calls.contains(S("SendResetViewCommand")));

        QTest::mouseClick(FView->BtnReturn, Qt::LeftButton);
        QCOMPARE(viewer->Viewport().Translate, S("1,2,3"));
        QCOMPARE(viewer->Viewport().Rotate, S("10,20,30"));
        QCOMPARE(viewer->Viewport().Distance, S("500"));
        QCOMPARE(viewer->Drawn()->Field(S("CD_COMPONENT")).AsString(), S("TOP"));
    }

private:
    void Row(const char* AParent, int ANumber, const char* AComponent, const QVariantMap& AValues = {}) {
        QVariantMap row{{S("CD_PARENT"), S(AParent)},
                        {S("NM_COMPONENT"), ANumber},
                        {S("FORMULA_CD_COMPONENT"), u'"' + S(AComponent) + u'"'},
                        {S("FORMULA_QTY_QUANTITY"), S("1")}};
        row.insert(AValues);
        FDB->Add(S("CONFIGURATIONS"), row);
    }
    void ShowItem(const char* ACode) {
        const auto item = TItemsModel(FDB->DB(), TDisplayFormats(), true).GetCurrent(S(ACode));
        QVERIFY(FEditor->ShowConfiguration(*item));
    }
    TConfigurationsTreeModel& Tree() const { return FEditor->TreeModel(); }
    static QString Code(const TConfigMemberOrm& AMember) {
        return AMember.Field(S("CD_COMPONENT")).AsString();
    }
    QStringList ShownCodes() const {
        QStringList codes;
        for (int row = 0; row < Tree().rowCount(); ++row)
            codes << Code(*Tree().Member(Tree().index(row, 0)));
        return codes;
    }
    QStringList StoredCodes(const char* AParent) {
        return FDB->Column(S("SELECT REPLACE(FORMULA_CD_COMPONENT, '\"', '') FROM CONFIGURATIONS "
                             "WHERE CD_PARENT = :P ORDER BY NM_COMPONENT"),
                           {{S("P"), S(AParent)}});
    }
    QString Stored(const char* AColumn, int ANumber) {
        return FDB->Value(S("SELECT %1 FROM CONFIGURATIONS WHERE CD_PARENT = 'TOP' AND NM_COMPONENT = :N")
                              .arg(QLatin1String(AColumn)),
                          {{S("N"), ANumber}});
    }
    QString StoredQuantity(int ANumber) { return Stored("FORMULA_QTY_QUANTITY", ANumber); }
    void ClickRowButton(int ARow, const char* AButton) {
        QWidget* buttons =
            FView->TreeViewDeploy->indexWidget(Tree().index(ARow, TConfigurationsTreeModel::colButtons));
        QVERIFY(buttons);
        QTest::mouseClick(buttons->findChild<QToolButton*>(S(AButton)), Qt::LeftButton);
    }
    void DoubleClickRow(int ARow) {
        QTreeView* tree = FView->TreeViewDeploy;
        const QModelIndex index = Tree().index(ARow, 0);
        tree->scrollTo(index);
        const QPoint point = tree->visualRect(index).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, point);
    }
    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<ItemsDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    TConfigurationsController* FEditor = nullptr;
    TConfigurationsView* FView = nullptr;
};

QTEST_MAIN(ConfigurationCommandsTest)
#include "ConfigurationCommandsTest.moc"
