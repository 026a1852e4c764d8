#pragma once

// The tables of the enterprise steps for the framework tables, money-related
// masters, code catalogues, logistics, item types, series and workflows. Each
// function gives the tables of one step of TDB_Invoicing_Create (named after its
// routine, CreateTable_<NAME>), in creation order.

#include "DB_TableDef.h"

#include <QList>

namespace InvoicingTablesA {

// Framework tables; none of them carries a name label.
QList<const TTableDef*> Control();      // CONTROL
QList<const TTableDef*> IntlTables();   // INTL_TABLES
QList<const TTableDef*> IntlFields();   // INTL_FIELDS
QList<const TTableDef*> Users();        // USERS
QList<const TTableDef*> EludibleMsgs(); // ELUDIBLE_MSGS
QList<const TTableDef*> ReportGroups(); // REPORT_GROUPS
QList<const TTableDef*> Reports();      // REPORTS
QList<const TTableDef*> ReportsUsers(); // REPORTS_USERS
// FORMS_APPLICATION, LAYOUTS, LAYOUTS_FORMS, LAYOUTS_SERIALS, VIEW_LAYOUT
QList<const TTableDef*> Layouts();
QList<const TTableDef*> Searchs(); // SEARCHS, SEARCH_FIELDS

// Currencies, payment forms, withholdings, taxes, schedules, prices, discounts, banks.
QList<const TTableDef*> Currencies();       // CURRENCIES
QList<const TTableDef*> PaymentForms();     // PAYMENT_FORMS
QList<const TTableDef*> WithholdingTypes(); // WITHHOLDING_TYPES
QList<const TTableDef*> Taxes();            // TAXES
QList<const TTableDef*> ScheduleTypes();    // SCHEDULE_TYPES
QList<const TTableDef*> PriceSchema();      // PRICE_SCHEMA, PRICE_LIST
QList<const TTableDef*> Discounts();        // DISCOUNTS
QList<const TTableDef*> BanksEnterprise();  // BANKS_ENTERPRISE

// Code catalogues.
QList<const TTableDef*> Activities();    // ACTIVITIES
QList<const TTableDef*> CustomerTypes(); // CUSTOMER_TYPES
QList<const TTableDef*> SupplierTypes(); // SUPPLIER_TYPES
QList<const TTableDef*> AddressTypes();  // ADDRESS_TYPES
QList<const TTableDef*> EventTypes();    // EVENT_TYPES
QList<const TTableDef*> Zones();         // ZONES
QList<const TTableDef*> Routes();        // ROUTES
QList<const TTableDef*> Categories();    // CATEGORIES
QList<const TTableDef*> ContractTypes(); // CONTRACT_TYPES

// Warehouses, locations, movements and carriers.
QList<const TTableDef*> Warehouses();    // WAREHOUSES
QList<const TTableDef*> WhLocations();   // WH_LOCATIONS
QList<const TTableDef*> MovementTypes(); // MOVEMENT_TYPES
QList<const TTableDef*> WhMovements();   // WH_MOVEMENTS
QList<const TTableDef*> Transports();    // TRANSPORTS, FILES_TRANSPORT

// Item types and the kinds of part each user draws.
QList<const TTableDef*> ItemTypes();     // ITEM_TYPES
QList<const TTableDef*> DrawableTypes(); // DRAWABLE_TYPES

// Series, document states and types, workflows.
QList<const TTableDef*> Series();        // SERIES
QList<const TTableDef*> DocStates();     // DOC_STATES
QList<const TTableDef*> DocTypes();      // DOC_TYPES
QList<const TTableDef*> Workflows();     // WORKFLOWS
QList<const TTableDef*> WfConstraints(); // WF_CONSTRAINTS
QList<const TTableDef*> WfNextStates();  // WF_NEXT_STATES

} // namespace InvoicingTablesA
