#include "DB_BuildPlan.h"

#include "DB_Script.h"

QString PlanScript(const QList<TPlannedStep>& plan) {
    QString text;
    for (const TPlannedStep& step : plan) {
        text += QStringLiteral("-- %1\n").arg(step.Text);
        for (const QString& statement : step.Statements)
            text += statement + QLatin1Char('\n');
        if (!step.LoggedAfter.isEmpty()) text += QStringLiteral("-- %1\n").arg(step.LoggedAfter);
        if (!step.Statements.isEmpty()) text += QLatin1Char('\n');
    }
    return text;
}

void TDB_PlannedStep::RunPlan(int max, const QList<TPlannedStep>& plan) {
    SetMax(max);
    for (const TPlannedStep& step : plan) {
        RunStep(step.Text, [&] { RunStatements(step); });
        if (!step.LoggedAfter.isEmpty()) Logging(step.LoggedAfter);
    }
}

void TDB_PlannedStep::RunStatements(const TPlannedStep& step) {
    TDBScript script(DB());
    for (const QString& statement : step.Statements)
        step.Whole ? script.AddWhole(statement) : script.Add(statement);
    if (!step.OneTransaction) return script.Execute();
    TTransaction transaction(DB());
    for (const QString& statement : script.Statements())
        DB().ExecuteDirect(statement);
    transaction.Commit();
}
