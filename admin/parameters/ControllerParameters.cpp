#include "ControllerParameters.h"

#include "AdminSetupAccess.h"
#include "Corvelan.Exceptions.h"

TParametersController::TParametersController(TSetup& ASetup)
    : FSetup(ASetup), FModel(EnterpriseConnection(ASetup), ASetup.DisplayFormats(), true) {}

void TParametersController::CheckUserInDB() {
    FModel.CheckUserInDB(LoggedUserCode(FSetup));
}

void TParametersController::CheckUserInDocStatesConstraints() {
    FModel.CheckUserInDocStatesConstraints(LoggedUserCode(FSetup));
}

void TParametersController::CheckParametersExist() {
    FModel.CheckParameterRowExist();
}

std::unique_ptr<TParametersOrm> TParametersController::GetCurrentParameters() {
    return FModel.GetCurrent();
}

void TParametersController::Run() {
    throw Exception(QStringLiteral("ParametersController has not view to be saw"));
}
