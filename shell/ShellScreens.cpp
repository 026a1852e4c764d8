#include "ShellScreens.h"

#include "Corvelan.ControllersManager.h"

#include <QGuiApplication>

bool IsShiftKeyPressed() {
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

void OpenScreenByName(TControllersManager& AControllers, TSetup& ASetup, const QString& AClassName) {
    if (!TControllerClass::IsRegistered(AClassName)) return;
    AControllers.Instantiate(TControllerClass::Named(AClassName), ASetup, IsShiftKeyPressed());
}
