#pragma once

// Runs DDL and other statements one by one on a connection, each taking effect
// (committed) before the next, so a statement may refer to what the one before made.

#include "Corvelan.DBController.h"

#include <QStringList>
#include <QVariantMap>

#include <memory>

// A query on the statement with each value bound to its parameter (":prmNAME").
std::unique_ptr<TQuery> BoundQuery(TDBController& db, const QStringList& sql, const QVariantMap& values);

// Statements of a script, split at the ";" that stand at top level: outside quotes,
// comments and BEGIN … END / CASE … END blocks, so trigger and procedure bodies stay
// whole. Blank statements are dropped; the statements are trimmed.
QStringList SplitStatements(const QString& script);

class TDBScript {
public:
    explicit TDBScript(TDBController& db) : FDB(db) {}

    void Add(const QString& script) { FStatements += SplitStatements(script); }
    // A statement sent as it stands, separators and all.
    void AddWhole(const QString& statement) { FStatements << statement; }
    const QStringList& Statements() const { return FStatements; }

    // The first statement the database refuses raises with the database's text and
    // the statement's first line; the statements before it stay, those after it do
    // not run. Refused inside an open transaction, where nothing could be committed.
    void Execute();

private:
    TDBController& FDB;
    QStringList FStatements;
};
