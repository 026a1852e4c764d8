#pragma once

#include <QString>

class TControllersManager;
class TSetup;

// Opens the screen registered under that class name through the manager: a new
// instance while Shift is held, otherwise an open one comes to the front.
// Nothing happens for a name no screen is registered under yet.
void OpenScreenByName(TControllersManager& AControllers, TSetup& ASetup, const QString& AClassName);
