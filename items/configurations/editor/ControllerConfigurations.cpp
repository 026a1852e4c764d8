#include "ControllerConfigurations.h"

#include "ConfigurationBOMPanel.h"
#include "ConfigurationDeployTree.h"
#include "ConfigurationEditorTexts.h"
#include "ConfigurationItemHeader.h"
#include "ConfigurationMemberEdit.h"
#include "ConfigurationMemberForm.h"
#include "ConfigurationNewRows.h"
#include "ConfigurationRowCommands.h"
#include "ConfigurationsTreeModel.h"
#include "ConfigurationsWindowTexts.h"
#include "ConfiguredItem.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomViewLayout.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "IntlConfigurations.h"
#include "ModelItems.h"
#include "ViewConfigurations.h"

#include <QCheckBox>
#include <QDataWidgetMapper>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

namespace {

// The controls of each mode: view, edit, fixed (always enabled) and read-only.
void RegisterModes(TConfigurationsView& AView) {
    TConfigurationsView* v = &AView;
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
}

// While a row is edited the trees take no clicks and only Save and Cancel show.
void AfterChangeMode(TConfigurationsView& AView, TMode AMode) {
    const bool editing = AMode == TMode::fmEdit;
    for (QWidget* curtain : {AView.LayoutCurtainDeploy, AView.LayoutCurtainBOM, AView.LayoutCurtainWorks})
        curtain->setAttribute(Qt::WA_TransparentForMouseEvents, editing);
    AView.MemoScriptINITIAL->setReadOnly(!editing);
    AView.MemoScriptFINAL->setReadOnly(!editing);
    AView.BtnSave->setVisible(editing);
    AView.BtnCancel->setVisible(editing);
    AView.BtnModify->setVisible(!editing);
}

} // namespace

TConfigurationsController::TConfigurationsController(TSetup& ASetup)
    : TViewController(ASetup), FHost{*this, [] {},
                                     [this](std::unique_ptr<TItemOrm> AItem) {
                                         FNavigation->Take(std::move(AItem));
                                     }},
      FItem(std::make_unique<TConfiguredItem>(*ASetup.DBController(), ASetup.DisplayFormats())),
      FTreeModel(new TConfigurationsTreeModel(this)),
      FEdit(std::make_unique<TConfigurationMemberEdit>(*FItem, *FTreeModel, ASetup.DisplayFormats())),
      FNewRows(
          std::make_unique<TConfigurationNewRows>(*FItem, *ASetup.DBController(), ASetup.DisplayFormats())),
      FBOM(std::make_unique<TConfigurationBOMPanel>(FHost, *FItem)),
      FTexts(std::make_unique<TConfigurationsWindowTexts>(FHost, *FTreeModel, *FBOM)),
      FHeader(std::make_unique<TConfigurationItemHeader>(FHost, *FItem, ASetup.DisplayFormats())),
      FTree(std::make_unique<TConfigurationDeployTree>(FHost, *FTreeModel)),
      FForm(std::make_unique<TConfigurationMemberForm>(FHost, *FItem, *FEdit, *FTree)),
      FRows(std::make_unique<TConfigurationRowCommands>(FHost, *FItem, *FEdit, *FNewRows, *FTree, *FForm)),
      FNavigation(std::make_unique<TConfigurationItemNavigation>(FHost, *FItem, *FEdit, *FTree, *FForm,
                                                                 *FHeader, *FBOM)) {
    CreateModuleMng(TAppModule::amProductConfigurator, TAppGroup::agInvoicing);
    FItem->SetOnEvaluated([this] { FHeader->Show(); });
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
    FTreeModel->Reset(nullptr);
    FEdit->ShowNone();
    FItem->Release();
    FBOM->Clear();
}

TConfigurationsView* TConfigurationsController::ConfigurationsView() const {
    return static_cast<TConfigurationsView*>(View());
}

TItemOrm* TConfigurationsController::Item() const {
    return FItem->Item();
}

TConfigMemberOrm* TConfigurationsController::ShowComponent() const {
    return FEdit->Shown();
}

TConfigMemberOrm* TConfigurationsController::EditComponent() const {
    return FEdit->Edited();
}

TConfigMemberOrm* TConfigurationsController::SavedComponent() const {
    return FNewRows->Kept();
}

const TBillOfMaterials& TConfigurationsController::BOM() const {
    return FBOM->BOM();
}

bool TConfigurationsController::Expanded() const {
    return FTree->Expanded();
}

const QList<TConfigurationsController::TItemStackEntry>& TConfigurationsController::ItemStack() const {
    return FNavigation->Stack();
}

QString TConfigurationsController::ItemDimensionsText(const TCustomOrm& AItem) {
    return TItemHeaderTexts::DimensionsOf(AItem);
}

QString TConfigurationsController::ItemPropsText(const TCustomOrm& AItem) {
    return TItemHeaderTexts::PropsOf(AItem);
}

// Window

void TConfigurationsController::Run() {
    auto* view = new TConfigurationsView;
    AttachView(view);
    FTreeModel->SetLanguage(Setup().Language());
    FTree->Attach([this](const QString& AButton, const QModelIndex&) {
        if (AButton == QLatin1String("BtnModifyLine"))
            OnClick_Modify();
        else if (AButton == QLatin1String("BtnDeleteLine"))
            FRows->Delete();
        else if (AButton == QLatin1String("BtnCloneLine"))
            FRows->Clone();
        else if (AButton == QLatin1String("BtnDetailLine"))
            FNavigation->Detail();
    });
    view->ExpanderDraw->setChecked(false);
    FTexts->Apply();
    view->TabControlDrawings->setCurrentIndex(0);
    view->BtnOK->hide();
    RegisterModes(*view);
    view->TabControlDrawings->setTabVisible(1, false);
    view->TabControlDrawings->setTabVisible(2, false);
    // Double clicks on the formulas and Enter in their edits.
    for (const char* name :
         {"ImageCube", "ImagePosition", "ImageDimensions", "LayoutFormulas", "LayoutDrawing", "LayoutBottom",
          "LayoutAllRight", "GroupBoxPrices", "LayoutUpper", "EditFORMULA_CD_COMPONENT", "EditDS_PIEZE",
          "EditFORMULA_QTY_QUANTITY", "LayoutFORMULA_CALC_PRICE", "LayoutFORMULA_CALC_COST",
          "EditFORMULA_CALC_PRICE", "EditFORMULA_CALC_COST"})
        view->Control<QWidget>(QLatin1String(name))->installEventFilter(this);
    view->installEventFilter(this);
    // The edits where Enter evaluates the edited member.
    for (QLineEdit* edit : view->TabItemFORMULAS->findChildren<QLineEdit*>())
        edit->installEventFilter(this);
    // The commands a screen built on this one may change.
    const QList<QPair<QAbstractButton*, void (TConfigurationsController::*)()>> commands{
        {view->BtnModify, &TConfigurationsController::OnClick_Modify},
        {view->BtnCancel, &TConfigurationsController::OnClick_Cancel},
        {view->BtnSave, &TConfigurationsController::OnClick_Save},
        {view->ImageHelpEdit, &TConfigurationsController::ShowHelp}};
    for (const auto& [button, command] : commands)
        GuardedConnect(button, &QAbstractButton::clicked, [this, command = command] { (this->*command)(); });
    GuardedConnect(view->BtnDrawOpenSCAD, &QAbstractButton::clicked, [this] { FHost.Draw(); });
    FForm->Attach();
    FHeader->Attach();
    FBOM->Attach();
    FRows->Attach();
    FNavigation->Attach();
    view->BindKey(TFormKey::fkCancel, view->BtnCancel);
    view->BindKey(TFormKey::fkModify, view->BtnModify);
    view->BindKey(TFormKey::fkReport, view->BtnReport);
    view->BindKey(TFormKey::fkAccept, view->BtnSave);
    FTexts->FillScriptHelpLists();
    view->SetAfterChangeMode([view](TMode AMode) { AfterChangeMode(*view, AMode); });
    view->SetFormMode(TMode::fmView);
    view->TreeViewDeploy->collapseAll();
    CreateToolTips();
    FItem->Model().SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    view->ApplyCommonAspects();
    view->SetMaxLengthToFields(FEdit->DataSet());
    view->SetFormMode(TMode::fmView);
    view->setWindowTitle(TIntlCommon(Setup().Language()).CaptionConfigurations);
    view->show();
    LoadViewLayout();
    Setup().SetOnInvReportDesign([this](TSetup&) { Guard([this] { FBOM->OpenDesigner(); }); });
    view->TreeViewDeploy->setFocus();
    view->TabControl1->setCurrentWidget(view->TabItemFORMULAS);
    view->TabControlDeploy->setCurrentWidget(view->TabItemDeploy);
    view->BtnOK->setVisible(HookMethod().IsAssigned());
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

bool TConfigurationsController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    TConfigurationsView* v = ConfigurationsView();
    if (!v) return false;
    if (FRows->FilterDrop(AWatched, AEvent)) return true;
    if (AWatched == v) {
        if (AEvent->type() == QEvent::WindowActivate) Guard([this] { FNavigation->Activate(); });
        return false;
    }
    if (AEvent->type() == QEvent::MouseButtonDblClick) {
        const QString name = AWatched->objectName();
        if (name.endsWith(QLatin1String("CALC_PRICE")))
            Guard([this] { FHeader->EditFormula(true); });
        else if (name.endsWith(QLatin1String("CALC_COST")))
            Guard([this] { FHeader->EditFormula(false); });
        else if (!qobject_cast<QLineEdit*>(AWatched) || name == QLatin1String("EditFORMULA_CD_COMPONENT") ||
                 name == QLatin1String("EditDS_PIEZE") || name == QLatin1String("EditFORMULA_QTY_QUANTITY"))
            // A double click on the formulas saves an edit and starts one otherwise.
            Guard([this, v] {
                if (v->Mode() == TMode::fmEdit) {
                    OnClick_Save();
                } else if (v->Mode() == TMode::fmView) {
                    OnClick_Modify();
                    v->EditFORMULA_CD_COMPONENT->setFocus();
                }
            });
        else
            return false;
        return true;
    }
    if (AEvent->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(AEvent);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        bool handled = false;
        Guard([&] { handled = FForm->Enter(qobject_cast<QWidget*>(AWatched)); });
        return handled;
    }
    return false;
}

// Showing an item

bool TConfigurationsController::ShowConfiguration(TItemOrm& AItem) {
    TConfigurationsView* v = ConfigurationsView();
    if (v && v->Mode() == TMode::fmEdit) {
        v->ShowMessage(TIntlConfigurations::TextYouMustFirstAcceptOrCancel);
        return false;
    }
    FNavigation->Take(AItem.Clone());
    if (v && v->SwitchAutoDrawing->isChecked()) FHost.Draw();
    return true;
}

QString TConfigurationsController::LoadConfiguration(TItemOrm& AItem) {
    return FItem->Load(AItem);
}

void TConfigurationsController::MessageListener(int ASenderID, int AMessageID) {
    TConfigurationsView* v = ConfigurationsView();
    if (!v || !Item()) return;
    if (AMessageID == TControllersManager::MsgRowChanged) {
        if (ASenderID != static_cast<int>(TAppModule::amItems) || !v->SwitchAutoDrawing->isChecked()) return;
        TItemsModel items(*Setup().DBController(), Setup().DisplayFormats(), true);
        // Reading the code leaves the model on its row, which refills the item.
        items.GetCurrent(FItem->Code());
        items.GetCurrent(*Item());
        Item()->SendUpdates();
        FForm->ShowRows();
        FHost.Draw();
    } else if (AMessageID == TControllersManager::MsgLanguageChanged) {
        FTexts->Apply();
        FTreeModel->SetLanguage(Setup().Language());
        FForm->ShowRows();
    }
}

void TConfigurationsController::SetOnDeletedConfiguration(std::function<void()> AHook) {
    if (AHook)
        DelegDeletedConfiguration = [AHook = std::move(AHook)](QObject*) { AHook(); };
    else
        DelegDeletedConfiguration = nullptr;
}

void TConfigurationsController::DeleteConfiguration() {
    if (!FNavigation->DeleteConfiguration()) return;
    if (DelegDeletedConfiguration) DelegDeletedConfiguration(this);
    CloseView();
}

// The commands

bool TConfigurationsController::BeginEdit() {
    return FForm->Begin();
}

void TConfigurationsController::DropEdit() {
    FForm->Drop();
}

void TConfigurationsController::OnClick_Modify() {
    FRows->Modify();
}

void TConfigurationsController::OnClick_Save() {
    FRows->Save();
}

void TConfigurationsController::OnClick_Cancel() {
    FRows->Cancel();
}

bool TConfigurationsController::SaveChanges() {
    return FRows->SaveChanges();
}

void TConfigurationsController::InsertComponent(const TItemOrm& AItem) {
    FRows->Insert(AItem);
}

void TConfigurationsController::OnClick_OK_NewComponent(QObject* ASender, const TItemOrm& AItem) {
    Q_UNUSED(ASender)
    FRows->Insert(AItem);
}

bool TConfigurationsController::DragOver(QObject* ATarget, const QMimeData* AData) const {
    return FRows->DragOver(ATarget, AData);
}

void TConfigurationsController::OnClick_ImageWizardLayout() {
    FForm->RunLayoutWizard();
}

void TConfigurationsController::PushItemStack() {
    FNavigation->Push();
}

void TConfigurationsController::CollapseAndExpandItems() {
    FTree->ToggleAll();
}

void TConfigurationsController::OnClick_ItemList() {
    FRows->PickComponent();
}

void TConfigurationsController::OnClick_CopyComponent() {
    FRows->Copy();
}

void TConfigurationsController::OnClick_PasteComponent() {
    FRows->Paste();
}

void TConfigurationsController::OpenConfigurationInANewInstance() {
    FNavigation->OpenInNewEditor();
}

void TConfigurationsController::ShowItem() {
    FNavigation->OpenItemCard();
}
