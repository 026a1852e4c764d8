#pragma once

#include "TestTemplates.h"

// Three items and their configuration rows, and one row whose parent is no item.
namespace CompositionsDatabase {

void AddItem(TestDatabase& ADB, const QString& ACode, const QString& ADescription);
void AddRow(TestDatabase& ADB, const QString& AParent, int ANumber, const QString& AComponent,
            const QString& AQuantity, const QString& AX, const QString& AY, const QString& AZ);
void Fill(TestDatabase& ADB);

} // namespace CompositionsDatabase
