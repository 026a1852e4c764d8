#include "DocumentsControllers.h"

#include "ControllerLargeProcessMonitor.h"
#include "ControllerShowTargetDocument.h"
#include "ControllerWorkflowEvtCol.h"
#include "ControllerWorkflowSttCmm.h"
#include "Corvelan.ProfileOptions.h"

void RegisterDocumentsControllers() {
    TControllerClass::Register<TLargeProcessMonitorController>(
        QStringLiteral("TLargeProcessMonitorController"));
    TControllerClass::Register<TShowTargetDocumentController>(
        QStringLiteral("TShowTargetDocumentController"));
}
