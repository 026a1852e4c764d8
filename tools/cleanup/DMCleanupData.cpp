#include "DMCleanupData.h"

namespace TDataModuleCleanupData {

QStringList CheckSeries() {
    return {
        QStringLiteral("SELECT D.CD_SERIES AS DLN_CD_SERIES, D.NM_DLN_SLS, I.CD_SERIES AS INV_CD_SERIES,"),
        QStringLiteral("       I.NM_INV_SLS, LD.LN_DLN_SLS AS LINE"),
        QStringLiteral("FROM LIN_INV_SLS LI"),
        QStringLiteral("JOIN INVOICES_SLS I ON I.ID_INV_SLS = LI.ID_INV_SLS"),
        QStringLiteral("JOIN DELIVERYN_SLS D ON D.ID_DLN_SLS = LI.ID_DLN_SLS"),
        QStringLiteral(
            "JOIN LIN_DLN_SLS LD ON LD.ID_DLN_SLS = LI.ID_DLN_SLS AND LD.LN_DLN_SLS = LI.LN_DLN_SLS"),
        QStringLiteral("WHERE I.CD_SERIES = :prmCD_SERIES_INV AND D.CD_SERIES = :prmCD_SERIES_DLN")};
}

QStringList ExistsSeries() {
    return {QStringLiteral("SELECT CD_SERIES FROM SERIES"),
            QStringLiteral("WHERE DOCUMENT = :prmDOCUMENT AND CD_SERIES = :prmCD_SERIES")};
}

QStringList InvoiceSeriesOf() {
    return {QStringLiteral("SELECT CD_SERIES_INVOICES FROM SERIES"),
            QStringLiteral("WHERE DOCUMENT = :prmDOCUMENT AND CD_SERIES = :prmCD_SERIES"),
            QStringLiteral("ORDER BY PRIORITY")};
}

QStringList SelectHeaders(const QString& ATable, const QString& ANumberColumn) {
    return {QStringLiteral("SELECT * FROM ") + ATable, QStringLiteral("WHERE CD_SERIES = :prmCD_SERIES"),
            QStringLiteral("ORDER BY CD_SERIES, ") + ANumberColumn};
}

QStringList SelectHeadersByKey(const QString& ATable, const QString& AKey) {
    return {QStringLiteral("SELECT * FROM ") + ATable, QStringLiteral("WHERE CD_SERIES = :prmCD_SERIES"),
            QStringLiteral("ORDER BY ") + AKey};
}

QStringList SelectAllByKey(const QString& ATable, const QString& AKey) {
    return {QStringLiteral("SELECT * FROM ") + ATable, QStringLiteral("ORDER BY ") + AKey};
}

QStringList SelectOfDocument(const QString& ATable, const QString& AKey) {
    return {QStringLiteral("SELECT * FROM ") + ATable,
            QStringLiteral("WHERE ") + AKey + QStringLiteral(" = :prmID")};
}

QStringList SelectIds(const QString& ATable, const QString& AKey) {
    return {QStringLiteral("SELECT ") + AKey + QStringLiteral(" FROM ") + ATable,
            QStringLiteral("WHERE CD_SERIES = :prmCD_SERIES")};
}

QStringList CountHeaders(const QString& ATable) {
    return {QStringLiteral("SELECT COUNT(*) FROM ") + ATable,
            QStringLiteral("WHERE CD_SERIES = :prmCD_SERIES")};
}

QString ExistsKey(const QString& ATable, const QString& AKey) {
    return QStringLiteral("SELECT %1 FROM %2 WHERE %1 = :prmKEY").arg(AKey, ATable);
}

QString DeleteOfDocument(const QString& ATable, const QString& AKey) {
    return QStringLiteral("DELETE FROM %1 WHERE %2 = :prmID").arg(ATable, AKey);
}

QString InsertPlaceholderCustomer() {
    return QStringLiteral(
        "INSERT INTO CUSTOMERS (CD_CUSTOMER, DS_CUSTOMER, ACCOUNT_BLOCKED, ACTIVE, VERIFIED_DATA, "
        "NEWS_LETTERS, "
        "OUR_ADVERTISING, OFFERS, COMMUNICATE_BY, BILLING_PERIOD, GROUPING_RULE, BILL_TO_HEADER, "
        "APPLY_SURCHARGE, "
        "APPLY_RETENTION, RETENTION_TYPE, NCOPIES_BDG_SLS, NCOPIES_ORD_SLS, NCOPIES_ORD_MNF, "
        "NCOPIES_DLN_SLS, "
        "NCOPIES_INV_SLS, NCOPIES_REC_SLS, SHOW_REMARK, SHOW_DS_TECHNICAL, SHOW_DS_EXPLAINED, PWD_VERIFIED) "
        "VALUES (:prmCD_CUSTOMER, :prmDS_CUSTOMER, 'N', 'Y', 'Y', 'N', 'N', 'N', 'E', 'M', 'A', 'N', 'N', "
        "'N', 'A', "
        "2, 2, 2, 2, 2, 2, 'Y', 'Y', 'Y', 'N')");
}

QString InsertPlaceholderPaymentForm() {
    return QStringLiteral(
        "INSERT INTO PAYMENT_FORMS (CD_PAYMENT_FORM, DS_PAYMENT_FORM, QTY_PAYMENTS, "
        "PROMPT_PAYMENT, REMITTANCES) VALUES (:prmCD_PAYMENT_FORM, :prmDS_PAYMENT_FORM, 0, 'N', "
        "'Y')");
}

} // namespace TDataModuleCleanupData
