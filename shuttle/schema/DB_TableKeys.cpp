#include "DB_TableKeys.h"

#include "Corvelan.Exceptions.h"

#include <QHash>

namespace {

QStringList OwnPrimaryKey(const QList<TKeyDef>& keys) {
    for (const TKeyDef& key : keys)
        if (key.Kind == TKeyKind::PrimaryKey) return key.Columns;
    return {};
}

} // namespace

// The names are those of the database objects, irregular ones included (PK_CAB_ALB_CMP,
// PK_DRAWABEL_TYPES).
const QList<TTableKey>& EnterpriseAddedPrimaryKeys() {
    static const QList<TTableKey> keys{
        {"AGENTS", PrimaryKey("PK_AGENTS", {"CD_AGENT"})},
        {"AGENTS_CUST_FIX", PrimaryKey("PK_AGENTS_CUST_FIX", {"CD_AGENT", "CD_CUSTOMER"})},
        {"WORKERS", PrimaryKey("PK_WORKERS", {"CD_WORKER"})},
        {"WAREHOUSES", PrimaryKey("PK_WAREHOUSES", {"CD_WAREHOUSE"})},
        {"BANKS_ENTERPRISE", PrimaryKey("PK_BANKS_ENTERPRISE", {"CD_BANK"})},
        {"PROPERTY_TYPES", PrimaryKey("PK_PROPERTY_TYPES", {"CD_PROPERTY_TYPE"})},
        {"PROPERTY_GROUPS", PrimaryKey("PK_PROPERTY_GROUPS", {"CD_PROPERTY_GROUP"})},
        {"PROPERTIES", PrimaryKey("PK_PROPERTIES", {"CD_PROPERTY_GROUP", "NM_PROPERTY"})},
        {"CATALOGUES", PrimaryKey("PK_CATALOGUE", {"CD_CATALOGUE"})},
        {"FILES_CATALOGUE", PrimaryKey("PK_FILES_CATALOGUES", {"ID_FILE_CATALOGUE"})},
        {"ITEMS", PrimaryKey("PK_ITEMS", {"CD_ITEM"})},
        {"ITEM_PROPERTIES", PrimaryKey("PK_ITEM_PROPERTIES", {"CD_ITEM", "CD_PROPERTY_TYPE"})},
        {"CONFIGURATIONS", PrimaryKey("PK_CONFIGURATIONS", {"CD_PARENT", "NM_COMPONENT"})},
        {"SERIAL_NUMBERS", PrimaryKey("PK_SERIAL_NUMBERS", {"CD_ITEM", "SERIAL_NUMBER"})},
        {"BUDGETS_SLS", PrimaryKey("PK_BUDGETS_SLS", {"ID_BDG_SLS"})},
        {"BUDGETS_PRS", PrimaryKey("PK_BUDGETS_PRS", {"ID_BDG_PRS"})},
        {"ORDERS_SLS", PrimaryKey("PK_ORDERS_SLS", {"ID_ORD_SLS"})},
        {"ORDERS_MNF", PrimaryKey("PK_ORDERS_MNF", {"ID_ORD_MNF"})},
        {"ORDERS_PRS", PrimaryKey("PK_ORDERS_PRS", {"ID_ORD_PRS"})},
        {"DELIVERYN_SLS", PrimaryKey("PK_DELIVERYN_SLS", {"ID_DLN_SLS"})},
        {"DELIVERYN_PRS", PrimaryKey("PK_CAB_ALB_CMP", {"ID_DLN_PRS"})},
        {"INVOICES_SLS", PrimaryKey("PK_INVOICES_SLS", {"ID_INV_SLS"})},
        {"INVOICES_PRS", PrimaryKey("PK_INVOICES_PRS", {"ID_INV_PRS"})},
        {"SETTLE_COMMISSIONS", PrimaryKey("PK_SETTLE_COMMISSIONS", {"ID_STT_CMM"})},
        {"EVENTS_COLLECTION", PrimaryKey("PK_EVT_COLLECTION", {"ID_EVT_COL"})},
        {"EVENTS_PAYMENT", PrimaryKey("PK_EVT_PAYMENT", {"ID_EVT_PAY"})},
        {"PRICE_SCHEMA", PrimaryKey("PK_PRICE_SCHEMA", {"CD_SCHEMA"})},
        {"PRICE_LIST", PrimaryKey("PK_PRICE_LIST", {"CD_SCHEMA", "CD_ITEM"})},
        {"CATEGORIES", PrimaryKey("PK_CATEGORIES", {"CD_CATEGORY"})},
        {"CUSTOMERS", PrimaryKey("PK_CUSTOMER", {"CD_CUSTOMER"})},
        {"PARAMETERS", PrimaryKey("PK_PARAMETERS", {"CD_PARAMETERS"})},
        {"CONFIG_USER", PrimaryKey("PK_CONFIG_USER", {"CD_CONFIG_USER"})},
        {"PARAMS_MNF", PrimaryKey("PK_PARAMS_MNF", {"CD_PARAMS_MNF"})},
        {"DISCOUNTS", PrimaryKey("PK_DISCOUNTS", {"CD_DISCOUNT"})},
        {"CURRENCIES", PrimaryKey("PK_CURRENCIES", {"CD_CURRENCY"})},
        {"FILES_AGENT", PrimaryKey("PK_FILES_AGENT", {"ID_FILE_AGENT"})},
        {"FILES_WORKER", PrimaryKey("PK_FILES_WORKER", {"ID_FILE_WORKER"})},
        {"FILES_TRANSPORT", PrimaryKey("PK_FILES_TRANSPORT", {"ID_FILE_TRANSPORT"})},
        {"FILES_ENTERPRISE", PrimaryKey("PK_FILES_ENTERPRISE", {"ID_FILE_ENTERPRISE"})},
        {"IMAGES_ENTERPRISE", PrimaryKey("PK_IMAGES_ENTERPRISE", {"ID_IMAGE_ENTERPRISE"})},
        {"FILES_CUSTOMER", PrimaryKey("PK_FILES_CUSTOMER", {"ID_FILE_CUSTOMER"})},
        {"FILES_SUPPLIER", PrimaryKey("PK_FILES_SUPPLIER", {"ID_FILE_SUPPLIER"})},
        {"FILES_ITEM", PrimaryKey("PK_FILES_ITEM", {"ID_FILE_ITEM"})},
        {"IMAGES_ITEM", PrimaryKey("PK_IMAGES_ITEM", {"ID_IMAGE_ITEM"})},
        {"FILES_DLN_SLS", PrimaryKey("PK_FILES_DLN_SLS", {"ID_FILE_DLN_SLS"})},
        {"FILES_DLN_PRS", PrimaryKey("PK_FILES_DLN_PRS", {"ID_FILE_DLN_PRS"})},
        {"FILES_INV_SLS", PrimaryKey("PK_FILES_INV_SLS", {"ID_FILE_INV_SLS"})},
        {"FILES_INV_PRS", PrimaryKey("PK_FILES_INV_PRS", {"ID_FILE_INV_PRS"})},
        {"FILES_ORD_SLS", PrimaryKey("PK_FILES_ORD_SLS", {"ID_FILE_ORD_SLS"})},
        {"FILES_ORD_MNF", PrimaryKey("PK_FILES_ORD_MNF", {"ID_FILE_ORD_MNF"})},
        {"FILES_ORD_PRS", PrimaryKey("PK_FILES_ORD_PRS", {"ID_FILE_ORD_PRS"})},
        {"FILES_BDG_SLS", PrimaryKey("PK_FILES_BDG_SLS", {"ID_FILE_BDG_SLS"})},
        {"FILES_BDG_PRS", PrimaryKey("PK_FILES_BDG_PRS", {"ID_FILE_BDG_PRS"})},
        {"FILES_STT_CMM", PrimaryKey("PK_FILES_STT_CMM", {"ID_FILE_STT_CMM"})},
        {"FILES_EVT_COL", PrimaryKey("PK_FILES_EVT_COL", {"ID_FILE_EVT_COL"})},
        {"FILES_EVT_PAY", PrimaryKey("PK_FILES_EVT_PAY", {"ID_FILE_EVT_PAY"})},
        {"DLN_PRS_STATES", PrimaryKey("PK_STATES_DLN_PRS", {"ID_DLN_PRS", "DTT_CHANGE"})},
        {"DLN_SLS_STATES", PrimaryKey("PK_STATES_DLN_SLS", {"ID_DLN_SLS", "DTT_CHANGE"})},
        {"ORD_PRS_STATES", PrimaryKey("PK_STATES_ORD_PRS", {"ID_ORD_PRS", "DTT_CHANGE"})},
        {"ORD_SLS_STATES", PrimaryKey("PK_STATES_ORD_SLS", {"ID_ORD_SLS", "DTT_CHANGE"})},
        {"ORD_MNF_STATES", PrimaryKey("PK_STATES_ORD_MNF", {"ID_ORD_MNF", "DTT_CHANGE"})},
        {"BDG_PRS_STATES", PrimaryKey("PK_STATES_BDG_PRS", {"ID_BDG_PRS", "DTT_CHANGE"})},
        {"BDG_SLS_STATES", PrimaryKey("PK_STATES_BDG_SLS", {"ID_BDG_SLS", "DTT_CHANGE"})},
        {"INV_PRS_STATES", PrimaryKey("PK_STATES_INV_PRS", {"ID_INV_PRS", "DTT_CHANGE"})},
        {"INV_SLS_STATES", PrimaryKey("PK_STATES_INV_SLS", {"ID_INV_SLS", "DTT_CHANGE"})},
        {"STT_CMM_STATES", PrimaryKey("PK_STATES_STT_CMM", {"ID_STT_CMM", "DTT_CHANGE"})},
        {"EVT_COL_STATES", PrimaryKey("PK_STATES_EVT_COL", {"ID_EVT_COL", "DTT_CHANGE"})},
        {"EVT_PAY_STATES", PrimaryKey("PK_STATES_EVT_PAY", {"ID_EVT_PAY", "DTT_CHANGE"})},
        {"SHIPMENTS_STATES", PrimaryKey("PK_STATES_SHIPMENTS", {"ID_SHIPMENT", "DTT_CHANGE"})},
        {"BATCHES_STATES", PrimaryKey("PK_STATES_BATCHES", {"ID_BATCH", "DTT_CHANGE"})},
        {"LOAD_SHEETS_STATES", PrimaryKey("PK_STATES_LOAD_SHEETS", {"ID_LOAD_SHEET", "DTT_CHANGE"})},
        {"PACKAGE_TYPES", PrimaryKey("PK_PACKAGE_TYPES", {"CD_PACKAGE_TYPE"})},
        {"FAMILIES", PrimaryKey("PK_FAMILIES", {"CD_FAMILY"})},
        {"COLORS", PrimaryKey("PK_COLORS", {"CD_COLOR"})},
        {"WARNINGS", PrimaryKey("PK_WARNINGS", {"CD_WARNING"})},
        {"PAYMENT_FORMS", PrimaryKey("PK_PAYMENT_FORM", {"CD_PAYMENT_FORM"})},
        {"WITHHOLDING_TYPES", PrimaryKey("PK_WITHHOLDING_TYPE", {"CD_WITHHOLDING_TYPE"})},
        {"TAXES", PrimaryKey("PK_TAXES", {"CD_TAX"})},
        {"LIN_DLN_SLS", PrimaryKey("PK_LIN_DLN_SLS", {"ID_DLN_SLS", "LN_DLN_SLS"})},
        {"LIN_DLN_PRS", PrimaryKey("PK_LIN_DLN_PRS", {"ID_DLN_PRS", "LN_DLN_PRS"})},
        {"LIN_INV_SLS", PrimaryKey("PK_LIN_INV_SLS", {"ID_INV_SLS", "LN_INV_SLS"})},
        {"LIN_INV_PRS", PrimaryKey("PK_LIN_INV_PRS", {"ID_INV_PRS", "LN_INV_PRS"})},
        {"LIN_ORD_SLS", PrimaryKey("PK_LIN_ORD_SLS", {"ID_ORD_SLS", "LN_ORD_SLS"})},
        {"LIN_ORD_MNF", PrimaryKey("PK_LIN_ORD_MNF", {"ID_ORD_MNF", "LN_ORD_MNF"})},
        {"LIN_ORD_PRS", PrimaryKey("PK_LIN_ORD_PRS", {"ID_ORD_PRS", "LN_ORD_PRS"})},
        {"LIN_BDG_SLS", PrimaryKey("PK_LIN_BDG_SLS", {"ID_BDG_SLS", "LN_BDG_SLS"})},
        {"LIN_BDG_PRS", PrimaryKey("PK_LIN_BDG_PRS", {"ID_BDG_PRS", "LN_BDG_PRS"})},
        {"LIN_ORD_MNF_PROPS",
         PrimaryKey("PK_LIN_ORD_MNF_PROPS", {"ID_ORD_MNF", "LN_ORD_MNF", "NM_PROPERTY"})},
        {"CMP_ORD_MNF",
         PrimaryKey("PK_CMP_ORD_MNF", {"ID_ORD_MNF", "LN_ORD_MNF", "LN_PARENT", "LN_COMPOSITION"})},
        {"ORD_MNF_COLORS", ForeignKey("PK_ORD_MNF_COLORS", {"CD_COLOR"}, "COLORS", {"CD_COLOR"})},
        {"LIN_STT_CMM", PrimaryKey("PK_LIN_STT_CMM", {"ID_STT_CMM", "LN_STT_CMM"})},
        {"COUNTERS", PrimaryKey("PK_COUNTERS", {"CD_COUNTERS"})},
        {"SUPPLIERS", PrimaryKey("PK_SUPPLIERS", {"CD_SUPPLIER"})},
        {"ROUTES", PrimaryKey("PK_ROUTES", {"CD_ROUTE"})},
        {"SERIES", PrimaryKey("PK_SERIES", {"CD_SERIES"})},
        {"SCHEDULE_TYPES", PrimaryKey("PK_SCHEDULE_TYPES", {"CD_SCHEDULE_TYPE"})},
        {"ITEM_TYPES", PrimaryKey("PK_ITEM_TYPE", {"CD_ITEM_TYPE"})},
        {"DRAWABLE_TYPES", PrimaryKey("PK_DRAWABEL_TYPES", {"CD_USER", "CD_CSG_OBJECT"})},
        {"CUSTOMER_TYPES", PrimaryKey("PK_CUSTOMER_TYPES", {"CD_CUSTOMER_TYPE"})},
        {"SUPPLIER_TYPES", PrimaryKey("PK_SUPPLIER_TYPES", {"CD_SUPPLIER_TYPE"})},
        {"CONTRACT_TYPES", PrimaryKey("PK_CONTRACT_TYPES", {"CD_CONTRACT_TYPE"})},
        {"ADDRESS_TYPES", PrimaryKey("PK_ADDRESS_TYPES", {"CD_ADDRESS_TYPE"})},
        {"EVENT_TYPES", PrimaryKey("PK_EVENT_TYPES", {"CD_EVENT_TYPE"})},
        {"TRANSPORTS", PrimaryKey("PK_TRANSPORTS", {"CD_TRANSPORT"})},
        {"WH_LOCATIONS", PrimaryKey("PK_WH_LOCATIONS", {"CD_WAREHOUSE", "CD_LOCATION"})},
        {"WH_MOVEMENTS", PrimaryKey("PK_WH_MOVEMENTS", {"ID_MOVEMENT"})},
        {"MOVEMENT_TYPES", PrimaryKey("PK_MOVEMENT_TYPES", {"CD_MOVEMENT_TYPE"})},
        {"MEASURE_UNITS", PrimaryKey("PK_MEASURE_UNIT", {"CD_MEASURE_UNIT"})},
        {"WH_ENTRIES", PrimaryKey("PK_WH_ENTRIES", {"ID_ENTRY"})},
        {"LIN_WH_ENTRIES", PrimaryKey("PK_LIN_WH_ENTRIES", {"ID_ENTRY", "LN_ENTRY"})},
        {"FILES_WH_ENTRIES", PrimaryKey("PK_FILES_WH_ENTRIES", {"ID_FILE_ENTRY"})},
        {"WH_OUTPUTS", PrimaryKey("PK_WH_OUTPUTS", {"ID_OUTPUT"})},
        {"LIN_WH_OUTPUTS", PrimaryKey("PK_LIN_WH_OUTPUTS", {"ID_OUTPUT", "LN_OUTPUT"})},
        {"FILES_WH_OUTPUTS", PrimaryKey("PK_FILES_WH_OUTPUTS", {"ID_FILE_OUTPUT"})},
        {"REMITTANCES_SLS", PrimaryKey("PK_REMITTANCES_SLS", {"ID_REM_SLS"})},
        {"FILES_REM_SLS", PrimaryKey("PK_FILES_REM_SLS", {"ID_FILE_REM_SLS"})},
        {"REM_SLS_STATES", PrimaryKey("PK_STATES_REM_SLS", {"ID_REM_SLS", "DTT_CHANGE"})},
        {"SYNONYMS", PrimaryKey("PK_SYNONYMS", {"FIELD_NAME"})},
        {"ZONES", PrimaryKey("PK_ZONES", {"CD_ZONE"})},
    };
    return keys;
}

QStringList PrimaryKeyOf(const TTableDef& table) {
    if (QStringList own = OwnPrimaryKey(table.Keys + table.After); !own.isEmpty()) return own;
    static const QHash<QString, QStringList> added = [] {
        QHash<QString, QStringList> keys;
        for (const TTableKey& key : EnterpriseAddedPrimaryKeys())
            if (key.Key.Kind == TKeyKind::PrimaryKey) keys.insert(key.Table, key.Key.Columns);
        return keys;
    }();
    return added.value(table.Name);
}

TCheckedWrite CheckedWriteOf(const TTableDef& table) {
    TCheckedWrite write;
    write.Table = table.Name;
    write.Key = PrimaryKeyOf(table);
    if (write.Key.isEmpty())
        throw Exception(
            QStringLiteral("The table %1 has no primary key to find its rows by.").arg(table.Name));
    return write;
}
