#pragma once

#include "DocumentFamilies.h"
#include "RecordingProgress.h"
#include "TestDatabase.h"

#include <QVariantMap>
#include <gtest/gtest.h>

// What the document table tests do on a real database: run a family's step, read
// one column of a query, look at the stored columns, insert a row.
void RunStep(TDB_DocumentStep& step, TDBController& db, TDBType type, TProgressMonitor* progress,
             QStringList* log);
void RunFamilySteps(const std::vector<TDocumentFamily>& families, TDBController& db, TDBType type,
                    TProgressMonitor* progress, QStringList* log);
QStringList Column(TDBController& db, const QString& sql, const QVariantMap& params = {});
int UserTableCount(TDBController& db);
// "VARCHAR(40)", "NUMERIC(15,3) NOT NULL", "BLOB 1" and so on, as the engine stored the column.
QString StoredType(TDBController& db, const QString& table, int position);
// Each table has its number of columns in the database and, by its definition, on
// SQL Server; the database has no other table.
void ExpectColumnCounts(TDBController& db, const QList<QPair<QString, int>>& expected);
// Each (table, position, StoredType) as stated.
void ExpectStoredTypes(TDBController& db, const QList<std::tuple<QString, int, QString>>& expected);
// The definition of a document table of any family.
const TTableDef& Definition(const QString& name);
// Inserts a row with the given values and a filler in every other required column.
void Insert(TDBController& db, const QString& table, QVariantMap values);

// One Firebird database with the tables of a list of families, built once for a test
// suite; what the steps announced is kept.
template <const std::vector<TDocumentFamily>& (*Families)()>
class TFamilyTablesSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FDatabase = std::make_unique<TestDatabase>();
        FProgress = std::make_unique<TRecordingProgress>();
        FLog = std::make_unique<QStringList>();
        RunFamilySteps(Families(), DB(), TDBType::dbtFirebird, FProgress.get(), FLog.get());
    }
    static void TearDownTestSuite() {
        FLog.reset();
        FProgress.reset();
        FDatabase.reset();
    }
    static TDBController& DB() { return FDatabase->DB(); }

    inline static std::unique_ptr<TestDatabase> FDatabase;
    inline static std::unique_ptr<TRecordingProgress> FProgress;
    inline static std::unique_ptr<QStringList> FLog;
};
