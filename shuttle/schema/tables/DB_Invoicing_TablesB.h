#pragma once

// The tables of the enterprise steps for manufacturing catalogues, agents and
// workers, items and configurations, customers and suppliers, warehouse documents,
// parameters, user configuration, counters and manufacturing parameters. Each
// function gives the tables of one step of TDB_Invoicing_Create (named after its
// routine, CreateTable_<NAME>), in creation order; the step creates them, then
// registers the names of every table and column that carries a label.
//
// The definitions are plain data (DB_TableDef.h) that live for the whole program,
// so the builder keeps the pointers.

#include "DB_TableDef.h"

#include <QList>

namespace InvoicingTablesB {

QList<const TTableDef*> PackageTypes();         // PACKAGE_TYPES
QList<const TTableDef*> Colors();               // COLORS
QList<const TTableDef*> Pntn();                 // PNTN
QList<const TTableDef*> Warnings();             // WARNINGS
QList<const TTableDef*> MnfStations();          // MNF_STATIONS
QList<const TTableDef*> MnfReports();           // MNF_REPORTS
QList<const TTableDef*> MeasureUnits();         // MEASURE_UNITS
QList<const TTableDef*> PropertyTypes();        // PROPERTY_TYPES
QList<const TTableDef*> PropertyGroups();       // PROPERTY_GROUPS
QList<const TTableDef*> Properties();           // PROPERTIES
QList<const TTableDef*> Families();             // FAMILIES
QList<const TTableDef*> Agents();               // AGENTS, FILES_AGENT, AGENTS_CUST_FIX
QList<const TTableDef*> Workers();              // WORKERS, FILES_WORKER
QList<const TTableDef*> Synonyms();             // SYNONYMS
QList<const TTableDef*> Catalogues();           // CATALOGUES, FILES_CATALOGUE
QList<const TTableDef*> Items();                // ITEMS, FILES_ITEM, IMAGES_ITEM
QList<const TTableDef*> SerialNumbers();        // SERIAL_NUMBERS
QList<const TTableDef*> ItemProperties();       // ITEM_PROPERTIES
QList<const TTableDef*> Configurations();       // CONFIGURATIONS
QList<const TTableDef*> Customers();            // CUSTOMERS, FILES_CUSTOMER
QList<const TTableDef*> CustAddresses();        // CUST_ADDRESSES
QList<const TTableDef*> DiscDocCustomer();      // DISC_DOC_CUSTOMER
QList<const TTableDef*> Suppliers();            // SUPPLIERS, FILES_SUPPLIER
QList<const TTableDef*> DiscDocSupplier();      // DISC_DOC_SUPPLIER
QList<const TTableDef*> WhEntries();            // WH_ENTRIES, LIN_WH_ENTRIES, FILES_WH_ENTRIES
QList<const TTableDef*> WhOutputs();            // WH_OUTPUTS, LIN_WH_OUTPUTS, FILES_WH_OUTPUTS
QList<const TTableDef*> Parameters();           // PARAMETERS, FILES_ENTERPRISE, IMAGES_ENTERPRISE
QList<const TTableDef*> FreeFields();           // FREE_FIELDS
QList<const TTableDef*> ConfigUser();           // CONFIG_USER
QList<const TTableDef*> Counters();             // COUNTERS
QList<const TTableDef*> ParamsMnf();            // PARAMS_MNF
QList<const TTableDef*> ConnectOldAccounting(); // CONNECT_OLD_ACCOUNTING

} // namespace InvoicingTablesB
