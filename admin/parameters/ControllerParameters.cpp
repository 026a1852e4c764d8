#include "ControllerParameters.h"

#include "AdminSetupAccess.h"
#include "Corvelan.Exceptions.h"

// Only the parameters row is read: the lists the parameters screen offers are left closed,
// since the start of work in an enterprise waits for this.
TParametersController::TParametersController(TSetup& ASetup)
    : FSetup(ASetup), FModel(EnterpriseConnection(ASetup), ASetup.DisplayFormats(), false) {
    FModel.Refresh();
}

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
