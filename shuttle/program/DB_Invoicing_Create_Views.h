#pragma once

// Views of an enterprise database, as data: a view selects columns (each optionally
// renamed) from a table, or from a table and its joins. DEPLOYS lists the
// components of the manufacturing orders with their item's catalogue, their package
// type and the batch, shipment and load sheet they belong to; the factory reports
// read it.

#include "DB_BuildPlan.h"

struct TViewColumn {
    QString Column;  // as the source knows it, qualified where the view joins tables
    QString Alias{}; // the view's name for it; empty: the column's own
};

struct TViewDef {
    QString Name;
    QString From;
    QList<TViewColumn> Columns;
    QStringList Joins{}; // each a whole join clause, in order
};

// CREATE VIEW <name> AS SELECT <columns> FROM <source> <joins>, the same in every dialect.
QString ViewStatement(const TViewDef& view);
// The names the view gives its columns, in order.
QStringList ViewColumnNames(const TViewDef& view);

// One method of a views step: what it announces and the views it makes, in order.
struct TViewMethod {
    QString Text;
    QList<const TViewDef*> Views;
};
QList<TPlannedStep> ViewPlan(const QList<TViewMethod>& methods);

class TDB_Invoicing_Create_Views : public TDB_PlannedStep {
public:
    static const TViewDef& Deploys();
    static QList<TPlannedStep> Plan();
    void Execute();
};
