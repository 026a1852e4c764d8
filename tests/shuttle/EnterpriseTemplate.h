#pragma once

// An enterprise database built by the whole enterprise build on embedded Firebird
// once per test run, and copies of it for the tests. The built file, its log and its
// progress events are kept in a folder of the build tree named after the build's
// script and the test program, so every test process of a run (and later runs,
// until either changes) copies the same file instead of building again; concurrent
// processes wait for the first.

#include "TestDatabase.h"

#include <QStringList>

#include <memory>

struct TEnterpriseBuild {
    QString File;         // the built database, closed
    QStringList Log;      // the build's log lines
    QStringList Progress; // "max <n>" for each SetMax, the text of each StepUp
};

const TEnterpriseBuild& EnterpriseTemplate();
// A fresh copy of the built database, open.
std::unique_ptr<TestDatabase> EnterpriseCopy();

// The same build without its basic rows: tables, generators, keys and views, and no row.
const TEnterpriseBuild& EnterpriseWithoutRowsTemplate();
std::unique_ptr<TestDatabase> EnterpriseWithoutRowsCopy();
