#include "DocumentsControllers.h"

#include "ControllerLargeProcessMonitor.h"

void RegisterDocumentsControllers() {
    TControllerClass::Register<TLargeProcessMonitorController>(
        QStringLiteral("TLargeProcessMonitorController"));
}
