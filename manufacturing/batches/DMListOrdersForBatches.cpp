#include "DMListOrdersForBatches.h"

namespace DMListOrdersForBatches {

namespace {

const QStringList& ListJoins() {
    static const QStringList joins{
        QStringLiteral("FROM ORDERS_MNF O"),
        QStringLiteral("LEFT JOIN CUSTOMERS CUS ON CUS.CD_CUSTOMER = O.CD_CUSTOMER"),
        QStringLiteral("LEFT JOIN DOC_STATES S ON S.CD_DOC_STATE = O.CD_DOC_STATE"),
        QStringLiteral("LEFT JOIN PAYMENT_FORMS PYF ON PYF.CD_PAYMENT_FORM = O.CD_PAYMENT_FORM")};
    return joins;
}

} // namespace

QStringList ListOrders(const QString& ATargetColumn) {
    return QStringList{
               QStringLiteral(
                   "SELECT O.ID_ORD_MNF, O.CD_SERIES, O.NM_ORD_MNF, O.DTE_ORD_MNF, O.CD_DOC_STATE,"),
               QStringLiteral(
                   "       S.DS_DOC_STATE, O.ID_BDG_SLS, O.HIS_DOCUMENT, O.DTE_HIS_DATE, O.DTE_ESTIMATED,"),
               QStringLiteral(
                   "       O.UID_ORDER_MNF, O.ID_CLAIM_ORIG, O.IS_URGENT, O.IS_CLAIM, O.CD_CUSTOMER,"),
               QStringLiteral("       O.HIS_CODE, O.DS_CUSTOMER, O.ID_FISCAL, O.DS_CONTACT, O.ADDR_LINE_1,"),
               QStringLiteral(
                   "       O.ADDR_LINE_2, O.CITY, O.PROVINCE, O.STATE, O.POSTAL_CODE, O.COUNTRY, O.PHONE_1,"),
               QStringLiteral(
                   "       O.PHONE_2, O.PHONE_3, O.EMAIL, O.WEB_ADDRESS, O.SURCHARGE, O.CD_AGENT,"),
               QStringLiteral(
                   "       O.CD_SCHEMA, O.CD_ACTIVITY, O.CD_ZONE, O.CD_CUSTOMER_TYPE, O.CD_ROUTE,"),
               QStringLiteral(
                   "       O.CD_TRANSPORT, O.DS_BANK, O.SWIFT, O.IBAN, O.IS_EXPORT, O.VAT_REGIME,"),
               QStringLiteral("       O.PRICE_TYPE, O.IMP_RAW, O.IMP_NET, O.IMP_TOTAL, O.CD_PAYMENT_FORM,"),
               QStringLiteral("       PYF.DS_PAYMENT_FORM, O.CD_CURRENCY, O.FREE_FIELD_01, O.FREE_FIELD_02,"),
               QStringLiteral("       O.FREE_FIELD_03, O.FREE_FIELD_04, O.FREE_FIELD_05, O.FREE_FIELD_06,"),
               QStringLiteral("       O.FREE_FIELD_07, O.FREE_FIELD_08, O.FREE_FIELD_09, O.FREE_FIELD_10,"),
               QStringLiteral("       CUS.ACCOUNTING, O.") + ATargetColumn} +
           ListJoins();
}

QStringList OrdersByState() {
    return QStringList{QStringLiteral(
               "SELECT O.CD_DOC_STATE, MAX(S.DS_DOC_STATE) AS DS_DOC_STATE, COUNT(*) AS ORDERS")} +
           ListJoins();
}

QString GroupByState() {
    return QStringLiteral("GROUP BY O.CD_DOC_STATE");
}

QStringList StateDescription() {
    return {QStringLiteral("SELECT DS_DOC_STATE FROM DOC_STATES WHERE CD_DOC_STATE = :prmCD_DOC_STATE")};
}

QStringList FixedConditions(const QString& ATargetColumn) {
    return {QStringLiteral("AND COALESCE(O.ACCOUNT_BLOCKED, 'N') <> 'Y'"),
            QStringLiteral("AND O.") + ATargetColumn + QStringLiteral(" IS NULL")};
}

QStringList Series() {
    return {
        QStringLiteral("SELECT CD_SERIES, DOCUMENT, DS_SERIES, PRIORITY, COUNTER, IS_MANUAL, VAT_REGIME,"),
        QStringLiteral("       ACTIVE, CD_SERIES_ORDERS, CD_SERIES_DELIVERYN, CD_SERIES_INVOICES,"),
        QStringLiteral("       CD_SERIES_EVENTS"),
        QStringLiteral("FROM SERIES WHERE DOCUMENT = 'ORD_MNF' AND ACTIVE = 'Y' ORDER BY PRIORITY")};
}

} // namespace DMListOrdersForBatches
