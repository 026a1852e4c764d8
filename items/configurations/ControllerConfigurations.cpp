#include "ControllerConfigurations.h"

#include "ConfigurationBOMReport.h"
#include "ConfigurationsTreeDelegate.h"
#include "ConfigurationsTreeModel.h"
#include "ControllerMasterData.h"
#include "ControllerReporting.h"
#include "Corvelan.BindDataSet.h"
#include "Corvelan.Clock.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.InputDialogs.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.ReportEngine.h"
#include "Corvelan.ReportPreview.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TextFormat.h"
#include "IntlConfigurations.h"
#include "ManufacturingTypes.h"
#include "ModelItemTypes.h"
#include "ModelItems.h"
#include "ModelSynonyms.h"
#include "ORMItemType.h"
#include "ViewConfigurations.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDataWidgetMapper>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

namespace {

// The type a script sees a value with, as the script language names it: an output of the
// script (a number is a Currency there), or a PARENT_ input (a decimal is an Extended).
QString TypeName(TFieldKind AKind, bool AInput) {
    switch (AKind) {
    case ftString:
    case ftWideString:
        return QStringLiteral("String");
    case ftSmallint:
    case ftInteger:
        return QStringLiteral("Integer");
    case ftLargeint:
        return QStringLiteral("Longint");
    case ftFloat:
        return QStringLiteral("Double");
    case ftCurrency:
    case ftFMTBcd:
        return AInput ? QStringLiteral("Extended") : QStringLiteral("Currency");
    default:
        return {};
    }
}

const char* const FinalScriptFunctions[] = {
    "procedure ShowMessage(Value :string);",
    "function ComponentCount:Integer;",
    "function GetQTY_QUANTITY(Index :Integer):Currency;",
    "function GetCD_COMPONENT(Index :Integer):String;",
    "function GetDIM_X(Index :Integer):Integer;",
    "function GetDIM_Y(Index :Integer):Integer;",
    "function GetDIM_Z(Index :Integer):Integer;",
    "function GetCD_COLOR(Index :Integer):String;",
    "function GetPACKAGE(Index :Integer):Integer;",
    "function GetPROGRAM_ID(Index :Integer):String;",
    "function GetPRICE(Index :Integer):Currency;",
    "function GetCOST(Index :Integer):Currency;",
    "function GetEXPLANATION(Index :Integer):String;",
};

// The formula of each drawing axis by layout group and orientation: X, Y, Z slots.
QStringList SlotAxes(QChar ALayout, QChar AOrientation) {
    const bool horizontal = AOrientation == u'H';
    if (!horizontal && AOrientation != u'V') return {};
    switch (ALayout.unicode()) {
    case 'U':
    case 'D':
        return horizontal ? QStringList{"X", "Y", "Z"} : QStringList{"Y", "X", "Z"};
    case 'F':
    case 'B':
        return horizontal ? QStringList{"X", "Z", "Y"} : QStringList{"Y", "Z", "X"};
    case 'L':
    case 'R':
        return horizontal ? QStringList{"Z", "X", "Y"} : QStringList{"Z", "Y", "X"};
    default:
        return {};
    }
}

// The dimension variables written by the layout wizard into FORMULA_DIM_X and _Y.
QStringList WizardAxes(QChar ALayout, QChar AOrientation) {
    const bool horizontal = AOrientation == u'H';
    if (!horizontal && AOrientation != u'V') return {};
    switch (ALayout.unicode()) {
    case 'U':
    case 'D':
        return horizontal ? QStringList{"DIM_X", "DIM_Y"} : QStringList{"DIM_Y", "DIM_X"};
    case 'F':
    case 'B':
        return horizontal ? QStringList{"DIM_X", "DIM_Z"} : QStringList{"DIM_Z", "DIM_X"};
    case 'L':
    case 'R':
        return horizontal ? QStringList{"DIM_Y", "DIM_Z"} : QStringList{"DIM_Z", "DIM_Y"};
    default:
        return {};
    }
}

// Window updates suspended for the life of the object.
class TUpdatesSuspended {
public:
    explicit TUpdatesSuspended(QWidget* AWindow) : FWindow(AWindow) {
        if (FWindow) FWindow->setUpdatesEnabled(false);
    }
    ~TUpdatesSuspended() {
        if (FWindow) FWindow->setUpdatesEnabled(true);
    }
    TUpdatesSuspended(const TUpdatesSuspended&) = delete;
    TUpdatesSuspended& operator=(const TUpdatesSuspended&) = delete;

private:
    QWidget* FWindow;
};

// The bill of materials' captions, numbers right-aligned under right-aligned heads.
constexpr int BOMNumberColumns[] = {0, 3, 4, 5, 6, 7};

void CaptionBOM(QTreeWidget* ATree, const QStringList& ACaptions) {
    ATree->setColumnCount(static_cast<int>(ACaptions.size()));
    ATree->setHeaderLabels(ACaptions);
    ATree->header()->setStretchLastSection(false);
    for (int column : BOMNumberColumns)
        ATree->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

TConfigurationsController::TConfigurationsController(TSetup& ASetup)
    : TViewController(ASetup),
      FModel(std::make_unique<TConfigurationsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)),
      // Only the kind of a component is read: the types' list and lookups stay closed.
      FModelItemTypes(
          std::make_unique<TItemTypesModel>(*ASetup.DBController(), ASetup.DisplayFormats(), false)),
      FItemsDataSet(std::make_unique<TBindDataSet>()), FConfigDataSet(std::make_unique<TBindDataSet>()) {
    CreateModuleMng(TAppModule::amProductConfigurator, TAppGroup::agInvoicing);
}

TConfigurationsController::~TConfigurationsController() {
    if (Setup().OnInvReportDesign() && View()) Setup().SetOnInvReportDesign({});
    if (TConfigurationsView* view = ConfigurationsView()) {
        view->SetAfterChangeMode({});
        view->SetFormMode(TMode::fmView);
        // The mapper lets go of the member dataset while the dataset is still whole.
        delete view->MapperConfig;
        view->MapperConfig = nullptr;
    }
    FEditComponent.reset();
    FreeItem();
}

TConfigurationsView* TConfigurationsController::ConfigurationsView() const {
    return static_cast<TConfigurationsView*>(View());
}

void TConfigurationsController::FreeItem() {
    if (FTreeModel) FTreeModel->Reset(nullptr);
    if (FShowComponent) FShowComponent->SetBindDataSet(nullptr);
    FShowComponent = nullptr;
    if (FItem) FItem->SetBindDataSet(nullptr);
    FItem.reset();
    FBOM = {};
    // No rows of the previous item stay beside the next one.
    if (View()) ConfigurationsView()->TreeViewBOM->clear();
    FWorks.clear();
}

// Window

void TConfigurationsController::Run() {
    auto* view = new TConfigurationsView;
    AttachView(view);
    const TDisplayFormats& formats = Setup().DisplayFormats();
    FItemsDataSet->DefineFieldsFrom(TItemOrm(formats));
    FConfigDataSet->DefineFieldsFrom(TConfigMemberOrm(formats));
    FConfigDataSet->FieldByName(QStringLiteral("NM_COMPONENT")).SetRequired(false);
    FIntlConfigurations = std::make_unique<TIntlConfigurations>(Setup().Language());
    FTreeModel = new TConfigurationsTreeModel(this);
    FTreeModel->SetLanguage(Setup().Language());
    view->TreeViewDeploy->setModel(FTreeModel);
    view->TreeViewDeploy->setItemDelegate(new TConfigurationsTreeDelegate(view->TreeViewDeploy));
    view->TreeViewDeploy->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->TreeViewDeploy->header()->setStretchLastSection(false);
    view->MapperConfig->setModel(FConfigDataSet.get());
    InitializeView();
    view->TreeViewDeploy->collapseAll();
    FExpanded = false;
    CreateToolTips();
    FModel->SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    view->ApplyCommonAspects();
    view->SetMaxLengthToFields(*FConfigDataSet);
    view->SetFormMode(TMode::fmView);
    view->setWindowTitle(TIntlCommon(Setup().Language()).CaptionConfigurations);
    view->show();
    LoadViewLayout();
    OnShowForm();
}

void TConfigurationsController::OnShowForm() {
    TConfigurationsView* view = ConfigurationsView();
    Setup().SetOnInvReportDesign([this](TSetup&) { Guard([this] { OnClick_ReportsDesign(); }); });
    view->TreeViewDeploy->setFocus();
    view->TabControl1->setCurrentWidget(view->TabItemFORMULAS);
    view->TabControlDeploy->setCurrentWidget(view->TabItemDeploy);
    view->BtnOK->setVisible(HookMethod().IsAssigned());
}

void TConfigurationsController::OnFormActivate() {
    TConfigurationsView* view = ConfigurationsView();
    view->BtnOK->setVisible(HookMethod().IsAssigned());
    view->TreeViewDeploy->setFocus();
}

void TConfigurationsController::ApplyViewLayout(TCustomViewLayout& ALayout) {
    if (!View() || ALayout.Width == 0 || ALayout.Height == 0) return;
    TViewController::ApplyViewLayout(ALayout);
    // A size kept from a larger screen, or from a window that could not shrink, is fitted.
    ConfigurationsView()->FitToScreen();
    ConfigurationsView()->SwitchAutoDrawing->setChecked(ALayout.AutoDraw);
    FOpacity = ALayout.Opacity;
    ConfigurationsView()->LabelAlpha->setText(QString::number(FOpacity) + u'%');
}

void TConfigurationsController::SaveViewLayout(TCustomViewLayout& ALayout) {
    if (!View()) return;
    TViewController::SaveViewLayout(ALayout);
    ALayout.AutoDraw = ConfigurationsView()->SwitchAutoDrawing->isChecked();
    ALayout.Opacity = FOpacity;
}

void TConfigurationsController::ViewClosing() {
    Setup().SetOnInvReportDesign({});
    BroadcastMessage(static_cast<int>(TAppModule::amProductConfigurator), TControllersManager::MsgRowChanged);
}

void TConfigurationsController::InitializeView() {
    TConfigurationsView* view = ConfigurationsView();
    view->ExpanderDraw->setChecked(false);
    SetIntlViewTexts();
    view->TabControlDrawings->setCurrentIndex(0);
    view->BtnOK->hide();
    RegisterControls();
    view->TabControlDrawings->setTabVisible(1, false);
    view->TabControlDrawings->setTabVisible(2, false);
    WireEvents();
    FillScriptHelpLists();
    view->SetAfterChangeMode([this](TMode AMode) { AfterChangeMode(AMode); });
    view->SetFormMode(TMode::fmView);
}

void TConfigurationsController::RegisterControls() {
    TConfigurationsView* v = ConfigurationsView();
    const auto add = [v](std::initializer_list<const char*> ANames, TMode AMode) {
        for (const char* name : ANames)
            v->ModeListAdd(v->Control<QWidget>(QLatin1String(name)), AMode);
    };
    const TMode view = TMode::fmView, edit = TMode::fmEdit;
    v->ModeListAdd(v->TabItemDrawing2, TMode::fmHidden);
    v->ModeListAdd(v->TabItemDrawing3, TMode::fmHidden);
    add({"BtnReport", "BtnModify"}, view);
    add({"BtnCancel", "BtnSave"}, edit);
    add({"BtnReturn"}, view);
    add({"BtnExportConfig", "BtnDeclineOpacity", "BtnRaiseOpacity", "BtnExplodedView", "BtnDetailedView",
         "BtnResetView", "BtnWindowSize", "BtnDrawOpenSCAD"},
        TMode::fmFixed);
    add({"BtnMoveDownDeploy", "BtnMoveUpDeploy"}, view);
    add({"EditFORMULA_CALC_PRICE", "EditFORMULA_CALC_COST"}, TMode::fmReadOnly);
    add({"BtnApplyPRICE", "BtnApplyCOST"}, view);
    add({"ImageWizardLayout", "ImageCloneSecondFromMain", "ImageCloneThirdFromMain", "ImageCleanSecondInfo",
         "ImageCleanThirdInfo"},
        edit);
    const TValidations mandatory{TValidationType::vtNotEmpty};
    v->ModeListAdd(v->EditFORMULA_CD_COMPONENT, edit, mandatory);
    add({"EditDS_PIEZE"}, edit);
    v->ModeListAdd(v->EditFORMULA_QTY_QUANTITY, edit, mandatory);
    add({"EditFORMULA_DIM_Z_1",   "EditFORMULA_DIM_Y_1", "EditFORMULA_DIM_X_1", "RadioButtonNone_1",
         "CheckBoxHIDE_1",        "RadioButtonUp_1",     "RadioButtonLeft_1",   "RadioButtonBack_1",
         "RadioButtonFront_1",    "RadioButtonRight_1",  "RadioButtonDown_1",   "RadioButtonHorizontal_1",
         "RadioButtonVertical_1", "EditFORMULA_POS_Z_1", "EditFORMULA_POS_Y_1", "EditFORMULA_POS_X_1",
         "TrackBarAlpha_1",       "CheckBoxUSE_OPAC_1",  "EditFORMULA_ROT_Z_1", "EditFORMULA_ROT_Y_1",
         "EditFORMULA_ROT_X_1"},
        edit);
    for (const QString& n : {QStringLiteral("2"), QStringLiteral("3")})
        for (const QString& name :
             {QStringLiteral("CheckBoxHIDE_"), QStringLiteral("EditFORMULA_POS_Z_"),
              QStringLiteral("EditFORMULA_POS_Y_"), QStringLiteral("EditFORMULA_POS_X_"),
              QStringLiteral("TrackBarAlpha_"), QStringLiteral("CheckBoxUSE_OPAC_"),
              QStringLiteral("EditFORMULA_ROT_Z_"), QStringLiteral("EditFORMULA_ROT_Y_"),
              QStringLiteral("EditFORMULA_ROT_X_")})
            v->ModeListAdd(v->Control<QWidget>(name + n), edit);
    add({"EditFORMULA_PROGRAM_ID", "EditFORMULA_CD_COLOR", "EditFORMULA_EXPLANATION", "EditFORMULA_PRICE",
         "EditFORMULA_COST"},
        edit);
    add({"EditCD_MNF_STATION", "EditDS_MNF_STATION", "EditDESTINATION", "EditDS_DESTINATION", "EditMNF_PATH"},
        TMode::fmReadOnly);
    add({"EditPACKAGE"}, edit);
    add({"TreeViewDeploy", "DropTargetInsertComponent", "TreeViewPrevious"}, view);
    add({"MemoScriptINITIAL", "MemoScriptFINAL"}, edit);
    for (QToolButton* tool : v->ToolsINITIAL + v->ToolsFINAL)
        v->ModeListAdd(tool, edit);

    // Bindings: the edits; labels, choices and marks follow the display rules.
    const auto bindMember = [v, this](QWidget* AControl, const QString& AField,
                                      const QByteArray& AProperty = {}) {
        const int column = FConfigDataSet->ColumnOf(AField);
        if (!AControl || column < 0) return;
        if (AProperty.isEmpty())
            v->MapperConfig->addMapping(AControl, column);
        else
            v->MapperConfig->addMapping(AControl, column, AProperty);
    };
    for (const char* field : {"FORMULA_CD_COMPONENT", "FORMULA_QTY_QUANTITY", "FORMULA_PRICE", "FORMULA_COST",
                              "FORMULA_CD_COLOR", "FORMULA_EXPLANATION", "FORMULA_PROGRAM_ID"})
        bindMember(v->Control<QLineEdit>(QStringLiteral("Edit") + QLatin1String(field)),
                   QLatin1String(field));
    bindMember(v->EditDS_PIEZE, QStringLiteral("DS_PIECE"));
    bindMember(v->EditPACKAGE, QStringLiteral("PACKAGE"));
    bindMember(v->EditMNF_PATH, QStringLiteral("MNF_PATH"));
    bindMember(v->EditCD_MNF_STATION, QStringLiteral("CD_MNF_STATION"));
    bindMember(v->EditDS_MNF_STATION, QStringLiteral("DS_MNF_STATION"));
    bindMember(v->EditDESTINATION, QStringLiteral("CD_DESTINATION"));
    bindMember(v->EditDS_DESTINATION, QStringLiteral("DS_DESTINATION"));
    for (const QString& axis : {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")}) {
        bindMember(v->Control<QLineEdit>(QStringLiteral("EditFORMULA_DIM_%1_1").arg(axis)),
                   QStringLiteral("FORMULA_DIM_") + axis);
        for (int n = 1; n <= 3; ++n)
            for (const QString& kind : {QStringLiteral("POS"), QStringLiteral("ROT")})
                bindMember(
                    v->Control<QLineEdit>(QStringLiteral("EditFORMULA_%1_%2_%3").arg(kind, axis).arg(n)),
                    QStringLiteral("FORMULA_%1_%2_%3").arg(kind, axis).arg(n));
    }
    for (int n = 1; n <= 3; ++n) {
        bindMember(v->Control<QWidget>(QStringLiteral("CheckBoxHIDE_%1").arg(n)),
                   QStringLiteral("HIDE_%1").arg(n), "flag");
        bindMember(v->Control<QWidget>(QStringLiteral("CheckBoxUSE_OPAC_%1").arg(n)),
                   QStringLiteral("USE_OPAC_%1").arg(n), "flag");
        bindMember(v->Control<QWidget>(QStringLiteral("TrackBarAlpha_%1").arg(n)),
                   QStringLiteral("OPACITY_%1").arg(n), "value");
        if (n > 1)
            bindMember(v->Control<QWidget>(QStringLiteral("CheckBoxUSE_DRAWING_%1").arg(n)),
                       QStringLiteral("USE_DRAWING_%1").arg(n), "flag");
    }
    connect(FItemsDataSet.get(), &QAbstractItemModel::dataChanged, this, [this] { ShowItemValues(); });
    connect(FItemsDataSet.get(), &QAbstractItemModel::modelReset, this, [this] { ShowItemValues(); });
    connect(FItemsDataSet.get(), &QAbstractItemModel::rowsInserted, this, [this] { ShowItemValues(); });
    connect(FConfigDataSet.get(), &QAbstractItemModel::dataChanged, this, [this] { ShowMemberValues(); });
    connect(FConfigDataSet.get(), &QAbstractItemModel::rowsInserted, this, [this] { ShowMemberValues(); });
}

void TConfigurationsController::WireEvents() {
    TConfigurationsView* v = ConfigurationsView();
    const auto click = [this](QAbstractButton* AButton, auto AHandler) {
        GuardedConnect(AButton, &QAbstractButton::clicked, [this, AHandler] { (this->*AHandler)(); });
    };
    for (const char* name :
         {"ImageCube", "ImagePosition", "ImageDimensions", "LayoutFormulas", "LayoutDrawing", "LayoutBottom",
          "LayoutAllRight", "GroupBoxPrices", "LayoutUpper", "EditFORMULA_CD_COMPONENT", "EditDS_PIEZE",
          "EditFORMULA_QTY_QUANTITY", "LayoutFORMULA_CALC_PRICE", "LayoutFORMULA_CALC_COST",
          "EditFORMULA_CALC_PRICE", "EditFORMULA_CALC_COST"})
        v->Control<QWidget>(QLatin1String(name))->installEventFilter(this);
    v->installEventFilter(this);
    // The edits where Enter evaluates the edited member.
    for (QLineEdit* edit : v->TabItemFORMULAS->findChildren<QLineEdit*>())
        edit->installEventFilter(this);

    GuardedConnect(v->TreeViewDeploy->selectionModel(), &QItemSelectionModel::currentChanged,
                   [this] { OnClick_TreeViewItem(); });
    GuardedConnect(v->TreeViewDeploy, &QTreeView::doubleClicked, [this] { OnDblClick_TreeView(); });
    GuardedConnect(v->TreeViewDeploy, &QWidget::customContextMenuRequested, [v](const QPoint& APoint) {
        v->PopupMenuTreeViewItem->popup(v->TreeViewDeploy->viewport()->mapToGlobal(APoint));
    });
    GuardedConnect(v->LayoutAAALabelsTop, &QWidget::customContextMenuRequested, [v](const QPoint& APoint) {
        v->PopupMenuItem->popup(v->LayoutAAALabelsTop->mapToGlobal(APoint));
    });
    const auto menu = [this, v](QMenu* AMenu, const char* AName, auto AHandler) {
        for (QAction* action : AMenu->actions())
            if (action->objectName() == QLatin1String(AName))
                GuardedConnect(action, &QAction::triggered, [this, AHandler] { (this->*AHandler)(); });
        Q_UNUSED(v)
    };
    menu(v->PopupMenuTreeViewItem, "MenuItemOpenInANewInstance",
         &TConfigurationsController::OpenConfigurationInANewInstance);
    menu(v->PopupMenuTreeViewItem, "MenuItemShowItem", &TConfigurationsController::ShowItem);
    menu(v->PopupMenuTreeViewItem, "MenuItemCopyComponent",
         &TConfigurationsController::OnClick_CopyComponent);
    menu(v->PopupMenuTreeViewItem, "MenuItemPasteComponent",
         &TConfigurationsController::OnClick_PasteComponent);
    for (QAction* action : v->PopupMenuItem->actions())
        GuardedConnect(action, &QAction::triggered,
                       [this, name = action->objectName()] { OnClick_ItemPropertyCommand(name); });

    click(v->BtnApplyPRICE, &TConfigurationsController::OnClick_ApplyPriceToItem);
    click(v->BtnApplyCOST, &TConfigurationsController::OnClick_ApplyCostToItem);
    click(v->BtnBOM, &TConfigurationsController::OnClick_BOM);
    click(v->BtnItemList, &TConfigurationsController::OnClick_ItemList);
    click(v->ImageComponents, &TConfigurationsController::CollapseAndExpandItems);
    click(v->ImageHelpLayout, &TConfigurationsController::OnClick_HelpLayout);
    click(v->ImageWizardLayout, &TConfigurationsController::OnClick_ImageWizardLayout);
    click(v->BtnReport, &TConfigurationsController::OnClick_Report);
    click(v->BtnExportConfig, &TConfigurationsController::OnClick_ExportConfig);
    click(v->BtnModify, &TConfigurationsController::OnClick_Modify);
    click(v->BtnCancel, &TConfigurationsController::OnClick_Cancel);
    click(v->BtnSave, &TConfigurationsController::OnClick_Save);
    click(v->BtnReturn, &TConfigurationsController::OnClick_Return);
    click(v->BtnOK, &TConfigurationsController::OnClick_BtnOK);
    click(v->ImageHelpEdit, &TConfigurationsController::OnClick_Help);
    click(v->ImageColapseAll, &TConfigurationsController::OnClick_CollapseAll);
    click(v->ImageExpandAll, &TConfigurationsController::OnClick_ExpandAll);
    click(v->BtnMoveDownDeploy, &TConfigurationsController::OnClick_MoveDownDeploy);
    click(v->BtnMoveUpDeploy, &TConfigurationsController::OnClick_MoveUpDeploy);
    click(v->BtnDrawOpenSCAD, &TConfigurationsController::OnClick_DrawOpenSCAD);
    for (QAbstractButton* button :
         {static_cast<QAbstractButton*>(v->BtnDeclineOpacity),
          static_cast<QAbstractButton*>(v->BtnRaiseOpacity),
          static_cast<QAbstractButton*>(v->BtnExplodedView),
          static_cast<QAbstractButton*>(v->BtnDetailedView), static_cast<QAbstractButton*>(v->BtnWindowSize),
          static_cast<QAbstractButton*>(v->BtnResetView),
          static_cast<QAbstractButton*>(v->ImageCloneSecondFromMain),
          static_cast<QAbstractButton*>(v->ImageCloneThirdFromMain),
          static_cast<QAbstractButton*>(v->ImageCleanSecondInfo),
          static_cast<QAbstractButton*>(v->ImageCleanThirdInfo),
          static_cast<QAbstractButton*>(v->ExpanderDraw)})
        GuardedConnect(button, &QAbstractButton::clicked,
                       [this, name = button->objectName()] { OnClick_DrawingCommand(name); });
    for (QRadioButton* radio : v->LayoutRadios)
        GuardedConnect(radio, &QAbstractButton::clicked, [this, radio] { OnClickRadioButtonLAYOUT(radio); });
    for (QRadioButton* radio : {v->RadioButtonHorizontal_1, v->RadioButtonVertical_1})
        GuardedConnect(radio, &QAbstractButton::clicked,
                       [this, radio] { OnClickRadioButtonORIENTATION(radio); });
    WireScriptTools(v->ToolsINITIAL, v->MemoScriptINITIAL);
    WireScriptTools(v->ToolsFINAL, v->MemoScriptFINAL);
    v->BindKey(TFormKey::fkCancel, v->BtnCancel);
    v->BindKey(TFormKey::fkModify, v->BtnModify);
    v->BindKey(TFormKey::fkReport, v->BtnReport);
    v->BindKey(TFormKey::fkAccept, v->BtnSave);
    WireRows();
}

// Search, highlight, bookmark, load from file and redo do nothing.
void TConfigurationsController::WireScriptTools(const QList<QToolButton*>& ATools, QPlainTextEdit* AMemo) {
    const QStringList& names = TConfigurationsView::ScriptTools;
    const auto tool = [&](const char* AName) { return ATools.value(names.indexOf(QLatin1String(AName))); };
    GuardedConnect(tool("BtnCut"), &QToolButton::clicked, [AMemo] { AMemo->cut(); });
    GuardedConnect(tool("BtnCopy"), &QToolButton::clicked, [AMemo] { AMemo->copy(); });
    GuardedConnect(tool("BtnPaste"), &QToolButton::clicked, [AMemo] { AMemo->paste(); });
    GuardedConnect(tool("BtnUndo"), &QToolButton::clicked, [AMemo] { AMemo->undo(); });
    GuardedConnect(tool("BtnSaveToFile"), &QToolButton::clicked, [this, AMemo] { SaveScriptToFile(AMemo); });
}

void TConfigurationsController::SaveScriptToFile(QPlainTextEdit* AMemo) {
    const QString path = TInputDialogs::Current().SaveFileName(
        View(), QString(), QString(), QString(),
        QStringLiteral("Pascal files (*.pas);;HTML files (*.htm);;C# files (*.cs)"));
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw Exception(file.errorString());
    const QByteArray text = AMemo->toPlainText().toUtf8();
    if (file.write(text) != text.size()) throw Exception(file.errorString());
}

void TConfigurationsController::InsertVariableOnListBox(QListWidget* AList, const QString& AName,
                                                        const QString& AType, const QString& AMode) const {
    auto* item = new QListWidgetItem(AList);
    item->setData(Qt::UserRole, AName);
    item->setData(Qt::UserRole + 1, AType);
    item->setData(Qt::UserRole + 2, AMode);
    QString text = AName;
    if (!AType.isEmpty()) text += QStringLiteral("   ") + AType;
    if (!AMode.isEmpty()) text += u' ' + AMode;
    item->setText(text);
}

void TConfigurationsController::FillScriptHelpLists() {
    TConfigurationsView* v = ConfigurationsView();
    QListWidget* initial = v->ListBoxVariablesINITIAL;
    QListWidget* final = v->ListBoxVariablesFINAL;
    initial->clear();
    final->clear();
    const TConfigMemberOrm empty(Setup().DisplayFormats());
    struct TTarget {
        QString Name;
        TFieldKind Kind;
    };
    QList<TTarget> targets;
    const QLatin1String prefix("FORMULA_");
    for (int i = 0; i < empty.DataSet().FieldCount(); ++i) {
        const QString name = empty.DataSet().Field(i).FieldName();
        if (!name.startsWith(prefix)) continue;
        const TOrmField* target = empty.FindField(name.mid(prefix.size()));
        if (!target || TypeName(target->Kind(), false).isEmpty()) continue;
        targets.append({target->FieldName(), target->Kind()});
    }
    const QString upgradable = u'(' + TIntlConfigurations::TextUpgradable + u')';
    const QString readOnly = u'(' + TIntlConfigurations::TextReadOnly + u')';
    const auto names = [&](QListWidget* AList) {
        for (const TTarget& target : targets)
            InsertVariableOnListBox(AList, target.Name, TypeName(target.Kind, false), upgradable);
        for (const TTarget& target : targets)
            InsertVariableOnListBox(AList, QStringLiteral("PARENT_") + target.Name,
                                    TypeName(target.Kind, true), readOnly);
    };
    InsertVariableOnListBox(final, QStringLiteral("function GetDS_COLOR(CD_COLOR :string):string;"), {}, {});
    names(initial);
    for (const char* function : FinalScriptFunctions)
        InsertVariableOnListBox(final, QLatin1String(function), {}, {});
    names(final);
}

void TConfigurationsController::AfterChangeMode(TMode AMode) {
    TConfigurationsView* v = ConfigurationsView();
    const bool editing = AMode == TMode::fmEdit;
    for (QWidget* curtain : {v->LayoutCurtainDeploy, v->LayoutCurtainBOM, v->LayoutCurtainWorks})
        curtain->setAttribute(Qt::WA_TransparentForMouseEvents, editing);
    v->MemoScriptINITIAL->setReadOnly(!editing);
    v->MemoScriptFINAL->setReadOnly(!editing);
    v->BtnSave->setVisible(editing);
    v->BtnCancel->setVisible(editing);
    v->BtnModify->setVisible(!editing);
}

bool TConfigurationsController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    TConfigurationsView* v = ConfigurationsView();
    if (!v) return false;
    if (FilterRowDrop(AWatched, AEvent)) return true;
    if (AWatched == v) {
        if (AEvent->type() == QEvent::WindowActivate) Guard([this] { OnFormActivate(); });
        return false;
    }
    if (AEvent->type() == QEvent::MouseButtonDblClick) {
        const QString name = AWatched->objectName();
        if (name.endsWith(QLatin1String("CALC_PRICE")))
            Guard([this] { OnDblClick_EditFORMULA_CALC_PRICE(); });
        else if (name.endsWith(QLatin1String("CALC_COST")))
            Guard([this] { OnDblClick_EditFORMULA_CALC_COST(); });
        else if (!qobject_cast<QLineEdit*>(AWatched) || name == QLatin1String("EditFORMULA_CD_COMPONENT") ||
                 name == QLatin1String("EditDS_PIEZE") || name == QLatin1String("EditFORMULA_QTY_QUANTITY"))
            Guard([this] { OnDoubleClick_EditFormula(); });
        else
            return false;
        return true;
    }
    if (AEvent->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(AEvent);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        bool handled = false;
        Guard([&] { handled = OnKeyDown(key->key(), qobject_cast<QWidget*>(AWatched)); });
        return handled;
    }
    return false;
}

// Texts

QString TConfigurationsController::SetLayoutText(const QString& ALayout, const QString& AOrientation) const {
    return LayoutText(ALayout, AOrientation, Setup().Language());
}

void TConfigurationsController::SetIntlViewTexts() {
    TConfigurationsView* v = ConfigurationsView();
    const TIntlCommon common(Setup().Language());
    v->setWindowTitle(common.CaptionConfigurations);
    v->BtnModify->setText(common.BtnModify);
    v->BtnCancel->setText(common.BtnCancel);
    v->BtnSave->setText(common.BtnSave);
    v->SetTextMandatoryField(common.TextMandatoryField);
    v->SetTextAtLessOfThisLength(common.TextAtLessOfThisLength);
    v->SetTextEditWindowCantClose(common.TextEditWindowCantClose);
    TIntlConfigurations::ChangeLanguage(Setup().Language());
    using T = TIntlConfigurations;
    v->TabControl1->setTabText(0, T::LabelScriptInitial);
    v->TabControl1->setTabText(1, T::LabelFormulas);
    v->TabControl1->setTabText(2, T::LabelScriptFinal);
    v->TextAvailableVarsAndFunctions->setText(T::TextAvailableVarsAndFunctions);
    v->Text2->setText(T::TextAvailableVarsAndFunctions);
    v->DropTargetInsertComponent->setText(T::TextDropTargetInsertComponent);
    v->LabelProductConfiguration->setText(T::LabelProductConfiguration);
    // The list keeps its captions while it is empty, before the first B.O.M.
    CaptionBOM(v->TreeViewBOM, BOMTexts({}, Setup().DisplayFormats()).Captions);
    const QList<QPair<const char*, const QString*>> texts{
        {"LabelPosition", &T::LabelPosition},
        {"LabelDimensions", &T::LabelDimensions},
        {"LabelLayout", &T::LabelLayout},
        {"LabelRotation", &T::LabelRotation},
        {"LabelHeadPrice", &T::LabelHeadPrice},
        {"LabelHeadCost", &T::LabelHeadCost},
        {"LabelSumPrices", &T::LabelSumPrices},
        {"LabelSumCosts", &T::LabelSumCosts},
        {"LabelACD_COMPONENT", &T::LabelCD_COMPONENT},
        {"LabelDescription", &T::LabelDescription},
        {"LabelAQTY_QUANTITY", &T::LabelQTY_QUANTITY},
        {"LabelAPROGRAM_ID", &T::LabelPROGRAM_ID},
        {"LabelACD_COLOR", &T::LabelCD_COLOR},
        {"LabelAPACKAGE", &T::LabelPACKAGE},
        {"LabelAPRICE", &T::LabelPRICE},
        {"LabelACOST", &T::LabelCOST},
        {"LabelMnfPath", &T::LabelMNF_PATH},
        {"LabelMnfStation", &T::LabelCD_MNF_STATION},
        {"LabelAEXPLANATION", &T::LabelEXPLANATION},
        {"TextQTY_QUANTITY", &T::TextQTY_QUANTITY},
        {"TextCD_DS_COMPONENT", &T::TextCD_DS_COMPONENT},
        {"TextLAYOUT", &T::TextLAYOUT},
        {"TextPOSITION", &T::TextPOSITION},
        {"TextDIMENSIONS", &T::TextDIMENSIONS},
        {"HeaderItemStack", &T::HeaderItemStack},
        {"LabelAutoDrawing", &common.LabelAutoDrawing},
    };
    for (const auto& [name, text] : texts)
        v->Control<QLabel>(QLatin1String(name))->setText(*text);
    const QList<QPair<QMenu*, QList<QPair<const char*, const QString*>>>> menus{
        {v->PopupMenuTreeViewItem,
         {{"MenuItemOpenInANewInstance", &T::MenuItemOpenInANewInstance},
          {"MenuItemShowItem", &T::MenuItemShowItem},
          {"MenuItemCopyComponent", &T::MenuItemCopyComponent},
          {"MenuItemPasteComponent", &T::MenuItemPasteComponent}}},
        {v->PopupMenuItem,
         {{"MenuItemLocateItem", &T::MenuItemLocateItem},
          {"MenuItemInheritProperties", &T::MenuItemInheritProperties},
          {"MenuItemAddProperty", &T::MenuItemAddProperty},
          {"MenuItemAddPropertiesGroup", &T::MenuItemAddPropertiesGroup}}}};
    for (const auto& [popup, items] : menus)
        for (QAction* action : popup->actions())
            for (const auto& [name, text] : items)
                if (action->objectName() == QLatin1String(name)) action->setText(*text);
    const QString axes[][3] = {{T::LabelDIM_X, T::LabelDIM_Y, T::LabelDIM_Z},
                               {T::LabelPOS_X, T::LabelPOS_Y, T::LabelPOS_Z},
                               {T::LabelROT_X, T::LabelROT_Y, T::LabelROT_Z}};
    const char* const kinds[] = {"DIM", "POS", "ROT"};
    const QString letters[] = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
    const QHash<QString, QString> layoutTexts{{QString(), common.RadioNone},
                                              {QStringLiteral("L"), common.RadioLeft},
                                              {QStringLiteral("R"), common.RadioRight},
                                              {QStringLiteral("U"), common.RadioUp},
                                              {QStringLiteral("D"), common.RadioDown},
                                              {QStringLiteral("F"), common.RadioFront},
                                              {QStringLiteral("B"), common.RadioBack}};
    for (int n = 1; n <= 3; ++n) {
        for (int kind = 0; kind < 3; ++kind)
            for (int axis = 0; axis < 3; ++axis)
                v->Control<QLabel>(
                     QStringLiteral("Label%1_A%2_%3").arg(QLatin1String(kinds[kind]), letters[axis]).arg(n))
                    ->setText(axes[kind][axis]);
        v->Control<QLabel>(QStringLiteral("LabelOpacity_%1").arg(n))->setText(common.LabelOpacity);
        v->Control<QCheckBox>(QStringLiteral("CheckBoxHIDE_%1").arg(n))->setText(common.LabelHide);
        for (const QString& letter : TConfigurationsView::LayoutLetters) {
            const QString name = TConfigurationsView::LayoutName(letter);
            if (n == 1)
                v->LayoutRadios.value(letter)->setText(layoutTexts.value(letter));
            else
                v->Control<QLabel>(QStringLiteral("Label%1_%2").arg(name).arg(n))
                    ->setText(layoutTexts.value(letter));
        }
        if (n > 1) {
            v->Control<QLabel>(QStringLiteral("LabelHorizontal_%1").arg(n))->setText(common.RadioHorizontal);
            v->Control<QLabel>(QStringLiteral("LabelVertical_%1").arg(n))->setText(common.RadioVertical);
        }
    }
    v->RadioButtonHorizontal_1->setText(common.RadioHorizontal);
    v->RadioButtonVertical_1->setText(common.RadioVertical);
    const QString tabs[] = {T::TabItemDrawing1, T::TabItemDrawing2, T::TabItemDrawing3};
    for (int tab = 0; tab < 3; ++tab)
        v->TabControlDrawings->setTabText(tab, tabs[tab]);
    for (QAbstractButton* button : v->findChildren<QAbstractButton*>()) {
        const QString& name = button->objectName();
        const QString caption = T::ButtonCaption(name.endsWith(QLatin1String("INITIAL")) ? name.chopped(7)
                                                 : name.endsWith(QLatin1String("FINAL")) ? name.chopped(5)
                                                                                         : name);
        if (!caption.isEmpty()) button->setText(caption);
    }
    v->TabControlDeploy->setTabText(0, T::TabItemDeploy);
    v->TabControlDeploy->setTabText(1, T::TabItemBillOfMaterials);
    v->TabControlDeploy->setTabText(2, T::TabItemWorks);
    if (FTreeModel) {
        const QString dimensions = T::TextDIMENSIONS + u'\n';
        const QString position = T::TextPOSITION + u'\n';
        FTreeModel->SetHeaderTexts({T::TextQTY_QUANTITY + QStringLiteral(" - ") + T::TextCD_DS_COMPONENT,
                                    QString(), T::TextLAYOUT, dimensions + T::LabelDIM_X,
                                    u'\n' + T::LabelDIM_Y, u'\n' + T::LabelDIM_Z, position + T::LabelPOS_X,
                                    u'\n' + T::LabelPOS_Y, u'\n' + T::LabelPOS_Z, QStringLiteral("Pkg"),
                                    QStringLiteral("Stn")});
    }
    SetSynonymLabels();
}

void TConfigurationsController::SetSynonymLabels() {
    TConfigurationsView* v = ConfigurationsView();
    static const QStringList drawingFields{"DIM_X", "DIM_Y", "DIM_Z", "POS_X", "POS_Y",
                                           "POS_Z", "ROT_X", "ROT_Y", "ROT_Z"};
    static const QStringList fields{"CD_COMPONENT", "QTY_QUANTITY",   "DIM_X",      "DIM_Y",   "DIM_Z",
                                    "POS_X",        "POS_Y",          "POS_Z",      "ROT_X",   "ROT_Y",
                                    "ROT_Z",        "PROGRAM_ID",     "CD_COLOR",   "PACKAGE", "PRICE",
                                    "COST",         "CD_MNF_STATION", "EXPLANATION"};
    const auto labelsOf = [v](const QString& AField) {
        QList<QLabel*> labels;
        if (drawingFields.contains(AField)) {
            for (int n = 1; n <= 3; ++n)
                labels << v->Control<QLabel>(
                    QStringLiteral("Label%1_B%2_%3").arg(AField.left(3), AField.right(1)).arg(n));
        } else {
            labels << v->Control<QLabel>(QStringLiteral("LabelB") + AField);
        }
        return labels;
    };
    for (const QString& field : fields)
        for (QLabel* label : labelsOf(field))
            if (label) label->clear();
    const TSynonymDictionary synonyms =
        TSynonymsModel(*Setup().DBController(), Setup().DisplayFormats(), false).GetSynonyms();
    for (const QString& field : fields) {
        QString text = u'(' + field + u')';
        const auto pair = synonyms.constFind(field);
        if (pair != synonyms.constEnd()) {
            const QString second = pair->SynonymTwo.trimmed();
            text = u'(' + pair->SynonymName.trimmed().toUpper() +
                   (second.isEmpty() ? QString() : u'/' + second.toUpper()) + u')';
        }
        for (QLabel* label : labelsOf(field))
            if (label) label->setText(text);
    }
}

// Item and member values on the window

QString TConfigurationsController::ItemDimensionsText(const TCustomOrm& AItem) {
    const auto whole = [&AItem](const char* AField) {
        return QString::number(qRound64(AItem.Field(QLatin1String(AField)).AsFloat()));
    };
    return QStringLiteral("%1 x %2 x %3").arg(whole("DIM_X"), whole("DIM_Y"), whole("DIM_Z"));
}

QString TConfigurationsController::ItemPropsText(const TCustomOrm& AItem) {
    const auto value = [&AItem](const char* AField) { return AItem.Field(QLatin1String(AField)).AsString(); };
    return QStringLiteral("F = ") + value("CD_FAMILY") + QStringLiteral(", T = ") + value("CD_ITEM_TYPE") +
           QStringLiteral(", M = ") + value("CD_MEASURE_UNIT") + QStringLiteral(", C = ") +
           value("CD_COLOR") + QStringLiteral(", ");
}

void TConfigurationsController::ShowItemValues() {
    TConfigurationsView* v = ConfigurationsView();
    if (!v) return;
    if (!FItem) {
        for (QLabel* label : {v->LabelCD_ITEM, v->LabelDS_ITEM, v->LabelITEM_DIMENSIONS, v->LabelITEM_PROPS,
                              v->LabelPRICE_Value, v->LabelCOST_Value, v->LabelCALC_PRICE, v->LabelCALC_COST})
            label->clear();
        v->EditFORMULA_CALC_PRICE->clear();
        v->EditFORMULA_CALC_COST->clear();
        return;
    }
    const TItemOrm& item = *FItem;
    const auto text = [&item](const char* AField) { return item.Field(QLatin1String(AField)).DisplayText(); };
    v->LabelCD_ITEM->setText(text("CD_ITEM"));
    v->LabelDS_ITEM->setText(text("DS_ITEM"));
    v->LabelITEM_DIMENSIONS->setText(ItemDimensionsText(item));
    v->LabelITEM_PROPS->setText(ItemPropsText(item));
    v->LabelPRICE_Value->setText(text("PRICE"));
    v->LabelCOST_Value->setText(text("COST"));
    // A total built on the rows' sums says so when rows are in error.
    const bool rowsInError = AnyMemberInError(item.Configuration());
    const auto total = [&](QLabel* ALabel, const char* AField, const char* AFormula, const char* ASum) {
        const QRegularExpression sum(QStringLiteral("\\b%1\\b").arg(QLatin1String(ASum)),
                                     QRegularExpression::CaseInsensitiveOption);
        const bool incomplete = rowsInError && item.Field(QLatin1String(AFormula)).AsString().contains(sum);
        ALabel->setText(incomplete ? FormatText(TIntlConfigurations::TextIncomplete, {text(AField)})
                                   : text(AField));
        ALabel->setToolTip(incomplete ? TIntlConfigurations::TextIncompleteHint : QString());
    };
    total(v->LabelCALC_PRICE, "CALC_PRICE", "FORMULA_CALC_PRICE", "SUM_PRICES");
    total(v->LabelCALC_COST, "CALC_COST", "FORMULA_CALC_COST", "SUM_COSTS");
    // The item's own formulas are read-only here; their dialogs change them.
    v->EditFORMULA_CALC_PRICE->setText(item.Field(QStringLiteral("FORMULA_CALC_PRICE")).AsString());
    v->EditFORMULA_CALC_COST->setText(item.Field(QStringLiteral("FORMULA_CALC_COST")).AsString());
    const QString unit = u'/' + item.Field(QStringLiteral("CD_MEASURE_UNIT")).AsString();
    for (QLabel* label : {v->LabelMeasureUnitCost, v->LabelMeasureUnitPrice, v->LabelMeasureUnitSumCosts,
                          v->LabelMeasureUnitSumPrices})
        label->setText(unit);
}

// Without a member (an item without rows) nothing of the member shown before stays.
void TConfigurationsController::ShowMemberValues() {
    TConfigurationsView* v = ConfigurationsView();
    if (!v) return;
    const TConfigMemberOrm* member = FEditComponent ? FEditComponent.get() : FShowComponent;
    const auto text = [member](const QString& AField) {
        return member ? member->Field(AField).AsString() : QString();
    };
    // No letter for no member: no choice, no mark.
    const QString none = QStringLiteral("#");
    const QString layout = member ? text(QStringLiteral("LAYOUT")).trimmed() : none;
    const QString orientation = member ? text(QStringLiteral("ORIENTATION")).trimmed() : none;
    v->LabelDS_COMPONENT->setText(text(QStringLiteral("DS_COMPONENT")));
    v->LabelPRICE->setText(member ? member->Field(QStringLiteral("PRICE")).DisplayText() : QString());
    v->LabelCOST->setText(member ? member->Field(QStringLiteral("COST")).DisplayText() : QString());
    // A letter of no choice checks none: the groups let go of their checked button meanwhile.
    QButtonGroup* place = v->RadioButtonNone_1->group();
    QButtonGroup* grain = v->RadioButtonHorizontal_1->group();
    place->setExclusive(false);
    grain->setExclusive(false);
    for (auto radio = v->LayoutRadios.cbegin(); radio != v->LayoutRadios.cend(); ++radio)
        radio.value()->setChecked(radio.key() == layout);
    v->RadioButtonHorizontal_1->setChecked(orientation == QLatin1String("H"));
    v->RadioButtonVertical_1->setChecked(orientation == QLatin1String("V"));
    place->setExclusive(true);
    grain->setExclusive(true);
    const auto showIfApplicable = [this](QWidget* AControl, bool AMatch) {
        AControl->setVisible(AMatch && !FInapplicable.contains(AControl));
    };
    for (int n = 2; n <= 3; ++n) {
        for (const QString& letter : TConfigurationsView::LayoutLetters)
            showIfApplicable(
                v->Control<QLabel>(
                    QStringLiteral("Label%1_%2").arg(TConfigurationsView::LayoutName(letter)).arg(n)),
                letter == layout);
        showIfApplicable(v->Control<QLabel>(QStringLiteral("LabelHorizontal_%1").arg(n)),
                         orientation == QLatin1String("H"));
        showIfApplicable(v->Control<QLabel>(QStringLiteral("LabelVertical_%1").arg(n)),
                         orientation == QLatin1String("V"));
        for (const QString& axis : {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")})
            v->Control<QLabel>(QStringLiteral("LabelFORMULA_DIM_%1_%2").arg(axis).arg(n))
                ->setText(text(QStringLiteral("FORMULA_DIM_") + axis));
    }
    for (int n = 1; n <= 3; ++n) {
        const QString opacity = text(QStringLiteral("OPACITY_%1").arg(n));
        v->Control<QLabel>(QStringLiteral("LabelAlpha_%1").arg(n))
            ->setText(opacity.isEmpty() || opacity == QLatin1String("0") ? QStringLiteral("---")
                                                                         : opacity + u'%');
    }
}

void TConfigurationsController::ClearMemberForm() {
    TConfigurationsView* v = ConfigurationsView();
    FConfigDataSet->Close();
    FConfigDataSet->CreateDataSet();
    // The mapper leaves its controls as they were: they are emptied here.
    for (QLineEdit* edit : v->TabItemFORMULAS->findChildren<QLineEdit*>())
        edit->clear();
    for (TFlagCheckBox* flag : v->TabItemFORMULAS->findChildren<TFlagCheckBox*>())
        flag->SetFlag(QString());
    for (QSlider* opacity : v->TabItemFORMULAS->findChildren<QSlider*>())
        opacity->setValue(0);
    v->ImageIMG_DRAW_1->clear();
    v->MemoScriptINITIAL->clear();
    v->MemoScriptFINAL->clear();
    ShowMemberValues();
}

void TConfigurationsController::BindShownMember(TConfigMemberOrm* AMember) {
    TConfigurationsView* v = ConfigurationsView();
    if (!v || !AMember) return;
    AMember->SetBindDataSet(FConfigDataSet.get());
    v->MapperConfig->toFirst();
    ShowMemberValues();
}

// Showing an item

bool TConfigurationsController::ShowConfiguration(const TItemOrm& AItem) {
    TConfigurationsView* v = ConfigurationsView();
    if (v && v->Mode() == TMode::fmEdit) {
        v->ShowMessage(TIntlConfigurations::TextYouMustFirstAcceptOrCancel);
        return false;
    }
    TakeItem(AItem.Clone());
    if (v && v->SwitchAutoDrawing->isChecked()) OnClick_DrawOpenSCAD();
    return true;
}

QString TConfigurationsController::LoadConfiguration(TItemOrm& AItem) {
    const QString station = AItem.Field(QStringLiteral("CD_MNF_STATION")).AsString();
    const QString result =
        FModel->LoadConfiguration(AItem, AItem.Configuration(), station,
                                  AItem.Field(QStringLiteral("DS_MNF_STATION")).AsString(), station);
    EvaluateItem(AItem);
    return result;
}

void TConfigurationsController::MessageListener(int ASenderID, int AMessageID) {
    TConfigurationsView* v = ConfigurationsView();
    if (!v || !FItem) return;
    if (AMessageID == TControllersManager::MsgRowChanged) {
        if (ASenderID != static_cast<int>(TAppModule::amItems) || !v->SwitchAutoDrawing->isChecked()) return;
        TItemsModel items(*Setup().DBController(), Setup().DisplayFormats(), true);
        // Reading the code leaves the model on its row, which refills the item.
        items.GetCurrent(FItem->Field(QStringLiteral("CD_ITEM")).AsString());
        items.GetCurrent(*FItem);
        FItem->SendUpdates();
        RefreshTreeView();
        OnClick_DrawOpenSCAD();
    } else if (AMessageID == TControllersManager::MsgLanguageChanged) {
        SetIntlViewTexts();
        FTreeModel->SetLanguage(Setup().Language());
        RefreshTreeView();
    }
}

// Deploy tree

void TConfigurationsController::RefreshTreeView() {
    TConfigurationsView* v = ConfigurationsView();
    if (!v) return;
    FTreeModel->Reset(FItem ? &FItem->Configuration() : nullptr);
    InstallRowButtons();
    v->WidenDeployTree();
    if (FTreeModel->rowCount() > 0)
        v->TreeViewDeploy->setCurrentIndex(FTreeModel->index(0, 0));
    else
        SyncTreeView();
}

void TConfigurationsController::InstallRowButtons() {
    ::InstallRowButtons(
        *ConfigurationsView()->TreeViewDeploy, *FTreeModel,
        [this](const QString& AButton, const QModelIndex& ARow) { OnRowButton(AButton, ARow); });
}

void TConfigurationsController::OnRowButton(const QString& AButton, const QModelIndex& ARow) {
    Guard([&] {
        ConfigurationsView()->TreeViewDeploy->setCurrentIndex(ARow.siblingAtColumn(0));
        if (AButton == QLatin1String("BtnModifyLine"))
            OnClick_Modify();
        else if (AButton == QLatin1String("BtnDeleteLine"))
            OnClick_Delete();
        else if (AButton == QLatin1String("BtnCloneLine"))
            OnClick_Clone();
        else if (AButton == QLatin1String("BtnDetailLine"))
            OnClick_Detail();
    });
}

QModelIndex TConfigurationsController::SelectedRow() const {
    return View() ? ConfigurationsView()->TreeViewDeploy->currentIndex().siblingAtColumn(0) : QModelIndex();
}

bool TConfigurationsController::SelectedIsFirstLevel() const {
    const QModelIndex row = SelectedRow();
    return row.isValid() && FTreeModel->Level(row) == 1;
}

void TConfigurationsController::OnClick_TreeViewItem() {
    TConfigurationsView* v = ConfigurationsView();
    if (!SelectedRow().isValid() || v->Mode() == TMode::fmEdit) return;
    v->BtnModify->setVisible(SelectedIsFirstLevel());
    SyncTreeView();
    if (v->SwitchAutoDrawing->isChecked()) OnClick_DrawOpenSCAD();
}

void TConfigurationsController::SyncTreeView() {
    TConfigurationsView* v = ConfigurationsView();
    if (FTreeModel->rowCount() == 0) {
        if (FShowComponent) FShowComponent->SetBindDataSet(nullptr);
        FShowComponent = nullptr;
        ClearMemberForm();
        return;
    }
    const QModelIndex row = SelectedRow();
    if (!row.isValid()) return;
    if (FShowComponent) {
        FShowComponent->TagFloat = 0;
        FShowComponent->SetBindDataSet(nullptr);
    }
    FShowComponent = FTreeModel->Member(row);
    FShowComponent->TagFloat = 1.0;
    BindShownMember(FShowComponent);
    v->MemoScriptINITIAL->setPlainText(FShowComponent->Field(QStringLiteral("SCRIPT_INITIAL")).AsString());
    v->MemoScriptFINAL->setPlainText(FShowComponent->Field(QStringLiteral("SCRIPT_FINAL")).AsString());
    ReorganizeDimensionControls(Coalesce(FShowComponent->Field(QStringLiteral("LAYOUT")), u'#'),
                                Coalesce(FShowComponent->Field(QStringLiteral("ORIENTATION")), u'#'));
    HideInapplicableControls(*FShowComponent);
    FModel->TryToShowImgDraw1(FShowComponent->Field(QStringLiteral("CD_COMPONENT")).AsString());
    v->ShowComponentPicture(FModel->ImgDraw1());
}

// Editing a member

bool TConfigurationsController::BeginEdit() {
    TConfigurationsView* v = ConfigurationsView();
    if (!v || !FShowComponent || !SelectedIsFirstLevel() || v->Mode() == TMode::fmEdit) return false;
    FShowComponent->SetBindDataSet(nullptr);
    FEditComponent = FShowComponent->Clone();
    FEditComponent->Edit();
    FEditComponent->SetBindDataSet(FConfigDataSet.get());
    v->MapperConfig->toFirst();
    v->SetFormMode(TMode::fmEdit);
    ShowMemberValues();
    return true;
}

void TConfigurationsController::DropEdit() {
    TConfigurationsView* v = ConfigurationsView();
    if (FEditComponent) {
        FEditComponent->SetBindDataSet(nullptr);
        FEditComponent->Cancel();
    }
    FEditComponent.reset();
    v->SetFormMode(TMode::fmView);
    BindShownMember(FShowComponent);
}

void TConfigurationsController::TakeFormIntoEditedMember() {
    ConfigurationsView()->MapperConfig->submit();
    FEditComponent->Calculate();
    FEditComponent->SendUpdates();
}

void TConfigurationsController::EvaluateSelectedMember() {
    if (!FEditComponent || !FItem) return;
    auto copy = FEditComponent->Clone();
    copy->Edit();
    copy->EvaluateKeepingError(FItem.get());
    if (copy->DataSet().CanModify()) copy->Post();
    ReplaceShownMember(std::move(copy));
    EvaluateItem(*FItem);
    TConfigurationsView* v = ConfigurationsView();
    v->TreeViewDeploy->setCurrentIndex(SelectedRow());
    if (v->SwitchAutoDrawing->isChecked()) OnClick_DrawOpenSCAD();
}

// The copy takes the old member's place in the item's list, the tree row and the shown
// member; the old member (and the sub-members its sub-rows showed) goes last.
void TConfigurationsController::ReplaceShownMember(std::unique_ptr<TConfigMemberOrm> ACopy) {
    const QModelIndex row = SelectedRow();
    TMembers& members = FItem->Configuration();
    const auto entry = std::find_if(members.begin(), members.end(),
                                    [this](const auto& AMember) { return AMember.get() == FShowComponent; });
    if (!row.isValid() || entry == members.end()) return;
    std::unique_ptr<TConfigMemberOrm> old = std::move(*entry);
    *entry = std::move(ACopy);
    TConfigMemberOrm* copy = entry->get();
    copy->TagFloat = old->TagFloat;
    FTreeModel->ReplaceMember(row, copy);
    const bool wasBound = old->BindDataSet() != nullptr;
    old->SetBindDataSet(nullptr);
    FShowComponent = copy;
    if (wasBound) BindShownMember(copy);
    InstallRowButtons();
    old.reset();
}

void TConfigurationsController::EvaluateItem(TItemOrm& AItem) {
    AItem.SetSynonyms(ReadSynonyms());
    AItem.Evaluate();
    AItem.SendUpdates();
    if (&AItem == FItem.get()) ShowItemValues();
}

TConfigMemberOrm::TSynonyms TConfigurationsController::ReadSynonyms() const {
    return std::make_shared<const TSynonymDictionary>(
        TSynonymsModel(*Setup().DBController(), Setup().DisplayFormats(), false).GetSynonyms());
}

QChar TConfigurationsController::Coalesce(const TOrmField& AField, QChar ADefault) {
    const QString text = AField.IsNull() ? QString() : AField.AsString();
    return text.trimmed().isEmpty() ? ADefault : text.at(0);
}

QString TConfigurationsController::Coalesce(const TOrmField& AFirst, const TOrmField& ASecond) {
    return !AFirst.IsNull() && !AFirst.AsString().trimmed().isEmpty() ? AFirst.AsString()
                                                                      : ASecond.AsString();
}

QList<QWidget*> TConfigurationsController::DimensionControls(const QString& AAxis) const {
    TConfigurationsView* v = ConfigurationsView();
    return {v->Control<QWidget>(QStringLiteral("EditFORMULA_DIM_%1_1").arg(AAxis)),
            v->Control<QWidget>(QStringLiteral("LabelFORMULA_DIM_%1_2").arg(AAxis)),
            v->Control<QWidget>(QStringLiteral("LabelFORMULA_DIM_%1_3").arg(AAxis))};
}

void TConfigurationsController::ReorganizeDimensionControls(QChar ALayout, QChar AOrientation) {
    TConfigurationsView* v = ConfigurationsView();
    if (!v || ALayout == u'#' || AOrientation == u'#') return;
    const QStringList axes = SlotAxes(ALayout, AOrientation);
    if (axes.isEmpty()) return;
    const TDimensionsPanel::TSlot* slotList[] = {&TDimensionsPanel::SlotX, &TDimensionsPanel::SlotY,
                                                 &TDimensionsPanel::SlotZ};
    for (int slot = 0; slot < 3; ++slot) {
        const QList<QWidget*> controls = DimensionControls(axes[slot]);
        for (int drawing = 0; drawing < controls.size(); ++drawing)
            v->DimensionsPanels[drawing]->PlaceInSlot(controls[drawing], *slotList[slot]);
    }
}

void TConfigurationsController::HideInapplicableControls(const TConfigMemberOrm& AMember) {
    TConfigurationsView* v = ConfigurationsView();
    if (!v) return;
    const auto type =
        FModelItemTypes->GetForCD_ITEM(AMember.Field(QStringLiteral("CD_COMPONENT")).AsString());
    const TCSGObject kind =
        type ? TManufacturingTools::GetCSGObject(type->Field(QStringLiteral("CSG_OBJECT")).AsString())
             : TCSGObject::csgNone;
    const TUpdatesSuspended suspended(v);
    QList<QWidget*> orientation{v->RadioButtonHorizontal_1, v->RadioButtonVertical_1};
    QList<QWidget*> layout;
    for (QRadioButton* radio : v->LayoutRadios)
        layout << radio;
    for (int n = 2; n <= 3; ++n) {
        orientation << v->Control<QWidget>(QStringLiteral("LabelHorizontal_%1").arg(n))
                    << v->Control<QWidget>(QStringLiteral("LabelVertical_%1").arg(n));
        for (const QString& letter : TConfigurationsView::LayoutLetters)
            layout << v->Control<QWidget>(
                QStringLiteral("Label%1_%2").arg(TConfigurationsView::LayoutName(letter)).arg(n));
    }
    layout << orientation << v->ImageWizardLayout;
    const QList<QWidget*> x = DimensionControls(QStringLiteral("X"));
    const QList<QWidget*> y = DimensionControls(QStringLiteral("Y"));
    const QList<QWidget*> z = DimensionControls(QStringLiteral("Z"));
    FInapplicable.clear();
    for (const QList<QWidget*>* group : std::initializer_list<const QList<QWidget*>*>{&layout, &x, &y, &z})
        for (QWidget* control : *group)
            control->setVisible(true);
    ShowMemberValues();
    QList<const QList<QWidget*>*> hidden;
    switch (kind) {
    case TCSGObject::csgProfile:
    case TCSGObject::csgCaged:
        hidden = {&layout, &x, &y};
        break;
    case TCSGObject::csgSpecificDrawing:
    case TCSGObject::csgOtherOp:
    case TCSGObject::csgReduction:
    case TCSGObject::csgChannel:
    case TCSGObject::csgCleavage:
        hidden = {&orientation};
        break;
    case TCSGObject::csgCountersunk:
    case TCSGObject::csgMark:
    case TCSGObject::csgMitreJointA:
    case TCSGObject::csgMitreJointB:
    case TCSGObject::csgMitreJointC:
    case TCSGObject::csgMitreJointD:
    case TCSGObject::csgMitreJointE:
    case TCSGObject::csgMitreJointF:
    case TCSGObject::csgMitreJointG:
    case TCSGObject::csgMitreJointH:
        hidden = {&layout};
        break;
    case TCSGObject::csgOpenwork:
    case TCSGObject::csgPerforation:
        hidden = {&orientation, &y};
        break;
    default:
        break;
    }
    for (const QList<QWidget*>* group : hidden)
        for (QWidget* control : *group) {
            control->setVisible(false);
            FInapplicable.insert(control);
        }
}

void TConfigurationsController::OnClickRadioButtonLAYOUT(QObject* ASender) {
    TConfigurationsView* v = ConfigurationsView();
    if (v->Mode() != TMode::fmEdit || !FEditComponent || !FEditComponent->DataSet().CanModify()) return;
    v->MapperConfig->submit();
    const QString letter = v->LayoutRadios.key(qobject_cast<QRadioButton*>(ASender), QStringLiteral("?"));
    if (letter == QLatin1String("?")) return;
    TOrmField& layout = FEditComponent->Field(QStringLiteral("LAYOUT"));
    if (letter.isEmpty()) {
        layout.Clear();
        FEditComponent->Field(QStringLiteral("ORIENTATION")).Clear();
    } else {
        layout.SetAsString(letter);
    }
    TakeFormIntoEditedMember();
    ReorganizeDimensionControls(Coalesce(layout, u'#'),
                                Coalesce(FEditComponent->Field(QStringLiteral("ORIENTATION")), u'#'));
    EvaluateSelectedMember();
}

void TConfigurationsController::OnClickRadioButtonORIENTATION(QObject* ASender) {
    TConfigurationsView* v = ConfigurationsView();
    if (v->Mode() != TMode::fmEdit || !FEditComponent || !FEditComponent->DataSet().CanModify()) return;
    v->MapperConfig->submit();
    TOrmField& orientation = FEditComponent->Field(QStringLiteral("ORIENTATION"));
    if (ASender == v->RadioButtonHorizontal_1)
        orientation.SetAsString(QStringLiteral("H"));
    else if (ASender == v->RadioButtonVertical_1)
        orientation.SetAsString(QStringLiteral("V"));
    else
        return;
    TakeFormIntoEditedMember();
    ReorganizeDimensionControls(Coalesce(FEditComponent->Field(QStringLiteral("LAYOUT")), u'#'),
                                Coalesce(orientation, u'#'));
    EvaluateSelectedMember();
}

void TConfigurationsController::OnClick_ImageWizardLayout() {
    TConfigurationsView* v = ConfigurationsView();
    if (v->Mode() != TMode::fmEdit || !FEditComponent) {
        v->ShowMessage(QStringLiteral("Must be in Edit mode"));
        return;
    }
    v->MapperConfig->submit();
    const QStringList axes = WizardAxes(Coalesce(FEditComponent->Field(QStringLiteral("LAYOUT")), u'#'),
                                        Coalesce(FEditComponent->Field(QStringLiteral("ORIENTATION")), u'#'));
    if (axes.isEmpty()) return;
    const TConfigMemberOrm::TSynonyms synonyms = ReadSynonyms();
    const auto nameFor = [&synonyms](const QString& AVariable) {
        const QString synonym = synonyms->value(AVariable).SynonymName.trimmed();
        return synonym.isEmpty() ? AVariable : synonym.toUpper();
    };
    FEditComponent->Field(QStringLiteral("FORMULA_DIM_X")).SetAsString(nameFor(axes[0]));
    FEditComponent->Field(QStringLiteral("FORMULA_DIM_Y")).SetAsString(nameFor(axes[1]));
    FEditComponent->Field(QStringLiteral("FORMULA_DIM_Z")).SetAsString(QStringLiteral("19"));
    FEditComponent->SendUpdates();
    EvaluateSelectedMember();
}

void TConfigurationsController::OnClick_HelpLayout() {
    TConfigurationsView* v = ConfigurationsView();
    static const QList<QPair<QString, QPair<TAppModule, TAppModule>>> pages{
        {QStringLiteral("L"), {TAppModule::amLayoutLFH, TAppModule::amLayoutLFV}},
        {QStringLiteral("R"), {TAppModule::amLayoutRTH, TAppModule::amLayoutRTV}},
        {QStringLiteral("D"), {TAppModule::amLayoutDWH, TAppModule::amLayoutDWV}},
        {QStringLiteral("U"), {TAppModule::amLayoutUPH, TAppModule::amLayoutUPV}},
        {QStringLiteral("B"), {TAppModule::amLayoutBKH, TAppModule::amLayoutBKV}},
        {QStringLiteral("F"), {TAppModule::amLayoutFTH, TAppModule::amLayoutFTV}}};
    TAppModule module = TAppModule::amLayouts;
    for (const auto& [letter, modules] : pages) {
        if (!v->LayoutRadios.value(letter)->isChecked()) continue;
        if (v->RadioButtonHorizontal_1->isChecked())
            module = modules.first;
        else if (v->RadioButtonVertical_1->isChecked())
            module = modules.second;
        else
            return;
        break;
    }
    CallWebHelp(Setup().GetRootHelpPath() +
                TModuleMng::AssemblesHelpURL(Setup().Language(), TAppGroup::agInvoicing, module));
}

void TConfigurationsController::OnDoubleClick_EditFormula() {
    TConfigurationsView* v = ConfigurationsView();
    if (v->Mode() == TMode::fmEdit) {
        OnClick_Save();
    } else if (v->Mode() == TMode::fmView) {
        OnClick_Modify();
        v->EditFORMULA_CD_COMPONENT->setFocus();
    }
}

bool TConfigurationsController::OnKeyDown(int AKey, QWidget* AFocused) {
    TConfigurationsView* v = ConfigurationsView();
    if (AKey != Qt::Key_Return && AKey != Qt::Key_Enter) return false;
    auto* edit = qobject_cast<QLineEdit*>(AFocused);
    if (!v || v->Mode() != TMode::fmEdit || !FEditComponent || !edit || edit->isReadOnly() ||
        !v->TabItemFORMULAS->isAncestorOf(edit) || edit == v->EditCD_MNF_STATION ||
        edit == v->EditDS_MNF_STATION || edit == v->EditDESTINATION || edit == v->EditDS_DESTINATION)
        return false;
    {
        const TUpdatesSuspended suspended(v);
        TakeFormIntoEditedMember();
        EvaluateSelectedMember();
    }
    edit->setFocus();
    return true;
}

// The item's own formulas and prices

// The formula is tried on a copy of the item first: a formula that does not evaluate
// is reported with the parser's message and stored nowhere.
void TConfigurationsController::EditItemFormula(const QString& AField, const QString& ACaption) {
    TConfigurationsView* v = ConfigurationsView();
    if (!FItem) return;
    QString formula = FItem->Field(AField).AsString();
    if (!TInputDialogs::Current().InputText(v, ACaption, TIntlConfigurations::TextInputAFormula, formula))
        return;
    auto trial = FItem->Clone();
    try {
        trial->Edit();
        trial->Field(AField).SetAsString(formula);
        trial->Post();
        EvaluateItem(*trial);
    } catch (const Exception& e) {
        TMessage::Error(v, e.Message());
        return;
    }
    try {
        if (AField == QLatin1String("FORMULA_CALC_PRICE"))
            FModel->UpdateFormulaItemPRICE(*trial);
        else
            FModel->UpdateFormulaItemCOST(*trial);
    } catch (const EcvRecordChangedByAnotherUser& changed) {
        // The item keeps the formula it had; the other user's is the one stored.
        TMessage::Error(v, changed.Message());
        return;
    }
    const TUpdatesSuspended suspended(v);
    FItem->Edit();
    FItem->Field(AField).SetAsString(formula);
    FItem->Post();
    FItem->KeepWrittenValues(*FItem, {AField});
    EvaluateItem(*FItem);
}

void TConfigurationsController::OnDblClick_EditFORMULA_CALC_PRICE() {
    EditItemFormula(QStringLiteral("FORMULA_CALC_PRICE"), TIntlConfigurations::FormulaPriceItem);
}

void TConfigurationsController::OnDblClick_EditFORMULA_CALC_COST() {
    EditItemFormula(QStringLiteral("FORMULA_CALC_COST"), TIntlConfigurations::FormulaCostItem);
}

void TConfigurationsController::ApplyAmountToItem(bool APrice) {
    if (!FItem) return;
    const QString code = FItem->Field(QStringLiteral("CD_ITEM")).AsString();
    const TOrmField& calculated = APrice ? FItem->CALC_PRICE() : FItem->CALC_COST();
    const TFixed amount = calculated.AsFixed();
    if (APrice)
        FModel->ApplyPriceToItem(code, amount);
    else
        FModel->ApplyCostToItem(code, amount);
    FItem->Edit();
    FItem->Field(APrice ? QStringLiteral("PRICE") : QStringLiteral("COST")).SetAsFixed(amount);
    FItem->Post();
    FItem->SendUpdates();
    ShowItemValues();
}

void TConfigurationsController::OnClick_ApplyPriceToItem() {
    ApplyAmountToItem(true);
}

void TConfigurationsController::OnClick_ApplyCostToItem() {
    ApplyAmountToItem(false);
}

// Bill of materials

// The total is the figure the header shows as the calculated price, from the same evaluation.
TBillOfMaterials TConfigurationsController::BuildBillOfMaterials() const {
    if (!FItem) return {};
    const TMembers& members = FItem->Configuration();
    std::optional<TFixed> productPrice;
    if (!FItem->Field(QStringLiteral("FORMULA_CALC_PRICE")).AsString().trimmed().isEmpty())
        productPrice = FItem->CALC_PRICE().AsFixed();
    return BillOfMaterials(members, FModel->BOMFacts(ComponentCodes(members)), productPrice);
}

void TConfigurationsController::OnClick_BOM() {
    FBOM = BuildBillOfMaterials();
    ShowBillOfMaterials();
}

void TConfigurationsController::ShowBillOfMaterials() {
    TConfigurationsView* v = ConfigurationsView();
    QTreeWidget* tree = v->TreeViewBOM;
    const TBOMTexts texts = BOMTexts(FBOM, Setup().DisplayFormats());
    tree->clear();
    CaptionBOM(tree, texts.Captions);
    const auto alignNumbers = [](QTreeWidgetItem* ARow) {
        for (int column : BOMNumberColumns)
            ARow->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    };
    for (const TBOMTexts::TRow& line : texts.Rows) {
        auto* row = new QTreeWidgetItem(tree, line.Cells);
        alignNumbers(row);
        if (line.InError)
            for (int column = 0; column < row->columnCount(); ++column)
                row->setForeground(column, QColor(176, 0, 0));
    }
    auto* total = new QTreeWidgetItem(tree);
    total->setText(6, TIntlConfigurations::TextBOMTotal);
    total->setText(7, texts.Total);
    alignNumbers(total);
    QFont bold = total->font(7);
    bold.setBold(true);
    total->setFont(6, bold);
    total->setFont(7, bold);
    if (!texts.Note.isEmpty()) {
        total->setText(2, texts.Note);
        total->setForeground(2, QColor(176, 0, 0));
        total->setToolTip(7, TIntlConfigurations::TextIncompleteHint);
    }
    for (int column = 0; column < tree->columnCount(); ++column)
        tree->resizeColumnToContents(column);
}

// Reports, help, export

void TConfigurationsController::OpenReports(std::unique_ptr<TReportingController>& AController,
                                            bool ADesign) {
    TConfigurationsView* v = ConfigurationsView();
    OpenModuleReports(Setup(), *FModel, ModuleMng()->ModuleName(), *v, *v->LayoutRoot, AController, ADesign,
                      TIntlCommon(Setup().Language()).CaptionConfigurations);
}

void TConfigurationsController::OnClick_Report() {
    TConfigurationsView* v = ConfigurationsView();
    if (!FItem) return;
    FBOM = BuildBillOfMaterials();
    ShowBillOfMaterials();
    std::unique_ptr<TReportEngine> report =
        BillOfMaterialsReport(FBOM, FItem->Field(QStringLiteral("CD_ITEM")).AsString(),
                              FItem->Field(QStringLiteral("DS_ITEM")).AsString(), Setup().Language(),
                              Setup().DisplayFormats(), TClock::Current().Now().date());
    report->Prepare();
    auto* preview = new TReportPreview(report->SharedPreparedPages(), v,
                                       IsSpanishLanguage(Setup().Language()) ? TReportPreviewTexts::Spanish()
                                                                             : TReportPreviewTexts());
    preview->setObjectName(QStringLiteral("BillOfMaterialsPreview"));
    preview->show();
}

void TConfigurationsController::OnClick_ReportsDesign() {
    OpenReports(FReportDesign, true);
}

void TConfigurationsController::OnClick_ExportConfig() {
    if (FItem) FItem->SendUpdates();
    ShowItemValues();
}

void TConfigurationsController::OnClick_Help() {
    ShowHelp();
}
