#pragma once

#include "TestDatabase.h"

#include <QVariant>

// The file of a system database with its first rows (users MASTER and USER with the
// initial password), built once per test program, for copying.
QString SystemDatabaseTemplate();

// A copy of that system database "CORVELAN" with an open controller.
class TSystemDatabaseCopy : public TestDatabase {
public:
    TSystemDatabaseCopy() : TestDatabase(QStringLiteral("CORVELAN"), SystemDatabaseTemplate()) {}

    // One value of a query without parameters.
    QVariant Value(const QString& ASQL);
    void Execute(const QString& ASQL);
};
