#include "ControllerParamsSettings.h"

#include "AdminSetupAccess.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "ModelParameters.h"

TParamsSettingsController::TParamsSettingsController(TSetup& ASetup, bool AOpenLists)
    : TSettingsController(ASetup), FModel(std::make_unique<TParametersModel>(
                                       *ASetup.DBController(), ASetup.DisplayFormats(), AOpenLists)) {}

TParamsSettingsController::~TParamsSettingsController() = default;

TFormSettingsView* TParamsSettingsController::Prepared(TFormSettingsView* AView) {
    AView->SetPosition(TFormPosition::poScreenCenter);
    FModel->SetShowMessage([AView](const QString& AText) { AView->ShowMessage(AText); });
    return AView;
}

std::unique_ptr<TCustomOrm> TParamsSettingsController::NewRecord() const {
    return std::make_unique<TParametersOrm>(FModel->DisplayFormats());
}

bool TParamsSettingsController::ReadNewest(TCustomOrm& ARecord) {
    FModel->Refresh();
    if (FModel->TableIsEmpty()) return false;
    FModel->GetCurrent(static_cast<TParametersOrm&>(ARecord));
    return true;
}

void TParamsSettingsController::SaveEdited(const TCustomOrm& AEdited) {
    FModel->SaveOwnColumns(static_cast<const TParametersOrm&>(AEdited), OwnColumns(),
                           LoggedUserCode(Setup()));
}
