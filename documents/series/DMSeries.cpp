#include "DMSeries.h"

namespace {

const QString Columns = QStringLiteral(
    "SELECT CD_SERIES, DOCUMENT, DS_SERIES, PRIORITY, JOURNAL_TYPE, COUNTER, IS_MANUAL, VAT_REGIME, ACTIVE,"
    " CD_SERIES_ORDERS, CD_SERIES_DELIVERYN, CD_SERIES_INVOICES, CD_SERIES_EVENTS, CD_REPORTGROUP, CD_REPORT,"
    " NCOPIES");
const QString WhereCode = QStringLiteral("WHERE CD_SERIES = :prmCD_SERIES");

} // namespace

namespace DMSeries {

QStringList Series() {
    return {Columns, QStringLiteral("FROM SERIES")};
}

QStringList SeriesByCode() {
    return Series() << WhereCode;
}

QStringList ActiveSeriesOfKind() {
    return Series() << QStringLiteral("WHERE DOCUMENT = :prmDOCUMENT AND ACTIVE = 'Y'")
                    << QStringLiteral("ORDER BY PRIORITY");
}

QStringList Insert() {
    return {
        QStringLiteral(
            "INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, PRIORITY, JOURNAL_TYPE, COUNTER,"),
        QStringLiteral(
            "  IS_MANUAL, VAT_REGIME, ACTIVE, CD_SERIES_ORDERS, CD_SERIES_DELIVERYN, CD_SERIES_INVOICES,"),
        QStringLiteral("  CD_SERIES_EVENTS, CD_REPORTGROUP, CD_REPORT, NCOPIES)"),
        QStringLiteral("VALUES (:prmCD_SERIES, :prmDOCUMENT, :prmDS_SERIES, :prmPRIORITY, :prmJOURNAL_TYPE,"),
        QStringLiteral("  :prmCOUNTER, :prmIS_MANUAL, :prmVAT_REGIME, :prmACTIVE, :prmCD_SERIES_ORDERS,"),
        QStringLiteral("  :prmCD_SERIES_DELIVERYN, :prmCD_SERIES_INVOICES, :prmCD_SERIES_EVENTS,"),
        QStringLiteral("  :prmCD_REPORTGROUP, :prmCD_REPORT, :prmNCOPIES)")};
}

QStringList ColumnOfSeries(const QString& AColumn) {
    return {QStringLiteral("SELECT %1 FROM SERIES").arg(AColumn), WhereCode};
}

QStringList VATRegime(const QString& ACollate) {
    return {QStringLiteral("SELECT COALESCE(VAT_REGIME%1, '') VAT_REGIME FROM SERIES").arg(ACollate),
            WhereCode};
}

QStringList CountSeriesWithDesign() {
    return {QStringLiteral("SELECT COUNT(*) HOW_MANY FROM SERIES"),
            QStringLiteral("WHERE DOCUMENT = :prmDOCUMENT AND CD_REPORT IS NOT NULL")};
}

QStringList LockSeries(TDBType ADBType) {
    if (ADBType == TDBType::dbtMSSQL)
        return {QStringLiteral("SELECT DOCUMENT, COUNTER, IS_MANUAL FROM SERIES WITH (UPDLOCK, ROWLOCK)"),
                WhereCode};
    return {QStringLiteral("SELECT DOCUMENT, COUNTER, IS_MANUAL FROM SERIES"), WhereCode,
            QStringLiteral("WITH LOCK")};
}

QStringList CountNumber(const TDocumentType& AType) {
    return {QStringLiteral("SELECT COUNT(*) HOW_MANY FROM %1").arg(AType.HeaderTable),
            QStringLiteral("WHERE CD_SERIES = :prmCD_SERIES AND %1 = :prmNUMBER").arg(AType.NumberColumn)};
}

QStringList FirstFreeNumber(TDBType ADBType, const TDocumentType& AType) {
    const QString proposal =
        ADBType == TDBType::dbtMSSQL
            ? QStringLiteral("SELECT CAST(:prmNUMBER AS INTEGER) AS CANDIDATE")
            : QStringLiteral("SELECT CAST(:prmNUMBER AS INTEGER) AS CANDIDATE FROM RDB$DATABASE");
    const QString& table = AType.HeaderTable;
    const QString& number = AType.NumberColumn;
    return {QStringLiteral("SELECT MIN(C.CANDIDATE) AS FIRST_FREE"), QStringLiteral("FROM (%1").arg(proposal),
            QStringLiteral("      UNION ALL"),
            // BIGINT: the number after the largest INTEGER is an exhausted series, not an overflow.
            QStringLiteral("      SELECT CAST(H.%1 AS BIGINT) + 1 FROM %2 H").arg(number, table),
            QStringLiteral("      WHERE H.CD_SERIES = :prmCD_SERIES AND H.%1 >= :prmNUMBER) C").arg(number),
            QStringLiteral("WHERE NOT EXISTS (SELECT 1 FROM %1 U").arg(table),
            QStringLiteral("                  WHERE U.CD_SERIES = :prmCD_SERIES AND U.%1 = C.CANDIDATE)")
                .arg(number)};
}

QStringList TakenNumbers(const TDocumentType& AType) {
    const QString& number = AType.NumberColumn;
    return {QStringLiteral("SELECT %1 AS NUMBER FROM %2").arg(number, AType.HeaderTable),
            QStringLiteral("WHERE CD_SERIES = :prmCD_SERIES AND %1 >= :prmNUMBER").arg(number),
            QStringLiteral("ORDER BY %1").arg(number)};
}

QStringList RaiseCounter() {
    return {QStringLiteral("UPDATE SERIES SET COUNTER = :prmNUMBER"),
            QStringLiteral("WHERE CD_SERIES = :prmCD_SERIES AND (COUNTER IS NULL OR COUNTER < :prmNUMBER)")};
}

QStringList StoredNumber(const TDocumentType& AType) {
    return {
        QStringLiteral("SELECT CD_SERIES, %1 AS NUMBER FROM %2").arg(AType.NumberColumn, AType.HeaderTable),
        QStringLiteral("WHERE %1 = :prmID").arg(AType.IdColumn)};
}

} // namespace DMSeries
