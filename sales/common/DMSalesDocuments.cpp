#include "DMSalesDocuments.h"

namespace DMSalesDocuments {

QList<TOrmColumn> ListColumns(const QString& ADocType) {
    return DMPricedDocuments::ListColumns(ADocType);
}

QStringList Customers(const QStringList& APrintedKinds) {
    QStringList printed;
    for (const QString& kind : APrintedKinds)
        printed << QStringLiteral("CLI.CD_REP_GROUP_%1, CLI.CD_REPORT_%1, CLI.NCOPIES_%1, CLI.REPORT_BY_%1,")
                       .arg(kind);
    return QStringList{
               QStringLiteral("SELECT CLI.CD_CUSTOMER, CLI.HIS_CODE, CLI.ID_FISCAL, CLI.ACCOUNT_BLOCKED, "
                              "CLI.DS_CUSTOMER,"),
               QStringLiteral(
                   "CLI.DS_CONTACT, CLI.ADDR_LINE_1, CLI.ADDR_LINE_2, CLI.CITY, CLI.PROVINCE, CLI.STATE, "
                   "CLI.COUNTRY,"),
               QStringLiteral("CLI.POSTAL_CODE, CLI.ACCOUNTING_TYPE, CLI.ACCOUNTING, CLI.PHONE_1, "
                              "CLI.PHONE_2, CLI.PHONE_3,"),
               QStringLiteral(
                   "CLI.WHATSAPP, CLI.WEB_ADDRESS, CLI.EMAIL, CLI.CD_PAYMENT_FORM, PYF.DS_PAYMENT_FORM, "
                   "CLI.CD_SCHEMA,"),
               QStringLiteral(
                   "PRS.DS_SCHEMA, PRS.PRICE_TYPE, PRS.PRI_POINT_VALUE, CLI.CD_ACTIVITY, ACT.DS_ACTIVITY, "
                   "CLI.CD_ZONE,"),
               QStringLiteral(
                   "ZON.DS_ZONE, CLI.CD_CUSTOMER_TYPE, CTY.DS_CUSTOMER_TYPE, CLI.CD_AGENT, AGE.DS_AGENT, "
                   "CLI.CD_GROUP,"),
               QStringLiteral(
                   "GRP.DS_AGENT AS DS_GROUP, CLI.CD_ROUTE, ROU.DS_ROUTE, CLI.CD_CURRENCY, CUR.DS_CURRENCY,"),
               QStringLiteral("CLI.CD_TRANSPORT, TRA.DS_TRANSPORT, CLI.CD_DISCOUNT_FIX, DFX.DS_DISCOUNT AS "
                              "DS_DISCOUNT_FIX,"),
               QStringLiteral(
                   "CLI.CD_DISCOUNT_PP, DPP.DS_DISCOUNT AS DS_DISCOUNT_PP, CLI.CD_WITHHOLDING_TYPE, "
                   "CLI.FREIGHT_TYPE,"),
               QStringLiteral(
                   "CLI.ACTIVE, CLI.DTE_ENTRY, CLI.DTE_UPDATE, CLI.BILLING_PERIOD, CLI.GROUPING_RULE,"),
               QStringLiteral(
                   "CLI.MINIMUM_ORDER, CLI.BILLING_DAY_1, CLI.BILLING_DAY_2, CLI.MONTH_WO_PAYMENT_1,"),
               QStringLiteral("CLI.MONTH_WO_PAYMENT_2, CLI.PAYDAY_1, CLI.PAYDAY_2, CLI.PAYDAY_3, "
                              "CLI.PAYDAY_4, CLI.DS_BANK,"),
               QStringLiteral("CLI.SWIFT, CLI.IBAN, CLI.CD_TAX, CLI.APPLY_SURCHARGE, CLI.APPLY_RETENTION, "
                              "CLI.PRC_RETENTION,"),
               QStringLiteral(
                   "CLI.RETENTION_TYPE, CLI.VAT_REGIME, CLI.RISK_DOSSIER, CLI.RISK_COVERED, CLI.RISK_DATE,"),
               QStringLiteral("CLI.RISK_STATE,")} +
           printed +
           QStringList{
               QStringLiteral("CLI.SHOW_REMARK, CLI.SHOW_DS_TECHNICAL, CLI.SHOW_DS_EXPLAINED, CLI.REMARK,"),
               QStringLiteral("CLI.NOTES, CLI.IMG_PHOTO"),
               QStringLiteral("FROM CUSTOMERS CLI"),
               QStringLiteral("LEFT JOIN PAYMENT_FORMS PYF ON PYF.CD_PAYMENT_FORM = CLI.CD_PAYMENT_FORM"),
               QStringLiteral("LEFT JOIN PRICE_SCHEMA PRS ON PRS.CD_SCHEMA = CLI.CD_SCHEMA"),
               QStringLiteral("LEFT JOIN ACTIVITIES ACT ON ACT.CD_ACTIVITY = CLI.CD_ACTIVITY"),
               QStringLiteral("LEFT JOIN ZONES ZON ON ZON.CD_ZONE = CLI.CD_ZONE"),
               QStringLiteral("LEFT JOIN CUSTOMER_TYPES CTY ON CTY.CD_CUSTOMER_TYPE = CLI.CD_CUSTOMER_TYPE"),
               QStringLiteral("LEFT JOIN AGENTS AGE ON AGE.CD_AGENT = CLI.CD_AGENT"),
               QStringLiteral("LEFT JOIN AGENTS GRP ON GRP.CD_AGENT = CLI.CD_GROUP"),
               QStringLiteral("LEFT JOIN ROUTES ROU ON ROU.CD_ROUTE = CLI.CD_ROUTE"),
               QStringLiteral("LEFT JOIN CURRENCIES CUR ON CUR.CD_CURRENCY = CLI.CD_CURRENCY"),
               QStringLiteral("LEFT JOIN TRANSPORTS TRA ON TRA.CD_TRANSPORT = CLI.CD_TRANSPORT"),
               QStringLiteral("LEFT JOIN DISCOUNTS DFX ON DFX.CD_DISCOUNT = CLI.CD_DISCOUNT_FIX"),
               QStringLiteral("LEFT JOIN DISCOUNTS DPP ON DPP.CD_DISCOUNT = CLI.CD_DISCOUNT_PP")};
}

QList<TDocumentLookup> Lookups(const QString& ADocType, const QStringList& APrintedKinds,
                               const QString& ACustomerTypesKey) {
    // The schemas kept for purchases are not offered.
    return QList<TDocumentLookup>{
               {CustomersKey, Customers(APrintedKinds)},
               {ACustomerTypesKey,
                {QStringLiteral("SELECT CD_CUSTOMER_TYPE, DS_CUSTOMER_TYPE FROM CUSTOMER_TYPES")}}} +
           DMPricedDocuments::SharedLookups(ADocType, QStringLiteral("P"));
}

QStringList ReportLookups(const QString& ACustomerTypesKey) {
    return DMPricedDocuments::ReportLookups(ACustomerTypesKey);
}

TPricedDocumentStatements Statements(const QString& ADocType, const QString& AHeaderTable,
                                     const QString& AAlias, const QList<TOrmColumn>& AListColumns,
                                     const QStringList& APrintedKinds, const QString& ACustomerTypesKey) {
    return DMPricedDocuments::Statements(ADocType, AHeaderTable, AAlias, AListColumns,
                                         Lookups(ADocType, APrintedKinds, ACustomerTypesKey), CustomersKey,
                                         ACustomerTypesKey);
}

} // namespace DMSalesDocuments
