#pragma once

// Registers the item screens by class name; the program calls it once.
void RegisterItemsControllers();
