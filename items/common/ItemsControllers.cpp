#include "ItemsControllers.h"

#include "Corvelan.ControllersManager.h"

void RegisterItemsControllers() {}
