#include "DMIssuingInvSls.h"

#include "ORMIssuingInvSls.h"

namespace DMIssuingInvSls {

namespace {

// Of the joined tables only the customer gives a column (its account); states, agents
// and payment forms are joined on their keys and give none, so they are left out: a
// look-up per row that changes no row.
const QStringList From = {QStringLiteral("FROM INVOICES_SLS INV"),
                          QStringLiteral("LEFT JOIN CUSTOMERS CUS ON CUS.CD_CUSTOMER = INV.CD_CUSTOMER")};

// The conditions set only when their filter column is: the compared column, the
// parameter, the filter's column.
struct TCondition {
    const char* Column;
    const char* Parameter;
    const char* Value;
};

constexpr TCondition Conditions[] = {
    {"INV.CD_SERIES =", "prmCD_SERIES", "CD_SERIES"},
    {"INV.NM_INV_SLS >=", "prmNM_DOC_SINCE", "NM_DOC_SINCE"},
    {"INV.HIS_DOCUMENT LIKE", "prmHIS_DOCUMENT", "HIS_DOCUMENT"},
    {"INV.DTE_INV_SLS >=", "prmDTE_DOC_SINCE", "DTE_SINCE"},
    {"INV.DTE_INV_SLS <=", "prmDTE_DOC_UNTIL", "DTE_UNTIL"},
    {"INV.CD_CUSTOMER =", "prmCD_CUSTOMER", "CD_CUSTOMER"},
    {"INV.CD_AGENT =", "prmCD_AGENT", "CD_AGENT"},
    {"INV.CD_PAYMENT_FORM =", "prmCD_PAYMENT_FORM", "CD_PAYMENT_FORM"},
};

QVariant ValueOf(const TOrmField& AField) {
    if (AField.Kind() == ftDateTime || AField.Kind() == ftTimeStamp) return AField.AsDateTime();
    if (AField.Kind() == ftInteger) return AField.AsInteger();
    return AField.AsString();
}

// The WHERE of both statements, its parameters into AParams.
QStringList Where(const TFilterIssuingInvSlsOrm& AFilter, QVariantMap& AParams) {
    QStringList where{QStringLiteral("WHERE INV.CD_DOC_STATE = :prmCD_DOC_STATE")};
    const TOrmField& state = AFilter.Field(QStringLiteral("CD_DOC_STATE"));
    AParams.insert(QStringLiteral("prmCD_DOC_STATE"), state.IsNull() ? QString() : state.AsString());
    for (const TCondition& condition : Conditions) {
        const TOrmField& value = AFilter.Field(QLatin1String(condition.Value));
        if (value.IsNull()) continue;
        const QString parameter = QLatin1String(condition.Parameter);
        where << QStringLiteral("AND %1 :%2").arg(QLatin1String(condition.Column), parameter);
        AParams.insert(parameter, ValueOf(value));
    }
    return where;
}

} // namespace

TStatement Documents(const TFilterIssuingInvSlsOrm& AFilter) {
    TStatement statement;
    statement.SQL = QStringList{
        QStringLiteral(
            "SELECT INV.ID_INV_SLS, INV.CD_SERIES, INV.NM_INV_SLS, INV.DTE_INV_SLS, INV.CD_DOC_STATE,"),
        QStringLiteral(
            "INV.DTE_HIS_DATE, INV.HIS_DOCUMENT, INV.CD_CUSTOMER, INV.DS_CUSTOMER AS DESCRIPTION,"),
        QStringLiteral("INV.ID_FISCAL, INV.ADDR_LINE_1, INV.PHONE_1, INV.EMAIL, INV.CITY, INV.CD_AGENT,"),
        QStringLiteral("INV.CD_PAYMENT_FORM, INV.IMP_NET, INV.IMP_TOTAL, CUS.ACCOUNTING, INV.ID_BOOK_ENTRY")};
    // Sorted after the selection rather than read along the series-and-number index, which
    // would visit every invoice of the table in index order.
    statement.SQL << From << Where(AFilter, statement.Params)
                  << QStringLiteral("ORDER BY INV.CD_SERIES || '', INV.NM_INV_SLS + 0");
    return statement;
}

TStatement CountDocuments(const TFilterIssuingInvSlsOrm& AFilter) {
    TStatement statement;
    statement.SQL = QStringList{QStringLiteral("SELECT COUNT(*) HOW_MANY")};
    // The joins are on primary keys and add no row: the count reads the invoices alone.
    statement.SQL << From.first() << Where(AFilter, statement.Params);
    return statement;
}

} // namespace DMIssuingInvSls
