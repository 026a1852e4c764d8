#include "DocumentsControllers.h"

#include "ControllerLargeProcessMonitor.h"
#include "ControllerShowTargetDocument.h"

void RegisterDocumentsControllers() {
    TControllerClass::Register<TLargeProcessMonitorController>(
        QStringLiteral("TLargeProcessMonitorController"));
    TControllerClass::Register<TShowTargetDocumentController>(
        QStringLiteral("TShowTargetDocumentController"));
}
