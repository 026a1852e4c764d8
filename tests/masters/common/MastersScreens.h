#pragma once

#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "TestDatabase.h"

#include <memory>

// What the master-data screen tests share: the system database with the user ADMIN,
// the settings of ADMIN logged in on an enterprise connection, and opening a screen
// by its class name as the main menu does.

std::unique_ptr<TestDatabase> CreateSystemDatabase();
std::unique_ptr<TSetup> AdminSetup(const TestDatabase& ASystem, std::unique_ptr<TDBController> AEnterprise);
TCustomController& OpenScreen(TControllersManager& AManager, TSetup& ASetup, const QString& AClass);
// Frees the controllers and forms whose deletion is pending.
void FlushDeletes();
