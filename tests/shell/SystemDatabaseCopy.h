#pragma once

#include "Corvelan.DBController.h"

#include <QTemporaryDir>

#include <memory>

// A system database "CORVELAN" with its first rows (users MASTER and USER with the
// initial password, one INSTALLATION row), copied from a template built once per test
// program, with an open controller.
class TSystemDatabaseCopy {
public:
    TSystemDatabaseCopy();
    ~TSystemDatabaseCopy();

    QString Folder() const { return FFolder.path(); }
    TDBController& DB() { return *FController; }
    // A second, unopened controller on the copy.
    std::unique_ptr<TDBController> NewController() const;

    // One value of a query without parameters.
    QVariant Value(const QString& ASQL);
    void Execute(const QString& ASQL);

private:
    QTemporaryDir FFolder;
    std::unique_ptr<TDBController> FController;
};
