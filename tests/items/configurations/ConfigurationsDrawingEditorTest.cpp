// The configuration editor's drawing panel and item property menu, driven by clicks, with
// a recording 3D viewer in place of OpenSCAD.
#include "ControllerConfigurationsDrawing.h"
#include "ControllerListMissingProperties.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "IntlConfigurations.h"
#include "ItemsControllers.h"
#include "ItemsDatabase.h"
#include "MastersScreens.h"
#include "ModelItems.h"
#include "ModelParamsMnf.h"
#include "ORMPropertyType.h"
#include "RecordingOpenSCADViewer.h"
#include "ViewConfigurations.h"
#include "ViewListMissingProperties.h"

#include <QAbstractSlider>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

QString S(const char* text) {
    return QString::fromUtf8(text);
}

// The editor with the row commands the tests need: Modify edits the selected
// first-level row, Cancel drops the edit.
class TTestDrawingController : public TConfigurationsDrawingController {
public:
    using TConfigurationsDrawingController::PushItemStack;
    using TConfigurationsDrawingController::TConfigurationsDrawingController;

protected:
    void OnClick_Modify() override { BeginEdit(); }
    void OnClick_Cancel() override { DropEdit(); }
};

} // namespace

class ConfigurationsDrawingEditorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepareTestEnvironment();
        TFormCustomView::SetAnimationTimeScale(0);
        RegisterItemsControllers();
        TControllerClass::Register<TTestDrawingController>(S("TTestDrawingController"));
        FSystem = CreateSystemDatabase();
    }

    // TABLE: LEG (no colour, price or cost formula) with PLANK below it, and TOP.
    void init() {
        FDB = std::make_unique<ItemsDatabase>();
        FDB->AddItem(S("TABLE"), {{S("CD_COLOR"), S("WHT")}});
        FDB->AddItem(S("LEG"), {{S("CD_COLOR"), S("WHT")}});
        FDB->AddPrice(S("DEF"), S("LEG"), S("12.5"));
        FDB->AddItem(S("PLANK"), {{S("CD_COLOR"), S("WHT")}});
        FDB->AddItem(S("TOP"), {{S("CD_COLOR"), S("WHT")}});
        Row("TABLE", 0, "LEG", {{S("FORMULA_POS_X_1"), S("DIM_X/2")}, {S("FORMULA_ROT_X_2"), S("90")}});
        Row("TABLE", 1, "TOP", {{S("FORMULA_CD_COLOR"), S("\"BLK\"")}});
        Row("LEG", 0, "PLANK", {});
        FDB->AddProperty(S("VARNISHED"), S("B"), 1);
        FSetup = AdminSetup(*FSystem, FDB->OpenController());
        FManager = std::make_unique<TControllersManager>();
    }

    void cleanup() {
        if (FView && FView->Mode() == TMode::fmEdit) QTest::mouseClick(FView->BtnCancel, Qt::LeftButton);
        FView = nullptr;
        FManager.reset();
        FlushDeletes();
        FSetup.reset();
        FDB.reset();
    }

    // Runs first, before any viewer is registered in this program.
    void withoutAViewerTheDrawingButtonsAreDisabledAndNothingIsDrawn() {
        OpenEditor();
        QVERIFY(!TOpenSCADViewerLink::Available());
        for (const char* name : {"BtnDrawOpenSCAD", "BtnDeclineOpacity", "BtnRaiseOpacity", "BtnExplodedView",
                                 "BtnDetailedView", "BtnWindowSize", "BtnResetView"})
            QVERIFY2(!FView->Control<QWidget>(S(name))->isEnabled(), name);
        QVERIFY(!FView->SwitchAutoDrawing->isChecked());
        QVERIFY(!FView->SwitchAutoDrawing->isEnabled());
        const int open = FManager->Count();
        FView->BtnDrawOpenSCAD->click();
        QCOMPARE(FManager->Count(), open);
        QVERIFY(!FEditor->OpenSCAD().Viewer());
    }

    void theViewerGetsTheItemsTreeWithTheSelectedPartPaintedAndTheTabsDrawing() {
        TRecordingOpenSCADViewer::Register();
        SaveParameters("Y", "BLK");
        OpenEditor();
        QVERIFY(FView->BtnDrawOpenSCAD->isEnabled());
        FView->TreeViewDeploy->setCurrentIndex(FView->TreeViewDeploy->model()->index(1, 0));
        QTest::mouseClick(FView->BtnDrawOpenSCAD, Qt::LeftButton);
        auto* viewer = dynamic_cast<TRecordingOpenSCADViewer*>(FEditor->OpenSCAD().Viewer());
        QVERIFY(viewer);
        QCOMPARE(viewer->Calls, (QStringList{"SetForceNewOpenSCAD N", "OptionsConfigTop", "ShowDraw"}));
        const TComponentOrm& root = *viewer->Drawn();
        QCOMPARE(root.Field(S("CD_COMPONENT")).AsString(), S("TABLE"));
        QCOMPARE(PieceColours(root), (QStringList{"LEG:WHT", "PLANK:WHT", "TOP:BLK"}));
        QCOMPARE(root.Composition().at(0)->Field(S("PRICE")).AsFixed(), TFixed::Parse(u"12.5"));

        // The leg selected: it and the plank below it are painted; the second tab draws drawing 2.
        FView->TreeViewDeploy->setCurrentIndex(FView->TreeViewDeploy->model()->index(0, 0));
        FView->TabControlDrawings->setCurrentIndex(1);
        viewer->Calls.clear();
        QTest::mouseClick(FView->BtnDrawOpenSCAD, Qt::LeftButton);
        QCOMPARE(viewer->Calls.first(), S("SetWhichDrawing 2"));
        QCOMPARE(PieceColours(*viewer->Drawn()), (QStringList{"LEG:BLK", "PLANK:BLK", "TOP:BLK"}));

        // Opacity buttons step the viewer's opacity and show it.
        QTest::mouseClick(FView->BtnDeclineOpacity, Qt::LeftButton);
        QCOMPARE(viewer->Opacity(), 90);
        QCOMPARE(FView->LabelAlpha->text(), S("90%"));
        QCOMPARE(FEditor->DrawingOpacity(), 90);
        const int draws = viewer->Draws();
        QTest::mouseClick(FView->BtnExplodedView, Qt::LeftButton);
        QVERIFY(viewer->ExpandParts());
        QCOMPARE(viewer->Draws(), draws + 1);
    }

    void withSelectionPaintingOffNothingIsRepainted() {
        TRecordingOpenSCADViewer::Register();
        SaveParameters("N", "BLK");
        OpenEditor();
        FView->TreeViewDeploy->setCurrentIndex(FView->TreeViewDeploy->model()->index(0, 0));
        QTest::mouseClick(FView->BtnDrawOpenSCAD, Qt::LeftButton);
        auto* viewer = dynamic_cast<TRecordingOpenSCADViewer*>(FEditor->OpenSCAD().Viewer());
        QVERIFY(viewer);
        QCOMPARE(PieceColours(*viewer->Drawn()), (QStringList{"LEG:WHT", "PLANK:WHT", "TOP:BLK"}));
    }

    void theSecondAndThirdDrawingsAreCopiedClearedAndTheirOpacityFlagsFollowTheBars() {
        OpenEditor();
        FView->TreeViewDeploy->setCurrentIndex(FView->TreeViewDeploy->model()->index(0, 0));
        // Outside edit mode nothing changes.
        FView->Control<QAbstractButton>(S("ImageCloneSecondFromMain"))->click();
        QCOMPARE(FEditor->ShowComponent()->Field(S("USE_DRAWING_2")).AsString(), QString());
        QTest::mouseClick(FView->BtnModify, Qt::LeftButton);
        QCOMPARE(FView->Mode(), TMode::fmEdit);
        TConfigMemberOrm& edited = *FEditor->EditComponent();

        FView->Control<QAbstractButton>(S("ImageCloneSecondFromMain"))->click();
        QCOMPARE(edited.Field(S("USE_DRAWING_2")).AsString(), S("Y"));
        QCOMPARE(edited.Field(S("FORMULA_POS_X_2")).AsString(), S("DIM_X/2"));
        QCOMPARE(edited.Field(S("FORMULA_ROT_X_2")).AsString(), S("90"));
        QCOMPARE(FView->Control<QLineEdit>(S("EditFORMULA_POS_X_2"))->text(), S("DIM_X/2"));

        FView->Control<QAbstractButton>(S("ImageCleanThirdInfo"))->click();
        QCOMPARE(edited.Field(S("USE_DRAWING_3")).AsString(), S("N"));
        QVERIFY(edited.Field(S("FORMULA_POS_X_3")).IsNull());

        auto* bar = FView->Control<QAbstractSlider>(S("TrackBarAlpha_2"));
        bar->setValue(0);
        QCOMPARE(edited.Field(S("OPACITY_2")).AsInteger(), 0);
        QCOMPARE(edited.Field(S("USE_OPAC_2")).AsString(), S("N"));
        bar->setValue(40);
        QCOMPARE(edited.Field(S("USE_OPAC_2")).AsString(), S("Y"));
    }

    void theHeaderMenuAddsPropertiesInViewModeOnly() {
        OpenEditor();
        QMenu* menu = FView->PopupMenuItem;
        emit menu->aboutToShow();
        QVERIFY(Action("MenuItemAddProperty")->isEnabled());
        QVERIFY(Action("MenuItemAddPropertiesGroup")->isEnabled());
        // The item screen is registered, so its entry is usable.
        QVERIFY(Action("MenuItemLocateItem")->isEnabled());
        // An item opened directly has no containing item.
        QVERIFY(!Action("MenuItemInheritProperties")->isEnabled());

        TPropertyTypeOrm type{TDisplayFormats()};
        type.New();
        for (const auto& [field, value] : {std::pair{"CD_PROPERTY_TYPE", "VARNISHED"},
                                           {"DS_PROPERTY_TYPE", "Varnished"},
                                           {"DATA_TYPE", "B"},
                                           {"ALLOW_NULL", "Y"},
                                           {"MAX_LENGTH", "1"},
                                           {"WITH_SIGN", "N"}})
            type.Field(S(field)).SetAsString(S(value));
        type.Post();
        FEditor->SetItemProperty(type);
        QCOMPARE(FDB->Value(S("SELECT PROPERTY_VALUE FROM ITEM_PROPERTIES WHERE CD_ITEM = 'TABLE'")), S("N"));
        QCOMPARE(FEditor->Item()->Field(S("VARNISHED")).AsString(), S("N"));
        FEditor->SetItemProperty(type);
        QCOMPARE(FView->StatusText(), TIntlConfigurations::TextThePropertyExistsPreviously);

        QTest::mouseClick(FView->BtnModify, Qt::LeftButton);
        emit menu->aboutToShow();
        for (QAction* action : menu->actions())
            QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
    }

    // LEG shown after descending from TABLE: the inherit entry lists TABLE's properties
    // that LEG lacks, with TABLE's values, and copies the chosen one.
    void inheritingCopiesTheContainingItemsValueOnceAndOnlyInViewMode() {
        ShowLegBelowTable();
        QMenu* menu = FView->PopupMenuItem;
        emit menu->aboutToShow();
        QAction* inherit = Action("MenuItemInheritProperties");
        QVERIFY(inherit->isEnabled());

        // While a row is edited the entry asks to finish first and opens nothing.
        QTest::mouseClick(FView->BtnModify, Qt::LeftButton);
        emit menu->aboutToShow();
        QVERIFY(!inherit->isEnabled());
        inherit->setEnabled(true);
        inherit->trigger();
        QCOMPARE(FView->StatusText(), TIntlConfigurations::TextAcceptOrCancelFirst);
        QVERIFY(!FEditor->MissingProperties());
        QTest::mouseClick(FView->BtnCancel, Qt::LeftButton);

        emit menu->aboutToShow();
        inherit->trigger();
        TListMissingPropertiesController* missing = FEditor->MissingProperties();
        QVERIFY(missing);
        QVERIFY(!FView->LayoutRoot->isEnabled());
        QTreeWidget* list = missing->MissingView()->TreeViewProperties;
        const auto rows = [list] {
            QStringList texts;
            for (int i = 0; i < list->topLevelItemCount(); ++i)
                texts << list->topLevelItem(i)->text(0) + u'=' + list->topLevelItem(i)->text(2);
            return texts;
        };
        QCOMPARE(rows(), (QStringList{"FINISH=matt", "SIZE=L"}));

        list->setCurrentItem(list->topLevelItem(0));
        QTest::mouseClick(missing->MissingView()->BtnInclude, Qt::LeftButton);
        QCOMPARE(FDB->Value(S("SELECT PROPERTY_VALUE FROM ITEM_PROPERTIES WHERE CD_ITEM = 'LEG' AND "
                              "CD_PROPERTY_TYPE = 'FINISH'")),
                 S("matt"));
        QCOMPARE(FEditor->Item()->Field(S("CD_ITEM")).AsString(), S("LEG"));
        QCOMPARE(FEditor->Item()->Field(S("FINISH")).AsString(), S("matt"));
        QCOMPARE(rows(), (QStringList{"SIZE=L"}));

        // Someone else gave LEG the size meanwhile: nothing is stored twice.
        FDB->AddPropertyValue(S("LEG"), S("SIZE"), S("S"));
        list->setCurrentItem(list->topLevelItem(0));
        QTest::mouseClick(missing->MissingView()->BtnInclude, Qt::LeftButton);
        QCOMPARE(FView->StatusText(), TIntlConfigurations::TextThePropertyExistsPreviously);
        QCOMPARE(FDB->Value(S("SELECT COUNT(*) FROM ITEM_PROPERTIES WHERE CD_ITEM = 'LEG' AND "
                              "CD_PROPERTY_TYPE = 'SIZE'")),
                 S("1"));

        // Closing the list gives the editor back.
        missing->MissingView()->close();
        QTRY_VERIFY(!FEditor->MissingProperties());
        QVERIFY(FView->LayoutRoot->isEnabled());
    }

    void closingTheEditorClosesTheInheritList() {
        ShowLegBelowTable();
        emit FView->PopupMenuItem->aboutToShow();
        Action("MenuItemInheritProperties")->trigger();
        QVERIFY(FEditor->MissingProperties());
        const QPointer<QWidget> list = FEditor->MissingProperties()->MissingView();
        FView->close();
        FView = nullptr;
        QTRY_VERIFY(list.isNull());
    }

    void theOptionsExpanderWidensWhileExpanded() {
        OpenEditor();
        QCOMPARE(FView->ExpanderDraw->text(), S("Options"));
        QCOMPARE(FView->ExpanderDraw->width(), 100);
        QVERIFY(!FView->PanelOptionsDraw->isVisible());
        QTest::mouseClick(FView->ExpanderDraw, Qt::LeftButton);
        QCOMPARE(FView->ExpanderDraw->width(), 200);
        QVERIFY(FView->PanelOptionsDraw->isVisibleTo(FView));
        QTest::mouseClick(FView->ExpanderDraw, Qt::LeftButton);
        QCOMPARE(FView->ExpanderDraw->width(), 100);
        QVERIFY(!FView->PanelOptionsDraw->isVisibleTo(FView));
    }

private:
    // TABLE's properties FINISH, WOOD and SIZE; LEG has WOOD and is shown as reached from TABLE.
    void ShowLegBelowTable() {
        FDB->AddProperty(S("FINISH"), S("V"));
        FDB->AddProperty(S("WOOD"), S("V"));
        FDB->AddProperty(S("SIZE"), S("V"));
        FDB->AddPropertyValue(S("TABLE"), S("FINISH"), S("matt"));
        FDB->AddPropertyValue(S("TABLE"), S("WOOD"), S("oak"));
        FDB->AddPropertyValue(S("TABLE"), S("SIZE"), S("L"));
        FDB->AddPropertyValue(S("LEG"), S("WOOD"), S("pine"));
        // TABLE left for LEG, as Detail leaves the stack.
        OpenEditor();
        FEditor->PushItemStack();
        QVERIFY(FEditor->ShowConfiguration(
            *TItemsModel(FDB->DB(), TDisplayFormats(), true).GetCurrent(S("LEG"))));
    }
    void OpenEditor() {
        FEditor = &dynamic_cast<TTestDrawingController&>(
            OpenScreen(*FManager, *FSetup, S("TTestDrawingController")));
        FView = FEditor->ConfigurationsView();
        QVERIFY(FEditor->ShowConfiguration(
            *TItemsModel(FDB->DB(), TDisplayFormats(), true).GetCurrent(S("TABLE"))));
    }
    void Row(const char* AParent, int ANumber, const char* AComponent, const QVariantMap& AValues) {
        QVariantMap row{{S("CD_PARENT"), S(AParent)},
                        {S("NM_COMPONENT"), ANumber},
                        {S("FORMULA_CD_COMPONENT"), u'"' + S(AComponent) + u'"'},
                        {S("FORMULA_QTY_QUANTITY"), S("1")},
                        {S("DS_PIECE"), S(AComponent)}};
        row.insert(AValues);
        FDB->Add(S("CONFIGURATIONS"), row);
    }
    void SaveParameters(const char* AShowSelected, const char* AColour) {
        TParamsMnfModel model(FDB->DB(), TDisplayFormats(), true);
        auto parameters = model.GetCurrent();
        parameters->Edit();
        // The database has no version yet: every switch off, opacities full.
        for (const QString& name : TParamsMnfOrm::ColumnNames()) {
            TOrmField& field = parameters->Field(name);
            if (name.endsWith(S("_OPACITY")))
                field.SetAsInteger(100);
            else if (field.IsNull() && field.Size() == 1)
                field.SetAsString(S("N"));
        }
        parameters->Field(S("MESASURES_UNIT_LENGTH")).SetAsString(S("mm"));
        parameters->Field(S("SHOW_SELECTED_ONE")).SetAsString(S(AShowSelected));
        parameters->Field(S("CD_COLOR_SELECTED")).SetAsString(S(AColour));
        parameters->Post();
        try {
            model.Save(*parameters, S("ANNA"));
        } catch (const Exception& e) {
            QFAIL(qPrintable(e.Message()));
        }
    }
    QAction* Action(const char* AName) const {
        for (QAction* action : FView->PopupMenuItem->actions())
            if (action->objectName() == QLatin1String(AName)) return action;
        return nullptr;
    }

    std::unique_ptr<TestDatabase> FSystem;
    std::unique_ptr<ItemsDatabase> FDB;
    std::unique_ptr<TSetup> FSetup;
    std::unique_ptr<TControllersManager> FManager;
    TTestDrawingController* FEditor = nullptr;
    TConfigurationsView* FView = nullptr;
};

QTEST_MAIN(ConfigurationsDrawingEditorTest)
#include "ConfigurationsDrawingEditorTest.moc"
