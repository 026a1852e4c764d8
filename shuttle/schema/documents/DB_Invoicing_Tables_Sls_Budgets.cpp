#include "DB_Invoicing_Tables_Sls_Budgets.h"

namespace {

QList<TColumnDef> CustomerColumns() {
    return QList<TColumnDef>{{"CD_CUSTOMER", Varchar(15), NotNull}, {"HIS_CODE", Varchar(20)},
                             {"DS_CUSTOMER", Varchar(80)},          {"ID_FISCAL", Varchar(25)},
                             {"ACCOUNT_BLOCKED", Flag(), NotNull},  {"DS_CONTACT", Varchar(80)}} +
           AddressColumns() +
           QList<TColumnDef>{{"SURCHARGE", Flag(), NotNull},  {"CD_AGENT", Varchar(10)},
                             {"CD_SCHEMA", Varchar(12)},      {"CD_ACTIVITY", Varchar(3)},
                             {"CD_ZONE", Varchar(3)},         {"CD_CUSTOMER_TYPE", Varchar(3)},
                             {"CD_ROUTE", Varchar(3)},        {"CD_TRANSPORT", Varchar(10)},
                             {"CD_PAYMENT_FORM", Varchar(3)}, {"CD_CURRENCY", Varchar(3)}} +
           BankColumns();
}

// The descriptions are as wide as DISCOUNTS.DS_DISCOUNT, which is copied into them.
QList<TColumnDef> DiscountColumns() {
    return Numbered("CD_DISC_", Varchar(3), 3) + Numbered("DS_DISC_", Varchar(50), 3) +
           Numbered("IMP_BASE_DISC_", Amount(), 3) + Numbered("PRC_DISC_", Amount(), 3) +
           QList<TColumnDef>{{"OVER_PREVIOUS_2", Flag()}, {"OVER_PREVIOUS_3", Flag()}} +
           Numbered("IMP_DISC_", Amount(), 3);
}

QList<TColumnDef> TaxAndTotalColumns() {
    return Numbered("IMP_BASE_TAX_", Amount(), 3) + Numbered("PRC_TAX_", Amount(), 3) +
           Numbered("IMP_TAX_", Amount(), 3) + Numbered("PRC_SURCHARGE_", Amount(), 3) +
           Numbered("IMP_SURCHARGE_", Amount(), 3) + Numbered("IMP_SUM_TAXES_", Amount(), 3) +
           QList<TColumnDef>{{"PRC_REAL_DISC", Amount()}, {"IMP_RAW", Amount()},  {"IMP_DISCS", Amount()},
                             {"IMP_NET", Amount()},       {"IMP_TAX", Amount()},  {"IMP_SURCHARGE", Amount()},
                             {"IMP_TAXES", Amount()},     {"IMP_TOTAL", Amount()}};
}

QList<TColumnDef> WithholdingColumns() {
    return {{"CD_WITHHOLDING_TYPE", Varchar(3)},
            {"WITHHOLDING_PAYED", Flag(), NotNull},
            {"PRC_WITHHOLDING", Amount()},
            {"DTE_WITHHOLDING", Timestamp()},
            {"IMP_WITHHOLDING", Amount()}};
}

} // namespace

QList<TColumnDef> SalesHeader(const QString& code) {
    return HeaderKey(code) +
           QList<TColumnDef>{{"CD_DOC_STATE", Varchar(15), NotNull},
                             {"HIS_DOCUMENT", Varchar(25)},
                             {"DTE_HIS_DATE", Timestamp()},
                             {"DTE_EXPECTED", Timestamp()}} +
           CustomerColumns() +
           QList<TColumnDef>{{"IS_EXPORT", Flag(), NotNull},
                             {"VAT_REGIME", Varchar(1)},
                             {"PRICE_TYPE", Varchar(1), NotNull},
                             {"PRI_POINT_VALUE", UnitPrice()}} +
           DiscountColumns() + TaxAndTotalColumns() + WithholdingColumns() + FreeFields(10, 100, 2) +
           QList<TColumnDef>{{"REMARK", Varchar(200)}, {"NOTES", RawBlob()}};
}

// DESCRIPTION is as wide as ITEMS.DS_ITEM, which is copied into it.
QList<TColumnDef> SalesLine(const QString& code, const QStringList& origins) {
    return LineKey(code) + OriginLines(origins) +
           QList<TColumnDef>{{"CD_ITEM", Varchar(18)},      {"DESCRIPTION", Varchar(100)},
                             {"DS_TICKETS", Varchar(30)},   {"DIM_X", Amount()},
                             {"DIM_Y", Amount()},           {"DIM_Z", Amount()},
                             {"LAYOUT", Varchar(1)},        {"QTY_QUANTITY", Amount()},
                             {"PRI_UNIT", UnitPrice()},     {"PRI_POINTS", UnitPrice()},
                             {"PRI_WITH_TAX", UnitPrice()}, {"IMP_RAW", Amount()},
                             {"PRC_DISC", Amount()},        {"IMP_DISC", Amount()},
                             {"CD_TAX", Varchar(1)},        {"APPLY_SURCHARGE", Flag(), NotNull},
                             {"PRC_TAX", Amount()},         {"IMP_TAX", Amount()},
                             {"PRC_SURCHARGE", Amount()},   {"IMP_SURCHARGE", Amount()},
                             {"IMP_NET", Amount()},         {"IMP_TOTAL", Amount()},
                             {"IMP_REAL_NET", Amount()},    {"PRI_REAL_UNIT", Amount()}} +
           FreeFields(5, 50, 1) + QList<TColumnDef>{{"DS_EXPANDED", RawBlob()}, {"DS_TECHNICAL", RawBlob()}};
}

const QList<TDocumentTable>& SalesQuoteTables() {
    static const QList<TDocumentTable> tables =
        DocumentTables("BDG_SLS", "BUDGETS_SLS", SalesHeader("BDG_SLS"), SalesLine("BDG_SLS", {}));
    return tables;
}
