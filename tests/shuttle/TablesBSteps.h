#pragma once

#include "DB_CreationStep.h"
#include "DB_Invoicing_TablesB.h"

// The agents-to-counters steps in the enterprise builder's order, each named by
// its routine, for running and printing them on their own.
inline QList<TTableStep> TablesBSteps() {
    using namespace InvoicingTablesB;
    return {
        {"CreateTable_PACKAGE_TYPES", PackageTypes()},
        {"CreateTable_COLORS", Colors()},
        {"CreateTable_PNTN", Pntn()},
        {"CreateTable_WARNINGS", Warnings()},
        {"CreateTable_MNF_STATIONS", MnfStations()},
        {"CreateTable_MNF_REPORTS", MnfReports()},
        {"CreateTable_MEASURE_UNITS", MeasureUnits()},
        {"CreateTable_PROPERTY_TYPES", PropertyTypes()},
        {"CreateTable_PROPERTY_GROUPS", PropertyGroups()},
        {"CreateTable_PROPERTIES", Properties()},
        {"CreateTable_FAMILIES", Families()},
        {"CreateTable_AGENTS", Agents()},
        {"CreateTable_WORKERS", Workers()},
        {"CreateTable_SYNONYMS", Synonyms()},
        {"CreateTable_CATALOGUES", Catalogues()},
        {"CreateTable_ITEMS", Items()},
        {"CreateTable_SERIAL_NUMBERS", SerialNumbers()},
        {"CreateTable_ITEM_PROPERTIES", ItemProperties()},
        {"CreateTable_CONFIGURATIONS", Configurations()},
        {"CreateTable_CUSTOMERS", Customers()},
        {"CreateTable_CUST_ADDRESSES", CustAddresses()},
        {"CreateTable_DISC_DOC_CUSTOMER", DiscDocCustomer()},
        {"CreateTable_SUPPLIERS", Suppliers()},
        {"CreateTable_DISC_DOC_SUPPLIER", DiscDocSupplier()},
        {"CreateTable_WH_ENTRIES", WhEntries()},
        {"CreateTable_WH_OUTPUTS", WhOutputs()},
        {"CreateTable_PARAMETERS", Parameters()},
        {"CreateTable_FREE_FIELDS", FreeFields()},
        {"CreateTable_CONFIG_USER", ConfigUser()},
        {"CreateTable_COUNTERS", Counters()},
        {"CreateTable_PARAMS_MNF", ParamsMnf()},
    };
}
