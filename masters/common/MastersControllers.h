#pragma once

// Registers the master-data screens by class name; the program calls it once.
void RegisterMastersControllers();
