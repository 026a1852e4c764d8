#include "DB_Invoicing_Create.h"

#include "Corvelan.Exceptions.h"

namespace {

// The progress window was always given this maximum, fewer than the steps.
const int ProgressMax = 60;

} // namespace

const QList<TInvoicingStep>& TDB_Invoicing_Create::Steps() {
    return InvoicingTableSteps();
}

const TInvoicingStep& TDB_Invoicing_Create::StepOf(const QString& routine) {
    for (const TInvoicingStep& step : Steps())
        if (step.Routine == routine) return step;
    throw Exception(QStringLiteral("The enterprise tables have no step %1.").arg(routine));
}

void TDB_Invoicing_Create::Execute() {
    SetMax(ProgressMax);
    for (const TInvoicingStep& step : Steps())
        ExecuteStep(step);
}

void TDB_Invoicing_Create::ExecuteStep(const TInvoicingStep& step) {
    RunStep(step.Text, [&] { CreateTables(step.Tables); });
}

void TDB_Invoicing_Create::CreateTable(const QString& routine) {
    CreateTables(StepOf(routine).Tables);
}
