#include "DMGetLinsDlnSls.h"

#include "ORMGetLinsDlnSls.h"

namespace DMGetLinsDlnSls {

namespace {

// The quantity of the note line invoiced so far.
const QString InvoicedQuantity =
    QStringLiteral("(SELECT SUM(INV.QTY_QUANTITY) FROM LIN_INV_SLS INV "
                   "WHERE INV.ID_DLN_SLS = LIN.ID_DLN_SLS AND INV.LN_DLN_SLS = LIN.LN_DLN_SLS)");

const QStringList From = {QStringLiteral("FROM LIN_DLN_SLS LIN"),
                          QStringLiteral("INNER JOIN DELIVERYN_SLS DLN ON DLN.ID_DLN_SLS = LIN.ID_DLN_SLS")};

// The switchable conditions: the flag, the compared column, the parameter, the filter's column.
struct TCondition {
    const char* Flag;
    const char* Column;
    const char* Parameter;
    const char* Value;
};

constexpr TCondition Conditions[] = {
    {"USE_HIS_DOCUMENT", "DLN.HIS_DOCUMENT =", "prmHIS_DOCUMENT", "HIS_DOCUMENT"},
    {"USE_DTE_BEFORE", "DLN.DTE_DLN_SLS <=", "prmDTE_DLN_SLS", "DTE_BEFORE"},
    {"USE_SURCHARGE", "DLN.SURCHARGE =", "prmSURCHARGE", "SURCHARGE"},
    {"USE_PAYMENT_FORM", "DLN.CD_PAYMENT_FORM =", "prmCD_PAYMENT_FORM", "CD_PAYMENT_FORM"},
    {"USE_AGENT", "DLN.CD_AGENT =", "prmCD_AGENT", "CD_AGENT"},
    {"USE_ADDRESS", "DLN.ADDR_LINE_1 =", "prmADDRESS", "ADDRESS"},
};

QVariant ValueOf(const TFilterDlnSlsOrm& AFilter, const QString& AColumn) {
    const TOrmField& field = AFilter.Field(AColumn);
    if (field.IsNull()) return {};
    if (field.Kind() == ftTimeStamp) return field.AsDateTime();
    return field.AsString();
}

// The note's conditions: the customer always, the switched ones; parameters into AParams.
QStringList NoteConditions(const TFilterDlnSlsOrm& AFilter, QVariantMap& AParams) {
    QStringList where{QStringLiteral("WHERE DLN.CD_CUSTOMER = :prmCD_CUSTOMER")};
    // An empty customer is compared as it is: it matches no note of a customer with a code.
    const TOrmField& customer = AFilter.Field(QStringLiteral("CD_CUSTOMER"));
    AParams.insert(QStringLiteral("prmCD_CUSTOMER"), customer.IsNull() ? QString() : customer.AsString());
    for (const TCondition& condition : Conditions) {
        if (!AFilter.Uses(QLatin1String(condition.Flag))) continue;
        const QString parameter = QLatin1String(condition.Parameter);
        where << QStringLiteral("AND %1 :%2").arg(QLatin1String(condition.Column), parameter);
        AParams.insert(parameter, ValueOf(AFilter, QLatin1String(condition.Value)));
    }
    return where;
}

const QStringList Columns = {
    QStringLiteral("SELECT DLN.CD_SERIES, DLN.ID_DLN_SLS, DLN.NM_DLN_SLS, LIN.LN_DLN_SLS, DLN.DTE_DLN_SLS,"),
    QStringLiteral(
        "LIN.CD_ITEM, LIN.DESCRIPTION, LIN.QTY_QUANTITY, LIN.PRI_UNIT, LIN.PRC_DISC, LIN.PRC_TAX,"),
    QStringLiteral("LIN.IMP_NET, LIN.IMP_TOTAL, DLN.CD_DOC_STATE, DLN.DTE_HIS_DATE, DLN.HIS_DOCUMENT,"),
    QStringLiteral(
        "DLN.CD_CUSTOMER, DLN.DS_CUSTOMER, DLN.ID_FISCAL, DLN.ADDR_LINE_1, DLN.CITY, DLN.SURCHARGE,"),
    QStringLiteral("DLN.CD_AGENT, DLN.CD_PAYMENT_FORM, DLN.CD_TRANSPORT, DLN.CD_CURRENCY,")};

const QString Order = QStringLiteral("ORDER BY DLN.CD_SERIES, DLN.NM_DLN_SLS, LN_DLN_SLS");

// Pending: no invoice line takes it (the sum is null, read as less than the delivered
// quantity), or they take less than was delivered; one look-up per line.
TStatement CorrelatedPendingLines(const TFilterDlnSlsOrm& AFilter) {
    TStatement statement;
    QStringList where = NoteConditions(AFilter, statement.Params);
    where.insert(1, QStringLiteral("AND COALESCE(") + InvoicedQuantity +
                        QStringLiteral(", LIN.QTY_QUANTITY - 1) < LIN.QTY_QUANTITY"));
    statement.SQL = Columns;
    statement.SQL << QStringLiteral("QTY_TARGET = ") + InvoicedQuantity + QStringLiteral(",")
                  << QStringLiteral("LIN.QTY_QUANTITY AS QTY_ORIGIN") << From << where << Order;
    return statement;
}

// The same in one pass over the customer's note lines and the invoice lines that take
// them, summed by one grouping instead of an index look-up per line; only the pending
// pairs are joined to their note and line. The note is grouped by its row's key, eight
// bytes instead of its identifier's, which makes the sort several times smaller; the key
// holds for the statement's transaction. The joins are left ones so the engine filters
// the groups before joining them (every pair has its line: the sum of a pair without one
// is null and never pending).
TStatement GroupedPendingLines(const TFilterDlnSlsOrm& AFilter) {
    TStatement statement;
    const QStringList where = NoteConditions(AFilter, statement.Params);
    statement.SQL = Columns;
    statement.SQL
        << QStringLiteral("PND.QTY_TARGET, LIN.QTY_QUANTITY AS QTY_ORIGIN")
        << QStringLiteral(
               "FROM (SELECT QTY.NOTE_KEY, QTY.LN_DLN_SLS, SUM(QTY.QTY_INVOICED) AS QTY_TARGET FROM (")
        << QStringLiteral(
               "SELECT DLN.RDB$DB_KEY AS NOTE_KEY, LIN.LN_DLN_SLS, LIN.QTY_QUANTITY AS QTY_DELIVERED,")
        << QStringLiteral("CAST(NULL AS NUMERIC(15, 3)) AS QTY_INVOICED")
        << QStringLiteral(
               "FROM DELIVERYN_SLS DLN INNER JOIN LIN_DLN_SLS LIN ON LIN.ID_DLN_SLS = DLN.ID_DLN_SLS")
        << where << QStringLiteral("UNION ALL")
        << QStringLiteral("SELECT DLN.RDB$DB_KEY, INV.LN_DLN_SLS, NULL, INV.QTY_QUANTITY")
        << QStringLiteral(
               "FROM DELIVERYN_SLS DLN INNER JOIN LIN_INV_SLS INV ON INV.ID_DLN_SLS = DLN.ID_DLN_SLS")
        << where << QStringLiteral(") QTY GROUP BY QTY.NOTE_KEY, QTY.LN_DLN_SLS")
        << QStringLiteral("HAVING COALESCE(SUM(QTY.QTY_INVOICED), SUM(QTY.QTY_DELIVERED) - 1) < "
                          "SUM(QTY.QTY_DELIVERED)) PND")
        << QStringLiteral("LEFT JOIN DELIVERYN_SLS DLN ON DLN.RDB$DB_KEY = PND.NOTE_KEY")
        << QStringLiteral("LEFT JOIN LIN_DLN_SLS LIN ON LIN.ID_DLN_SLS = DLN.ID_DLN_SLS AND LIN.LN_DLN_SLS = "
                          "PND.LN_DLN_SLS")
        << QStringLiteral("ORDER BY DLN.CD_SERIES, DLN.NM_DLN_SLS, LIN.LN_DLN_SLS");
    return statement;
}

// On an enterprise that keeps the note lines' counts, the quantity invoiced is read with
// the line; only a line whose count is not known yet looks its invoice lines up.
TStatement MarkedPendingLines(const TFilterDlnSlsOrm& AFilter) {
    const QString invoiced =
        QStringLiteral("IIF(LIN.QTY_INV_QUANTITIES IS NULL, %1, LIN.QTY_INVOICED)").arg(InvoicedQuantity);
    TStatement statement;
    QStringList where = NoteConditions(AFilter, statement.Params);
    where.insert(1,
                 QStringLiteral("AND COALESCE(%1, LIN.QTY_QUANTITY - 1) < LIN.QTY_QUANTITY").arg(invoiced));
    statement.SQL = Columns;
    statement.SQL << invoiced + QStringLiteral(" AS QTY_TARGET,")
                  << QStringLiteral("LIN.QTY_QUANTITY AS QTY_ORIGIN") << From << where
                  << QStringLiteral("ORDER BY DLN.CD_SERIES, DLN.NM_DLN_SLS, LIN.LN_DLN_SLS");
    return statement;
}

} // namespace

TStatement PendingLines(const TFilterDlnSlsOrm& AFilter, TDBType ADBType, bool AMarked) {
    if (!IsInterbaseDialect(ADBType)) return CorrelatedPendingLines(AFilter);
    return AMarked ? MarkedPendingLines(AFilter) : GroupedPendingLines(AFilter);
}

} // namespace DMGetLinsDlnSls
