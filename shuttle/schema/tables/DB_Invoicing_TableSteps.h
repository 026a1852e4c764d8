#pragma once

// The steps that create the general tables of an enterprise database, in build order.

#include "DB_TableDef.h"

// One step: its progress and log text (kept byte for byte), its routine name and the
// tables it creates, in order.
struct TInvoicingStep {
    QString Text;
    QString Routine; // CreateTable_<NAME>
    QList<const TTableDef*> Tables;
};

const QList<TInvoicingStep>& InvoicingTableSteps();
