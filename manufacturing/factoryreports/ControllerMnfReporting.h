#pragma once

#include "ControllerReporting.h"
#include "ModelMnfReporting.h"

#include <QString>

// The factory forms of one station in the report manager's windows: the design window (Run:
// create, import, preview, export, design and delete the station's templates) and the
// selection window (ShowReports). The templates read the datasets the caller hands over when
// they run. Not opened through the controllers manager: its creator owns it and frees it,
// normally in its result handler.
class TMnfReportingController : public TReportingController {
    Q_OBJECT

public:
    using TDataProvider = TReportDataProvider;

    // Raises the model's exception for a blank station.
    TMnfReportingController(TSetup& ASetup, TDataProvider AData, const QString& AStation);

    // The design window; captioned "Report Design (<caption>)" when a caption is given.
    void Run() { Run(QString()); }
    void Run(const QString& ACaption) { TReportingController::Run(ACaption); }

    // Kept for the caller; the store does not use them.
    void SetCaller(const QString& AHelpGroup, const QString& AModuleName) {
        FCallerHelpGroup = AHelpGroup;
        FCallerModuleName = AModuleName;
    }
    TMnfReportingModel& Model() const { return static_cast<TMnfReportingModel&>(Store()); }

private:
    QString FCallerHelpGroup;
    QString FCallerModuleName;
};
