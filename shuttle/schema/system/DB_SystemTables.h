#pragma once

// The twelve tables of the system database, as the steps that create them.

#include "DB_TableDef.h"

// Each step announces "Creating Table <name>" and creates one table, in creation order.
const QList<TTableStep>& SystemTableSteps();
