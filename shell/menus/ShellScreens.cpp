#include "ShellScreens.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.FrameWorkTools.h"

void OpenScreenByName(TControllersManager& AControllers, TSetup& ASetup, const QString& AClassName) {
    if (!TControllerClass::IsRegistered(AClassName)) return;
    AControllers.Instantiate(TControllerClass::Named(AClassName), ASetup, TfwTools::IsShiftKeyPressed());
}
