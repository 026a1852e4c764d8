#pragma once

// The document states, document types and workflows every new enterprise starts
// with, as data: one statement per row, values bound.

#include "DB_DataLoadingStep.h"

namespace InvoicingWorkflowRows {

QList<TBoundStatement> DocStates(bool Spanish);
QList<TBoundStatement> DocTypes(bool Spanish);
// The manufacturing orders' converted states 01 to 05.
TBoundStatement AlterManufacturingType();
QList<TBoundStatement> Workflows();
QList<TBoundStatement> NextStates();
// The rights of the default user for every kind.
QList<TBoundStatement> Constraints();

} // namespace InvoicingWorkflowRows
