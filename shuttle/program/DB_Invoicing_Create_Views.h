#pragma once

// The steps that create the views of an enterprise database from their definitions.

#include "DB_BuildPlan.h"
#include "DB_EnterpriseViews.h"

// CREATE VIEW <name> AS SELECT <columns> FROM <source> <joins>, the same in every dialect.
QString ViewStatement(const TViewDef& view);

// One method of a views step: what it announces and the views it makes, in order.
struct TViewMethod {
    QString Text;
    QList<const TViewDef*> Views;
};
QList<TPlannedStep> ViewPlan(const QList<TViewMethod>& methods);

class TDB_Invoicing_Create_Views : public TDB_PlannedStep {
public:
    static const TViewDef& Deploys() { return DeploysView(); }
    static QList<TPlannedStep> Plan();
    void Execute();
};
