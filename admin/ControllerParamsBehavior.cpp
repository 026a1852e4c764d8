#include "ControllerParamsBehavior.h"

#include "AdminSetupAccess.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.Setup.h"
#include "ModelParameters.h"
#include "ViewParamsBehavior.h"

TParamsBehaviorController::TParamsBehaviorController(TSetup& ASetup)
    : TSettingsController(ASetup),
      FModel(std::make_unique<TParametersModel>(*ASetup.DBController(), ASetup.DisplayFormats(), false)),
      FIntlParamsBehavior(ASetup.Language()) {
    CreateModuleMng(TAppModule::amParamsBehavior, TAppGroup::agInvoicing);
}

TParamsBehaviorController::~TParamsBehaviorController() = default;

const QStringList& TParamsBehaviorController::OwnColumns() {
    static const QStringList columns{
        QStringLiteral("SHOW_CUSTOMER_LIST_AUTO"), QStringLiteral("SHOW_SUPPLIER_LIST_AUTO"),
        QStringLiteral("SHOW_ITEM_LIST_AUTO"), QStringLiteral("DEPLOY_CONFIG_ON_ITEM_INSERT")};
    return columns;
}

TParamsBehaviorView* TParamsBehaviorController::BehaviorView() const {
    return static_cast<TParamsBehaviorView*>(View());
}

TFormSettingsView* TParamsBehaviorController::CreateSettingsView() {
    auto* view = new TParamsBehaviorView;
    view->SetPosition(TFormPosition::poScreenCenter);
    FModel->SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    return view;
}

std::unique_ptr<TCustomOrm> TParamsBehaviorController::NewRecord() const {
    return std::make_unique<TParametersOrm>(FModel->DisplayFormats());
}

bool TParamsBehaviorController::ReadNewest(TCustomOrm& ARecord) {
    FModel->Refresh();
    if (FModel->TableIsEmpty()) return false;
    FModel->GetCurrent(static_cast<TParametersOrm&>(ARecord));
    return true;
}

void TParamsBehaviorController::SaveEdited(const TCustomOrm& AEdited) {
    FModel->SaveOwnColumns(static_cast<const TParametersOrm&>(AEdited), OwnColumns(),
                           LoggedUserCode(Setup()));
}

void TParamsBehaviorController::AfterSave() {
    if (AppConfig) AppConfig->ReloadParameters();
}

void TParamsBehaviorController::RegisterControls() {
    TParamsBehaviorView* view = BehaviorView();
    const QList<TFlagCheckBox*> boxes{
        view->CheckBoxSHOW_CUSTOMER_LIST_AUTO, view->CheckBoxSHOW_SUPPLIER_LIST_AUTO,
        view->CheckBoxSHOW_ITEM_LIST_AUTO, view->CheckBoxDEPLOY_CONFIG_ON_ITEM_INSERT};
    for (int index = 0; index < boxes.size(); ++index) {
        view->ModeListAdd(boxes[index], TMode::fmEdit);
        Bind(boxes[index], OwnColumns()[index], "flag");
    }
}

void TParamsBehaviorController::SetIntlViewTexts() {
    TSettingsController::SetIntlViewTexts();
    FIntlParamsBehavior.ChangeLanguage(Setup().Language());
    const TIntlParamsBehavior& texts = FIntlParamsBehavior;
    TParamsBehaviorView* view = BehaviorView();
    view->setWindowTitle(texts.CaptionBehavior);
    view->CheckBoxSHOW_CUSTOMER_LIST_AUTO->setText(texts.CheckBoxShowCustomerList);
    view->CheckBoxSHOW_SUPPLIER_LIST_AUTO->setText(texts.CheckBoxShowSupplierList);
    view->CheckBoxSHOW_ITEM_LIST_AUTO->setText(texts.CheckBoxShowItemList);
    view->CheckBoxDEPLOY_CONFIG_ON_ITEM_INSERT->setText(texts.CheckBoxDeployConfig);
}
