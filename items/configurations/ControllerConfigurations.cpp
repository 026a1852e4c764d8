#include "ControllerConfigurations.h"

#include "ConfigurationsTreeDelegate.h"
#include "ConfigurationsTreeModel.h"
#include "ConfigurationsWindowUpdates.h"
#include "ControllerReporting.h"
#include "Corvelan.BindDataSet.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomViewLayout.h"
#include "Corvelan.InputDialogs.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "IntlConfigurations.h"
#include "ModelItemTypes.h"
#include "ModelItems.h"
#include "ViewConfigurations.h"

#include <QCheckBox>
#include <QDataWidgetMapper>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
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

void TConfigurationsController::OnClick_Help() {
    ShowHelp();
}
