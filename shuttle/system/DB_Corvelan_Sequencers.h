#pragma once

#include "DB_CreationStep.h"
#include "DB_GeneratorDef.h"

// Numbers the keys of CONTROL and INSTALLATION: generators and before-insert triggers
// on Firebird/InterBase (after the tables), sequences on SQL Server (before them).
class TDB_Corvelan_Sequencers : public TDB_CreationStep {
public:
    static const QList<TGeneratorDef>& Generators();

    // Runs every statement even after a refusal, logging "Error :" with the statement
    // and the database's message; then, when any was refused, fails with a message
    // naming the refusals and the generators or sequences that are missing.
    void Execute();
    void ExecSQL(int ANumber, const QString& AText);
    void CreateTrigger(int Number, const QString& Text, const QStringList& Data);

private:
    void Refused(const QString& what, const QString& message);
    QStringList MissingGenerators() const;
    bool GeneratorExists(const QString& name) const;

    QStringList FRefusals;
};
