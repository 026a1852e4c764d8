#pragma once

#include "Corvelan.Setup.h"
#include "ModelParameters.h"

// The enterprise parameters for other code, without a window: the start of work in
// an enterprise checks the logged user and reads the parameters in force through it.
class TParametersController {
public:
    explicit TParametersController(TSetup& ASetup);

    void CheckUserInDB();
    void CheckUserInDocStatesConstraints();
    void CheckParametersExist();
    // The caller owns the record.
    std::unique_ptr<TParametersOrm> GetCurrentParameters();
    // Fails: there is no screen behind this controller.
    void Run();

    TParametersModel& Model() { return FModel; }

private:
    TSetup& FSetup;
    TParametersModel FModel;
};
