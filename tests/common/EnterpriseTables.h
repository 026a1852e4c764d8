#pragma once

#include "TestDatabase.h"

#include <QStringList>
#include <QVariantMap>

#include <memory>

// Inserts a row: the given values, and a plain value of its type for every other column
// that may not be null.
void InsertRow(TDBController& db, const QString& table, const QVariantMap& values);

// The workflow of a document type in three steps, IN_COURSE, READY and CONVERTED, with
// READY the one next state of IN_COURSE.
void AddThreeStepWorkflow(TDBController& db, const QString& docType);

// Adds the tables to the database as the enterprise build makes them ("SUPPLIERS", ...).
void CreateEnterpriseTables(TDBController& db, const QStringList& tables);

// An embedded enterprise database holding only the tables a test names ("CONTROL",
// "REPORTS", ...), made by the schema builder once per program and list of tables and copied
// into a temporary folder for each object; with helpers to write and count rows.
class EnterpriseTables {
public:
    explicit EnterpriseTables(const QStringList& tables, const QString& name = QStringLiteral("ENT_01"));

    TDBController& DB() { return FDatabase.DB(); }
    QString Path() const { return FDatabase.Path(); }
    // A second, open connection.
    std::unique_ptr<TDBController> NewController() const { return FDatabase.OpenController(); }

    void Exec(const QString& sql, const QVariantMap& params = {}) { FDatabase.Exec(sql, params); }
    qint64 Count(const QString& sql, const QVariantMap& params = {}) { return FDatabase.Count(sql, params); }
    // The first column of every row, as trimmed text.
    QStringList Column(const QString& sql, const QVariantMap& params = {}) {
        return FDatabase.Column(sql, params);
    }
    // Inserts a row: the given values, and a plain value of its type for every other column
    // that may not be null.
    void Insert(const QString& table, const QVariantMap& values);

private:
    TestDatabase FDatabase;
};
