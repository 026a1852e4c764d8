#pragma once

// Registers the screens of manufacturing by their class names.
void RegisterManufacturingControllers();
