#include "ControllerParamsBehavior.h"

#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.Setup.h"
#include "ViewParamsBehavior.h"

TParamsBehaviorController::TParamsBehaviorController(TSetup& ASetup)
    : TParamsSettingsController(ASetup, false), FIntlParamsBehavior(ASetup.Language()) {
    CreateModuleMng(TAppModule::amParamsBehavior, TAppGroup::agInvoicing);
}

TParamsBehaviorController::~TParamsBehaviorController() = default;

const QStringList& TParamsBehaviorController::BehaviorColumns() {
    static const QStringList columns{
        QStringLiteral("SHOW_CUSTOMER_LIST_AUTO"), QStringLiteral("SHOW_SUPPLIER_LIST_AUTO"),
        QStringLiteral("SHOW_ITEM_LIST_AUTO"), QStringLiteral("DEPLOY_CONFIG_ON_ITEM_INSERT")};
    return columns;
}

TParamsBehaviorView* TParamsBehaviorController::BehaviorView() const {
    return static_cast<TParamsBehaviorView*>(View());
}

TFormSettingsView* TParamsBehaviorController::CreateSettingsView() {
    return Prepared(new TParamsBehaviorView);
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
        Bind(boxes[index], BehaviorColumns()[index], "flag");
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
