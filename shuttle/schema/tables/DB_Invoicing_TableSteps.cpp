#include "DB_Invoicing_TableSteps.h"

#include "DB_Invoicing_TablesA.h"
#include "DB_Invoicing_TablesB.h"

namespace {

using namespace InvoicingTablesA;
using namespace InvoicingTablesB;

// The texts are the log lines as they have always been written, spelling and the
// blank behind DOC_TYPES included.
QList<TInvoicingStep> BuildSteps() {
    return {
        {"Creating Table CONTROL", "CreateTable_CONTROL", Control()},
        {"Creating Table INTL_TABLES", "CreateTable_INTL_TABLES", IntlTables()},
        {"Creating Table INTL_FIELDS", "CreateTable_INTL_FIELDS", IntlFields()},
        {"Creating Table USERS", "CreateTable_USERS", Users()},
        {"Creating Table ELUDIBLE_MSG", "CreateTable_ELUDIBLE_MSGS", EludibleMsgs()},
        {"Creating Table REPORT_GROUPS", "CreateTable_REPORT_GROUPS", ReportGroups()},
        {"Creating Table REPORTS", "CreateTable_REPORTS", Reports()},
        {"Creating Table REPORTS_USERS", "CreateTable_REPORTS_USERS", ReportsUsers()},
        {"Creating Table LAYOUTS", "CreateTable_LAYOUTS", Layouts()},
        {"Creating Table SEARCHS", "CreateTable_SEARCHS", Searchs()},
        {"Creating Table ACTIVITIES", "CreateTable_ACTIVITIES", Activities()},
        {"Creating Table CURRENCIES", "CreateTable_CURRENCIES", Currencies()},
        {"Creating Table PAYMENT_FORMS", "CreateTable_PAYMENT_FORMS", PaymentForms()},
        {"Creating Table WITHHOLDING_TYPES", "CreateTable_WITHHOLDING_TYPES", WithholdingTypes()},
        {"Creating Table TAXES", "CreateTable_TAXES", Taxes()},
        {"Creating Table SCHEDULE_TYPES", "CreateTable_SCHEDULE_TYPES", ScheduleTypes()},
        {"Creating Table CUSTOMER_TYPES", "CreateTable_CUSTOMER_TYPES", CustomerTypes()},
        {"Creating Table SUPPLIER_TYPES", "CreateTable_SUPPLIER_TYPES", SupplierTypes()},
        {"Creating Table ADDRESS_TYPES", "CreateTable_ADDRESS_TYPES", AddressTypes()},
        {"Creating Table EVENT_TYPES", "CreateTable_EVENT_TYPES", EventTypes()},
        {"Creating Table WHAREHOUSES", "CreateTable_WAREHOUSES", Warehouses()},
        {"Creating Table WH LOCATIONS", "CreateTable_WH_LOCATIONS", WhLocations()},
        {"Creating Table MOVEMENT_TYPES", "CreateTable_MOVEMENT_TYPES", MovementTypes()},
        {"Creating Table WH_MOVEMENTS", "CreateTable_WH_MOVEMENTS", WhMovements()},
        {"Creating Table ITEM_TYPES", "CreateTable_ITEM_TYPES", ItemTypes()},
        {"Creating Table DRAWABLE_TYPES", "CreateTable_DRAWABLE_TYPES", DrawableTypes()},
        {"Creating Table SERIES", "CreateTable_SERIES", Series()},
        {"Creating Table DOC_STATES", "CreateTable_DOC_STATES", DocStates()},
        {"Creating Table DOC_TYPES ", "CreateTable_DOC_TYPES", DocTypes()},
        {"Creating Table WORKFLOWS", "CreateTable_WORKFLOWS", Workflows()},
        {"Creating Table WF_CONSTRAINTS", "CreateTable_WF_CONSTRAINTS", WfConstraints()},
        {"Creating Table WF_NEXT_STATES", "CreateTable_WF_NEXT_STATES", WfNextStates()},
        {"Creating Table PACKAGE_TYPES", "CreateTable_PACKAGE_TYPES", PackageTypes()},
        {"Creating Table COLORS", "CreateTable_COLORS", Colors()},
        {"Creating Table PNTN", "CreateTable_PNTN", Pntn()},
        {"Creating Table WARNINGS", "CreateTable_WARNINGS", Warnings()},
        {"Creating Table MNF_STATIONS", "CreateTable_MNF_STATIONS", MnfStations()},
        {"Creating Table MNF_REPORTS", "CreateTable_MNF_REPORTS", MnfReports()},
        {"Creating Table MEASURE_UNITS", "CreateTable_MEASURE_UNITS", MeasureUnits()},
        {"Creating Table PROPERTY_TYPES", "CreateTable_PROPERTY_TYPES", PropertyTypes()},
        {"Creating Table PROPERTY_GROUPS", "CreateTable_PROPERTY_GROUPS", PropertyGroups()},
        {"Creating Table PROPERTIES", "CreateTable_PROPERTIES", Properties()},
        {"Creating Table FAMILIES", "CreateTable_FAMILIES", Families()},
        {"Creating Table PRICE_SCHEMA", "CreateTable_PRICE_SCHEMA", PriceSchema()},
        {"Creating Table DISCOUNTS", "CreateTable_DISCOUNTS", Discounts()},
        {"Creating Table ZONES", "CreateTable_ZONES", Zones()},
        {"Creating Table ROUTES", "CreateTable_ROUTES", Routes()},
        {"Creating Table TRANSPORTS", "CreateTable_TRANSPORTS", Transports()},
        {"Creating Table BANKS_ENTERPRISE", "CreateTable_BANKS_ENTERPRISE", BanksEnterprise()},
        {"Creating Table AGENTS", "CreateTable_AGENTS", Agents()},
        {"Creating Table CATEGORIES", "CreateTable_CATEGORIES", Categories()},
        {"Creating Table CONTRACT_TYPES", "CreateTable_CONTRACT_TYPES", ContractTypes()},
        {"Creating Table WORKERS", "CreateTable_WORKERS", Workers()},
        {"Creating Table SYNONYMS", "CreateTable_SYNONYMS", Synonyms()},
        {"Creating Table CATALOGUES", "CreateTable_CATALOGUES", Catalogues()},
        {"Creating Table ITEMS", "CreateTable_ITEMS", Items()},
        {"Creating Table SERIAL_NUMBERS", "CreateTable_SERIAL_NUMBERS", SerialNumbers()},
        {"Creating Table ITEM_PROPERTIES", "CreateTable_ITEM_PROPERTIES", ItemProperties()},
        {"Creating Table CONFIGURATION", "CreateTable_CONFIGURATIONS", Configurations()},
        {"Creating Table CUSTOMERS", "CreateTable_CUSTOMERS", Customers()},
        {"Creating Table CUST_ADDRESSES", "CreateTable_CUST_ADDRESSES", CustAddresses()},
        {"Creating Table DISC_DOC_CUSTOMER", "CreateTable_DISC_DOC_CUSTOMER", DiscDocCustomer()},
        {"Creating Table SUPPLIERS", "CreateTable_SUPPLIERS", Suppliers()},
        {"Creating Table DISC_DOC_SUPPLIER", "CreateTable_DISC_DOC_SUPPLIER", DiscDocSupplier()},
        {"Creating Table WH_ENTRIES", "CreateTable_WH_ENTRIES", WhEntries()},
        {"Creating Table WH_OUTPUTS", "CreateTable_WH_OUTPUTS", WhOutputs()},
        {"Creating Table PARAMETERS", "CreateTable_PARAMETERS", Parameters()},
        {"Creating Table FREE_FIELDS", "CreateTable_FREE_FIELDS", FreeFields()},
        {"Creating Table CONFIG USER", "CreateTable_CONFIG_USER", ConfigUser()},
        {"Creating Table COUNTERS", "CreateTable_COUNTERS", Counters()},
        {"Creating Table PARAMS_MNF", "CreateTable_PARAMS_MNF", ParamsMnf()},
        {"Creating Table CONNECT_OLD_ACCOUNTING", "CreateTable_CONNECT_OLD_ACCOUNTING",
         ConnectOldAccounting()},
    };
}

} // namespace

const QList<TInvoicingStep>& InvoicingTableSteps() {
    static const QList<TInvoicingStep> steps = BuildSteps();
    return steps;
}
