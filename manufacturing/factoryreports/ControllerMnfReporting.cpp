#include "ControllerMnfReporting.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"

namespace {

std::unique_ptr<TMnfReportingModel> OpenStation(TSetup& ASetup, const QString& AStation) {
    if (!ASetup.DBController())
        throw Exception(QStringLiteral("Reporting needs an open enterprise connection"));
    auto model = std::make_unique<TMnfReportingModel>(*ASetup.DBController(), ASetup.DisplayFormats(), false);
    model->Language = ASetup.Language();
    model->SetMnfStation(AStation);
    model->SetSetup(&ASetup);
    model->DoInitialize();
    return model;
}

} // namespace

TMnfReportingController::TMnfReportingController(TSetup& ASetup, TDataProvider AData, const QString& AStation)
    : TReportingController(ASetup, OpenStation(ASetup, AStation), std::move(AData)) {}
