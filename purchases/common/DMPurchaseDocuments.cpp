#include "DMPurchaseDocuments.h"

namespace DMPurchaseDocuments {

QList<TOrmColumn> ListColumns(const QString& ADocType) {
    return TOrmColumnEdits(DMPricedDocuments::ListColumns(ADocType))
        .Rename(QStringLiteral("CD_CUSTOMER"), QStringLiteral("CD_SUPPLIER"))
        .Rename(QStringLiteral("DS_CUSTOMER"), QStringLiteral("DS_SUPPLIER"))
        .Columns();
}

QStringList Suppliers() {
    return {
        QStringLiteral(
            "SELECT SUP.CD_SUPPLIER, SUP.HIS_CODE, SUP.ID_FISCAL, SUP.DS_SUPPLIER, SUP.DS_CONTACT,"),
        QStringLiteral("SUP.ADDR_LINE_1, SUP.ADDR_LINE_2, SUP.CITY, SUP.PROVINCE, SUP.STATE, SUP.COUNTRY,"),
        QStringLiteral("SUP.POSTAL_CODE, SUP.ACCOUNTING_TYPE, SUP.ACCOUNTING, SUP.PHONE_1, SUP.PHONE_2, "
                       "SUP.PHONE_3,"),
        QStringLiteral("SUP.WHATSAPP, SUP.WEB_ADDRESS, SUP.EMAIL, SUP.CD_PAYMENT_FORM, PYF.DS_PAYMENT_FORM,"),
        QStringLiteral("SUP.CD_SCHEMA, PRS.DS_SCHEMA, PRS.PRICE_TYPE, PRS.PRI_POINT_VALUE, SUP.CD_ACTIVITY,"),
        QStringLiteral(
            "ACT.DS_ACTIVITY, SUP.CD_ZONE, ZON.DS_ZONE, SUP.CD_SUPPLIER_TYPE, STY.DS_SUPPLIER_TYPE,"),
        QStringLiteral("SUP.CD_AGENT, AGE.DS_AGENT, SUP.CD_ROUTE, ROU.DS_ROUTE, SUP.CD_CURRENCY, "
                       "CUR.DS_CURRENCY,"),
        QStringLiteral("SUP.CD_TRANSPORT, TRA.DS_TRANSPORT, SUP.CD_DISCOUNT_FIX, DFX.DS_DISCOUNT AS "
                       "DS_DISCOUNT_FIX,"),
        QStringLiteral(
            "SUP.CD_DISCOUNT_PP, DPP.DS_DISCOUNT AS DS_DISCOUNT_PP, SUP.FREIGHT_TYPE, SUP.ACTIVE,"),
        QStringLiteral("SUP.DTE_ENTRY, SUP.DTE_UPDATE, SUP.STATUS, SUP.BILLING_PERIOD, SUP.GROUPING_RULE,"),
        QStringLiteral("SUP.MINIMUM_ORDER, SUP.MONTH_WO_PAYMENT_1, SUP.MONTH_WO_PAYMENT_2, SUP.PAYDAY_1,"),
        QStringLiteral(
            "SUP.PAYDAY_2, SUP.PAYDAY_3, SUP.PAYDAY_4, SUP.DS_BANK, SUP.SWIFT, SUP.IBAN, SUP.CD_TAX,"),
        QStringLiteral("SUP.VAT_REGIME, SUP.CD_REP_GROUP_BDG_PRS, SUP.CD_REPORT_BDG_PRS, "
                       "SUP.CD_REP_GROUP_ORD_PRS,"),
        QStringLiteral("SUP.CD_REPORT_ORD_PRS, SUP.NCOPIES_ORD_PRS, SUP.REPORT_BY_ORD_PRS, "
                       "SUP.CD_REP_GROUP_DLN_PRS,"),
        QStringLiteral("SUP.CD_REPORT_DLN_PRS, SUP.CD_REP_GROUP_INV_PRS, SUP.CD_REPORT_INV_PRS,"),
        QStringLiteral("SUP.FREE_FIELD_01, SUP.FREE_FIELD_02, SUP.FREE_FIELD_03, SUP.FREE_FIELD_04, "
                       "SUP.FREE_FIELD_05,"),
        QStringLiteral("SUP.FREE_FIELD_06, SUP.FREE_FIELD_07, SUP.FREE_FIELD_08, SUP.FREE_FIELD_09, "
                       "SUP.FREE_FIELD_10,"),
        QStringLiteral(
            "SUP.SHOW_REMARK, SUP.SHOW_DS_TECHNICAL, SUP.SHOW_DS_EXPLAINED, SUP.REMARK, SUP.NOTES,"),
        QStringLiteral("SUP.IMG_PHOTO"),
        QStringLiteral("FROM SUPPLIERS SUP"),
        QStringLiteral("LEFT JOIN PAYMENT_FORMS PYF ON PYF.CD_PAYMENT_FORM = SUP.CD_PAYMENT_FORM"),
        QStringLiteral("LEFT JOIN PRICE_SCHEMA PRS ON PRS.CD_SCHEMA = SUP.CD_SCHEMA"),
        QStringLiteral("LEFT JOIN ACTIVITIES ACT ON ACT.CD_ACTIVITY = SUP.CD_ACTIVITY"),
        QStringLiteral("LEFT JOIN ZONES ZON ON ZON.CD_ZONE = SUP.CD_ZONE"),
        QStringLiteral("LEFT JOIN SUPPLIER_TYPES STY ON STY.CD_SUPPLIER_TYPE = SUP.CD_SUPPLIER_TYPE"),
        QStringLiteral("LEFT JOIN AGENTS AGE ON AGE.CD_AGENT = SUP.CD_AGENT"),
        QStringLiteral("LEFT JOIN ROUTES ROU ON ROU.CD_ROUTE = SUP.CD_ROUTE"),
        QStringLiteral("LEFT JOIN CURRENCIES CUR ON CUR.CD_CURRENCY = SUP.CD_CURRENCY"),
        QStringLiteral("LEFT JOIN TRANSPORTS TRA ON TRA.CD_TRANSPORT = SUP.CD_TRANSPORT"),
        QStringLiteral("LEFT JOIN DISCOUNTS DFX ON DFX.CD_DISCOUNT = SUP.CD_DISCOUNT_FIX"),
        QStringLiteral("LEFT JOIN DISCOUNTS DPP ON DPP.CD_DISCOUNT = SUP.CD_DISCOUNT_PP")};
}

TPricedDocumentStatements Statements(const QString& ADocType, const QString& AHeaderTable,
                                     const QString& AAlias, const QList<TOrmColumn>& AListColumns) {
    // The schemas kept for sales are not offered.
    const QList<TDocumentLookup> lookups =
        QList<TDocumentLookup>{
            {SuppliersKey, Suppliers()},
            {SupplierTypesKey,
             {QStringLiteral("SELECT CD_SUPPLIER_TYPE, DS_SUPPLIER_TYPE FROM SUPPLIER_TYPES")}}} +
        DMPricedDocuments::SharedLookups(ADocType, QStringLiteral("S"));
    return DMPricedDocuments::Statements(ADocType, AHeaderTable, AAlias, AListColumns, lookups, SuppliersKey,
                                         SupplierTypesKey);
}

} // namespace DMPurchaseDocuments
