#pragma once

// Hands the list queries of the manufacturing documents to the program's registry.
void RegisterManufacturingListQueries();
