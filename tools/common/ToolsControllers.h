#pragma once

// Registers the tools screens by class name; the program calls it once.
void RegisterToolsControllers();
