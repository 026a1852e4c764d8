// The parts of the configuration editor's window, each over a bare window of the editor
// without the editor's screen: the deploy tree, the member form, the header, the bill of
// materials, the texts, the row commands and the ways to other items.
#include "ConfigurationBOMPanel.h"
#include "ConfigurationDeployTree.h"
#include "ConfigurationDrawingPanel.h"
#include "ConfigurationItemHeader.h"
#include "ConfigurationItemNavigation.h"
#include "ConfigurationMemberEdit.h"
#include "ConfigurationMemberForm.h"
#include "ConfigurationNewRows.h"
#include "ConfigurationPropertyMenu.h"
#include "ConfigurationRowCommands.h"
#include "ConfigurationsHost.h"
#include "ConfigurationsTreeModel.h"
#include "ConfigurationsWindowTexts.h"
#include "ConfiguredItem.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.Setup.h"
#include "IntlConfigurations.h"
#include "ItemsDatabase.h"
#include "MastersScreens.h"
#include "ModelItems.h"
#include "ModelPropertyTypes.h"
#include "ORMPropertyType.h"
#include "TestDialogs.h"
#include "TestServices.h"
#include "ViewConfigurations.h"

#include <QAction>
#include <QCheckBox>
#include <QDataWidgetMapper>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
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

// A screen that only holds the editor's window.
class TBareScreen : public TViewController {
public:
    using TViewController::TViewController;
    void Open() {
        CreateModuleMng(TAppModule::amProductConfigurator, TAppGroup::agInvoicing);
        AttachView(new TConfigurationsView);
        View()->SetFormMode(TMode::fmView);
    }
};

// The parts wired as the editor wires them, the texts in the setup's language; the
// drawing is counted.
struct TParts {
    explicit TParts(TSetup& ASetup) : Screen(ASetup) {
        Screen.Open();
        Texts.Apply();
        Tree.Attach([this](const QString& AButton, const QModelIndex& ARow) {
            Pressed << AButton + u' ' + QString::number(ARow.row());
        });
        Form.Attach();
        Header.Attach();
        BOM.Attach();
        Rows.Attach();
        Navigation.Attach();
        Panel.Attach();
        Menu.Attach();
    }
    // The mapper lets go of the member dataset while the dataset is still whole.
    ~TParts() {
        delete View().MapperConfig;
        View().MapperConfig = nullptr;
    }
    TConfigurationsView& View() const { return *Host.View(); }

    TBareScreen Screen;
    int Drawings = 0;
    QStringList Pressed;
    TConfigurationsHost Host{Screen, [this] { ++Drawings; },
                             [this](std::unique_ptr<TItemOrm> AItem) { Navigation.Take(std::move(AItem)); }};
    TConfiguredItem Item{*Screen.Setup().DBController(), Screen.Setup().DisplayFormats()};
    TConfigurationsTreeModel Model;
    TConfigurationMemberEdit Edit{Item, Model, Screen.Setup().DisplayFormats()};
    TConfigurationBOMPanel BOM{Host, Item};
    TConfigurationsWindowTexts Texts{Host, Model, BOM};
    TConfigurationItemHeader Header{Host, Item, Screen.Setup().DisplayFormats()};
    TConfigurationDeployTree Tree{Host, Model};
    TConfigurationMemberForm Form{Host, Item, Edit, Tree};
    TConfigurationNewRows NewRows{Item, *Screen.Setup().DBController(), Screen.Setup().DisplayFormats()};
    TConfigurationRowCommands Rows{Host, Item, Edit, NewRows, Tree, Form};
    TConfigurationItemNavigation Navigation{Host, Item, Edit, Tree, Form, Header, BOM};
    TConfigurationDrawingPanel Panel{Host, Item, Edit, Form, Navigation};
    int ShownAgain = 0;
    TConfigurationPropertyMenu Menu{Host, Item, Navigation, Form, [this](TItemOrm& AItem) {
                                        ++ShownAgain;
                                        Navigation.Take(AItem.Clone());
                                    }};
};

} // namespace

class ConfigurationEditorPartsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        FSystem = CreateSystemDatabase();
    }

    // TOP: BOARD, SUB (LEG), BAD (a failing formula).
    void init() {
        FDB = std::make_unique<ItemsDatabase>();
        for (const char* code : {"TOP", "SUB", "LEG", "BOARD", "BAD"})
            FDB->AddItem(QLatin1String(code));
        Row("TOP", 0, "BOARD", {{S("FORMULA_PRICE"), S("2.5")}});
        Row("TOP", 1, "SUB");
        Row("TOP", 2, "BAD", {{S("FORMULA_DIM_X"), S("1 +")}});
        Row("SUB", 0, "LEG");
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        FParts = std::make_unique<TParts>(*FSetup);
    }

    void cleanup() {
        FParts.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    void theTreeCarriesRowButtonsAndTogglesInViewModeOnly() {
        TConfigurationDeployTree& tree = FParts->Tree;
        Take("TOP");
        QCOMPARE(FParts->Model.rowCount(), 3);
        QCOMPARE(tree.SelectedRow(), FParts->Model.index(0, 0));
        QVERIFY(tree.SelectedIsFirstLevel());
        const QModelIndex sub = FParts->Model.index(1, 0);
        QWidget* buttons = FParts->View().TreeViewDeploy->indexWidget(
            sub.siblingAtColumn(TConfigurationsTreeModel::colButtons));
        QVERIFY(buttons);
        QVERIFY(!FParts->View().TreeViewDeploy->indexWidget(
            FParts->Model.index(0, TConfigurationsTreeModel::colButtons, sub)));
        // A row's button selects its row before its command runs.
        QTest::mouseClick(buttons->findChild<QToolButton*>(S("BtnCloneLine")), Qt::LeftButton);
        QCOMPARE(FParts->Pressed, QStringList{"BtnCloneLine 1"});
        QCOMPARE(tree.SelectedRow(), sub);
        tree.Select(FParts->Model.index(0, 0, sub));
        QVERIFY(!tree.SelectedIsFirstLevel());

        QTest::mouseClick(FParts->View().ImageComponents, Qt::LeftButton);
        QVERIFY(tree.Expanded());
        QVERIFY(FParts->View().TreeViewDeploy->isExpanded(sub));
        FParts->View().SetFormMode(TMode::fmEdit);
        tree.ToggleAll();
        QVERIFY(tree.Expanded());
        FParts->View().SetFormMode(TMode::fmView);
        QTest::mouseClick(FParts->View().ImageColapseAll, Qt::LeftButton);
        QVERIFY(!FParts->View().TreeViewDeploy->isExpanded(sub));
        QVERIFY(!tree.Refresh(nullptr));
        QVERIFY(!tree.SelectedRow().isValid());
    }

    // The form follows the selection; an edit works on a copy that Enter evaluates in the
    // row's place and a drop forgets; a formula that cannot run is refused on its edit.
    void theFormShowsTheSelectedMemberAndEditsACopy() {
        Take("TOP");
        TConfigurationsView& v = FParts->View();
        QCOMPARE(v.EditFORMULA_CD_COMPONENT->text(), S("\"BOARD\""));
        QCOMPARE(v.LabelPRICE->text(), S("2.5"));
        FParts->Tree.Select(FParts->Model.index(1, 0));
        QCOMPARE(v.EditFORMULA_CD_COMPONENT->text(), S("\"SUB\""));
        QCOMPARE(FParts->Edit.Shown()->TagFloat, 1.0);
        QCOMPARE(FParts->Model.Member(FParts->Model.index(0, 0))->TagFloat, 0.0);

        QVERIFY(FParts->Form.Begin());
        QCOMPARE(v.Mode(), TMode::fmEdit);
        TConfigMemberOrm* shown = FParts->Edit.Shown();
        v.EditFORMULA_QTY_QUANTITY->setText(S("2 * 3"));
        QVERIFY(FParts->Form.Enter(v.EditFORMULA_QTY_QUANTITY));
        QVERIFY(FParts->Edit.Shown() != shown);
        QCOMPARE(FParts->Model.index(1, 0).data().toString(), S("6 - SUB - Item SUB"));
        QVERIFY(!FParts->Form.Enter(v.EditCD_MNF_STATION));
        v.EditFORMULA_DIM_X_1->setText(S("1 +"));
        FParts->Form.Submit();
        TTestMessages messages;
        QVERIFY(FParts->Form.RefuseInvalidFormula());
        QCOMPARE(messages->Asked().size(), size_t(1));
        QVERIFY2(messages->Asked()[0].Text.contains(S("DIM_X = 1 +")), qPrintable(messages->Asked()[0].Text));
        QCOMPARE(v.focusWidget(), v.EditFORMULA_DIM_X_1);

        FParts->Form.Drop();
        QCOMPARE(v.Mode(), TMode::fmView);
        QVERIFY(!FParts->Edit.Edited());
        QCOMPARE(v.EditFORMULA_DIM_X_1->text(), QString());
        QCOMPARE(FParts->Drawings, 0);
        // The selection drawn when auto drawing is on.
        v.SwitchAutoDrawing->setChecked(true);
        FParts->Tree.Select(FParts->Model.index(0, 0));
        QCOMPARE(FParts->Drawings, 1);
    }

    void theHeaderShowsTheItemAndItsFormulaDialog() {
        FDB->Exec(S("UPDATE ITEMS SET FORMULA_CALC_PRICE = 'SUM_PRICES * 2' WHERE CD_ITEM = 'TOP'"));
        Take("TOP");
        TConfigurationsView& v = FParts->View();
        QCOMPARE(v.LabelCD_ITEM->text(), S("TOP"));
        QCOMPARE(v.EditFORMULA_CALC_PRICE->text(), S("SUM_PRICES * 2"));
        // BAD is in error: the total built on the rows' sums says so.
        QVERIFY2(v.LabelCALC_PRICE->text().endsWith(S("(incomplete)")),
                 qPrintable(v.LabelCALC_PRICE->text()));
        QVERIFY(!v.LabelCALC_PRICE->toolTip().isEmpty());
        QVERIFY(v.LabelCALC_COST->toolTip().isEmpty());

        TTestDialogs dialogs;
        dialogs->AnswerText(S("2 * 3"));
        FParts->Header.EditFormula(true);
        QCOMPARE(dialogs->Asked, QStringList{TIntlConfigurations::FormulaPriceItem});
        QCOMPARE(v.EditFORMULA_CALC_PRICE->text(), S("2 * 3"));
        QCOMPARE(v.LabelCALC_PRICE->text().toDouble(), 6.0);
        QTest::mouseClick(v.BtnApplyPRICE, Qt::LeftButton);
        QCOMPARE(v.LabelPRICE_Value->text().toDouble(), 6.0);

        FParts->Item.Release();
        FParts->Header.Show();
        QVERIFY(v.LabelCD_ITEM->text().isEmpty());
        QVERIFY(v.EditFORMULA_CALC_PRICE->text().isEmpty());
    }

    void theBillOfMaterialsPanelListsAndKeepsItsCaptions() {
        QTreeWidget* list = FParts->View().TreeViewBOM;
        FParts->BOM.CaptionEmpty();
        QCOMPARE(list->columnCount(), 8);
        QCOMPARE(list->headerItem()->text(0), S("Quantity"));
        Take("TOP");
        QTest::mouseClick(FParts->View().BtnBOM, Qt::LeftButton);
        QStringList codes;
        for (const TBOMLine& line : FParts->BOM.BOM().Lines)
            codes << line.Code;
        QCOMPARE(codes, (QStringList{"BOARD", "LEG", "BAD"}));
        QCOMPARE(list->topLevelItemCount(), 4);
        QCOMPARE(list->topLevelItem(3)->text(6), S("Total"));
        FParts->BOM.Clear();
        QCOMPARE(list->topLevelItemCount(), 0);
        QVERIFY(FParts->BOM.BOM().Lines.empty());
        QCOMPARE(list->headerItem()->text(0), S("Quantity"));
    }

    void theWindowTextsFollowTheLanguageAndTheSynonyms() {
        FDB->Add(S("SYNONYMS"), {{S("FIELD_NAME"), S("QTY_QUANTITY")},
                                 {S("SYNONYM_NAME"), S("units")},
                                 {S("SYNONYM_TWO"), S("u")}});
        FSetup->SetLanguage(TLanguageLocation::es_ES);
        FParts->Texts.Apply();
        TConfigurationsView& v = FParts->View();
        QCOMPARE(v.TabControlDeploy->tabText(0), S("Despiece"));
        QCOMPARE(v.TreeViewBOM->headerItem()->text(0), S("Cantidad"));
        QCOMPARE(v.RadioButtonNone_1->text(), S("Ninguno"));
        QCOMPARE(v.Control<QLabel>(S("LabelBQTY_QUANTITY"))->text(), S("(UNITS/U)"));
        QCOMPARE(v.Control<QLabel>(S("LabelDIM_BX_2"))->text(), S("(DIM_X)"));
        QVERIFY(FParts->Model.headerData(TConfigurationsTreeModel::colDimX, Qt::Horizontal)
                    .toString()
                    .endsWith(u'X'));
        FParts->Texts.FillScriptHelpLists();
        QCOMPARE(v.ListBoxVariablesFINAL->count(), v.ListBoxVariablesINITIAL->count() + 14);
        QVERIFY(v.ListBoxVariablesINITIAL->item(0)->text().endsWith(S("(Actualizable)")));
        FSetup->SetLanguage(TLanguageLocation::en_GB);
        FParts->Texts.Apply();
        QCOMPARE(v.TabControlDeploy->tabText(0), S("Desploy"));
    }

    // Every command on the first-level rows stores them at once, in the tree's order; a
    // move past the ends and an insertion while editing are refused with a status text.
    void theRowCommandsStoreEachChangeInTheTreesOrder() {
        const TTestMessages messages;
        Take("TOP");
        TConfigurationsView& v = FParts->View();
        TConfigurationRowCommands& rows = FParts->Rows;
        QTest::mouseClick(v.BtnMoveDownDeploy, Qt::LeftButton);
        QCOMPARE(StoredOrder("TOP"), (QStringList{"SUB", "BOARD", "BAD"}));
        QCOMPARE(FParts->Tree.SelectedRow(), FParts->Model.index(1, 0));
        FParts->Tree.Select(FParts->Model.index(0, 0));
        QTest::mouseClick(v.BtnMoveUpDeploy, Qt::LeftButton);
        QCOMPARE(v.StatusText(), TIntlConfigurations::TextItemIsAtTheTop);
        QCOMPARE(StoredOrder("TOP"), (QStringList{"SUB", "BOARD", "BAD"}));

        // BOARD copied and pasted, then cloned: members of their own, stored last.
        FParts->Tree.Select(FParts->Model.index(1, 0));
        rows.Copy();
        rows.Paste();
        QCOMPARE(FParts->Tree.SelectedRow(), FParts->Model.index(3, 0));
        rows.Clone();
        QCOMPARE(StoredOrder("TOP"), (QStringList{"SUB", "BOARD", "BAD", "BOARD", "BOARD"}));
        QCOMPARE(FParts->Model.rowCount(), 5);
        QVERIFY(FParts->Model.Member(FParts->Model.index(3, 0)) != FParts->NewRows.Kept());

        // The row's deletion runs once the click has been handled.
        FParts->Tree.Select(FParts->Model.index(0, 0));
        rows.Delete();
        QCOMPARE(FParts->Model.rowCount(), 5);
        QTRY_COMPARE(FParts->Model.rowCount(), 4);
        QCOMPARE(StoredOrder("TOP"), (QStringList{"BOARD", "BAD", "BOARD", "BOARD"}));
        QCOMPARE(FParts->Edit.Shown(), FParts->Model.Member(FParts->Model.index(0, 0)));

        // An edit saved takes the member's place and is stored; nothing is inserted meanwhile.
        rows.Modify();
        QCOMPARE(v.Mode(), TMode::fmEdit);
        rows.Insert(*TItemsModel(FDB->DB(), TDisplayFormats(), true).GetCurrent(S("LEG")));
        QCOMPARE(v.StatusText(), TIntlConfigurations::TextYouMustFirstAcceptOrCancel);
        QVERIFY(!rows.SaveChanges());
        v.EditFORMULA_QTY_QUANTITY->setText(S("4"));
        rows.Save();
        QCOMPARE(v.Mode(), TMode::fmView);
        QCOMPARE(FDB->Value(S("SELECT FORMULA_QTY_QUANTITY FROM CONFIGURATIONS WHERE CD_PARENT = 'TOP' "
                              "AND NM_COMPONENT = 0")),
                 S("4"));
        QCOMPARE(StoredOrder("TOP"), (QStringList{"BOARD", "BAD", "BOARD", "BOARD"}));
        rows.Insert(*TItemsModel(FDB->DB(), TDisplayFormats(), true).GetCurrent(S("LEG")));
        QCOMPARE(StoredOrder("TOP"), (QStringList{"BOARD", "BAD", "BOARD", "BOARD", "LEG"}));
        QVERIFY(messages->Asked().empty());
    }

    // Rows another window stored meanwhile: No shows them, Cancel keeps this tree unstored.
    void theRowCommandsAskBeforeStoringOverAnotherWindowsRows() {
        Take("TOP");
        FDB->Exec(S("DELETE FROM CONFIGURATIONS WHERE CD_PARENT = 'TOP' AND NM_COMPONENT = 2"));
        TTestMessages messages;
        messages->Answer(TModalResult::mrCancel);
        QVERIFY(!FParts->Rows.SaveChanges());
        QCOMPARE(messages->Asked().size(), size_t(1));
        QCOMPARE(messages->Asked()[0].Text, TIntlConfigurations::TextRowsChangedMeanwhile);
        QCOMPARE(FParts->Model.rowCount(), 3);
        QCOMPARE(StoredOrder("TOP"), (QStringList{"BOARD", "SUB"}));
        messages->Answer(TModalResult::mrNo);
        QVERIFY(!FParts->Rows.SaveChanges());
        QCOMPARE(FParts->Model.rowCount(), 2);
        QCOMPARE(FParts->Item.Code(), S("TOP"));
        QVERIFY(FParts->Rows.SaveChanges());
        QCOMPARE(messages->Asked().size(), size_t(2));
    }

    // Into a component's configuration and back along the stack; the whole configuration
    // deleted once confirmed.
    void theNavigationGoesIntoAComponentAndBack() {
        Take("TOP");
        TConfigurationsView& v = FParts->View();
        TConfigurationItemNavigation& navigation = FParts->Navigation;
        navigation.Detail();
        QCOMPARE(v.StatusText(), TIntlConfigurations::TextThereIsNotConfiguaration);
        FParts->Tree.Select(FParts->Model.index(1, 0));
        navigation.Detail();
        QCOMPARE(FParts->Item.Code(), S("SUB"));
        QCOMPARE(navigation.Stack().size(), 1);
        QCOMPARE(navigation.Stack()[0].ItemCode, S("TOP"));
        QCOMPARE(v.TreeViewPrevious->topLevelItemCount(), 1);
        QCOMPARE(FParts->Model.rowCount(), 1);

        QTest::mouseClick(v.BtnReturn, Qt::LeftButton);
        QCOMPARE(FParts->Item.Code(), S("TOP"));
        QVERIFY(navigation.Stack().isEmpty());
        QCOMPARE(v.TreeViewPrevious->topLevelItemCount(), 0);
        QCOMPARE(FParts->Model.rowCount(), 3);

        TTestMessages messages;
        messages->Answer(TModalResult::mrCancel);
        QVERIFY(!navigation.DeleteConfiguration());
        QCOMPARE(Stored("TOP"), 3);
        messages->Answer(TModalResult::mrOk);
        QVERIFY(navigation.DeleteConfiguration());
        QCOMPARE(Stored("TOP"), 0);
        QCOMPARE(Stored("SUB"), 1);
    }

    // Without a registered viewer nothing is drawn and the viewer's buttons stay disabled;
    // the placements of the other drawings act on the edited copy only.
    void theDrawingPanelWithoutAViewer() {
        TConfigurationsView& v = FParts->View();
        QVERIFY(!v.BtnDrawOpenSCAD->isEnabled());
        QVERIFY(!v.BtnRaiseOpacity->isEnabled());
        QVERIFY(!v.SwitchAutoDrawing->isEnabled());
        QVERIFY(!v.SwitchAutoDrawing->isChecked());
        Take("TOP");
        FParts->Panel.Draw();
        QVERIFY(!FParts->Panel.OpenSCAD().Viewer());
        QCOMPARE(FParts->Panel.Opacity(), 100);

        FDB->Exec(S(
            "UPDATE CONFIGURATIONS SET FORMULA_POS_X_1 = '10' WHERE CD_PARENT = 'TOP' AND NM_COMPONENT = 0"));
        Take("TOP");
        FParts->Panel.Command(S("ImageCloneSecondFromMain"));
        QVERIFY(FParts->Edit.Shown()->Field(S("FORMULA_POS_X_2")).IsNull());
        QVERIFY(FParts->Form.Begin());
        FParts->Panel.Command(S("ImageCloneSecondFromMain"));
        TConfigMemberOrm& edited = *FParts->Edit.Edited();
        QCOMPARE(edited.Field(S("USE_DRAWING_2")).AsString(), S("Y"));
        QCOMPARE(edited.Field(S("FORMULA_POS_X_2")).AsString(), S("10"));
        FParts->Panel.Command(S("ImageCleanSecondInfo"));
        QCOMPARE(edited.Field(S("USE_DRAWING_2")).AsString(), S("N"));
        QVERIFY(edited.Field(S("FORMULA_POS_X_2")).IsNull());
        auto* bar = v.Control<QSlider>(S("TrackBarAlpha_1"));
        bar->setValue(40);
        QCOMPARE(edited.Field(S("OPACITY_1")).AsInteger(), 40);
        QCOMPARE(edited.Field(S("USE_OPAC_1")).AsString(), S("Y"));
        bar->setValue(0);
        QCOMPARE(edited.Field(S("USE_OPAC_1")).AsString(), S("N"));
        FParts->Form.Drop();

        v.ExpanderDraw->setChecked(true);
        QVERIFY(v.PanelOptionsDraw->isVisibleTo(&v));
        v.ExpanderDraw->setChecked(false);
        QVERIFY(!v.PanelOptionsDraw->isVisibleTo(&v));
    }

    // The header's menu: a property type's value is stored once and the item shown again;
    // entries whose screens this program lacks, and inheriting without a containing item,
    // stay disabled.
    void thePropertyMenuAddsAValueAndShowsTheItemAgain() {
        Take("TOP");
        QMenu* menu = FParts->View().PopupMenuItem;
        emit menu->aboutToShow();
        for (QAction* action : menu->actions())
            QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));

        FDB->AddProperty(S("VARNISHED"), S("B"), 1);
        const std::unique_ptr<TPropertyTypeOrm> found =
            TPropertyTypesModel(FDB->DB(), TDisplayFormats(), false).Find(S("VARNISHED"));
        QVERIFY(found);
        const TPropertyTypeOrm& type = *found;
        FParts->Menu.SetItemProperty(type);
        QCOMPARE(FParts->ShownAgain, 1);
        QCOMPARE(FDB->Value(S("SELECT PROPERTY_VALUE FROM ITEM_PROPERTIES WHERE CD_ITEM = 'TOP'")), S("N"));
        QCOMPARE(FParts->Item.Item()->Field(S("VARNISHED")).AsString(), S("N"));
        QCOMPARE(FParts->Model.rowCount(), 3);
        FParts->Menu.SetItemProperty(type);
        QCOMPARE(FParts->ShownAgain, 1);
        QCOMPARE(FParts->View().StatusText(), TIntlConfigurations::TextThePropertyExistsPreviously);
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
    void Take(const char* ACode) {
        FParts->Navigation.Take(TItemsModel(FDB->DB(), TDisplayFormats(), true).GetCurrent(S(ACode)));
    }
    QStringList StoredOrder(const char* AParent) {
        QStringList codes = FDB->Column(
            S("SELECT FORMULA_CD_COMPONENT FROM CONFIGURATIONS WHERE CD_PARENT = '%1' ORDER BY NM_COMPONENT")
                .arg(S(AParent)));
        codes.replaceInStrings(S("\""), QString());
        return codes;
    }
    qint64 Stored(const char* AParent) {
        return FDB->Count(S("SELECT COUNT(*) FROM CONFIGURATIONS WHERE CD_PARENT = '%1'").arg(S(AParent)));
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<ItemsDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TParts> FParts;
};

QTEST_MAIN(ConfigurationEditorPartsTest)
#include "ConfigurationEditorPartsTest.moc"
