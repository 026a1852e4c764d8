#include "InvoicingSteps.h"

namespace {

const QStringList RoutinesA{
    "CreateTable_CONTROL",        "CreateTable_INTL_TABLES",
    "CreateTable_INTL_FIELDS",    "CreateTable_USERS",
    "CreateTable_ELUDIBLE_MSGS",  "CreateTable_REPORT_GROUPS",
    "CreateTable_REPORTS",        "CreateTable_REPORTS_USERS",
    "CreateTable_LAYOUTS",        "CreateTable_SEARCHS",
    "CreateTable_ACTIVITIES",     "CreateTable_CURRENCIES",
    "CreateTable_PAYMENT_FORMS",  "CreateTable_WITHHOLDING_TYPES",
    "CreateTable_TAXES",          "CreateTable_SCHEDULE_TYPES",
    "CreateTable_CUSTOMER_TYPES", "CreateTable_SUPPLIER_TYPES",
    "CreateTable_ADDRESS_TYPES",  "CreateTable_EVENT_TYPES",
    "CreateTable_WAREHOUSES",     "CreateTable_WH_LOCATIONS",
    "CreateTable_MOVEMENT_TYPES", "CreateTable_WH_MOVEMENTS",
    "CreateTable_ITEM_TYPES",     "CreateTable_DRAWABLE_TYPES",
    "CreateTable_SERIES",         "CreateTable_DOC_STATES",
    "CreateTable_DOC_TYPES",      "CreateTable_WORKFLOWS",
    "CreateTable_WF_CONSTRAINTS", "CreateTable_WF_NEXT_STATES",
    "CreateTable_PRICE_SCHEMA",   "CreateTable_DISCOUNTS",
    "CreateTable_ZONES",          "CreateTable_ROUTES",
    "CreateTable_TRANSPORTS",     "CreateTable_BANKS_ENTERPRISE",
    "CreateTable_CATEGORIES",     "CreateTable_CONTRACT_TYPES",
};

QList<TInvoicingStep> StepsWhere(bool inA) {
    QList<TInvoicingStep> steps;
    for (const TInvoicingStep& step : TDB_Invoicing_Create::Steps())
        if (RoutinesA.contains(step.Routine) == inA) steps << step;
    return steps;
}

} // namespace

QList<TInvoicingStep> StepsA() {
    return StepsWhere(true);
}

QList<TInvoicingStep> StepsB() {
    return StepsWhere(false);
}

void Prepare(TDB_Invoicing_Create& builder, TDBController& db, TDBType type) {
    builder.FDBType = type;
    builder.FDB = &db;
}
