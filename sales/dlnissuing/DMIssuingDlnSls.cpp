#include "DMIssuingDlnSls.h"

#include "DMFilterDocsSls.h"
#include "ORMIssuingDlnSls.h"

namespace DMIssuingDlnSls {

namespace {

// The note's own columns are all a selection reads: a state, customer, agent or payment
// form joined by its key adds no row and takes none away, and the descriptions they
// would bring have no column in the record.
const QString From = QStringLiteral("FROM DELIVERYN_SLS DLN");

// The optional conditions in their order: the filter's column, the comparison, the parameter.
struct TCondition {
    const char* Column;
    const char* Comparison;
    const char* Parameter;
};

constexpr TCondition Conditions[] = {
    {"CD_SERIES", "DLN.CD_SERIES =", "prmCD_SERIES"},
    {"NM_DOC_SINCE", "DLN.NM_DLN_SLS >=", "prmNM_DOC_SINCE"},
    {"HIS_DOCUMENT", "DLN.HIS_DOCUMENT LIKE", "prmHIS_DOCUMENT"},
    {"DTE_SINCE", "DLN.DTE_DLN_SLS >=", "prmDTE_DOC_SINCE"},
    {"DTE_HIS_DATE", "DLN.DTE_HIS_DATE >=", "prmDTE_HIS_DATE"},
    {"CD_CUSTOMER", "DLN.CD_CUSTOMER =", "prmCD_CUSTOMER"},
    {"CD_AGENT", "DLN.CD_AGENT =", "prmCD_AGENT"},
    {"CD_PAYMENT_FORM", "DLN.CD_PAYMENT_FORM =", "prmCD_PAYMENT_FORM"},
};

QVariant ValueOf(const TOrmField& AField) {
    if (AField.Kind() == ftTimeStamp) return AField.AsDateTime();
    if (AField.Kind() == ftInteger) return AField.AsInteger();
    return AField.AsString();
}

QStringList Where(const TFilterIssuingDlnSlsOrm& AFilter, QVariantMap& AParams) {
    QStringList where{
        QStringLiteral("WHERE DLN.CD_DOC_STATE = :prmCD_DOC_STATE"),
        // No invoice line counts the note: the first one found ends the look-up.
        QStringLiteral("AND NOT EXISTS (SELECT 1 FROM LIN_INV_SLS INV WHERE INV.ID_DLN_SLS = DLN.ID_DLN_SLS "
                       "AND INV.ID_INV_SLS IS NOT NULL)")};
    // Without a state the empty text selects no note.
    const TOrmField& state = AFilter.Field(QStringLiteral("CD_DOC_STATE"));
    AParams.insert(QStringLiteral("prmCD_DOC_STATE"), state.IsNull() ? QString() : state.AsString());
    for (const TCondition& condition : Conditions) {
        const TOrmField& field = AFilter.Field(QLatin1String(condition.Column));
        if (field.IsNull()) continue;
        const QString parameter = QLatin1String(condition.Parameter);
        where << QStringLiteral("AND %1 :%2").arg(QLatin1String(condition.Comparison), parameter);
        AParams.insert(parameter, ValueOf(field));
    }
    return where;
}

} // namespace

QStringList DocStates() {
    return DMFilterDocsSls::CountedStates(QStringLiteral("DELIVERYN_SLS"));
}

QStringList Series() {
    return DMFilterDocsSls::Series;
}

QStringList Agents() {
    return DMFilterDocsSls::Catalogue(QStringLiteral("AGENTS"), QStringLiteral("AGENT"));
}

QStringList PaymentForms() {
    return DMFilterDocsSls::Catalogue(QStringLiteral("PAYMENT_FORMS"), QStringLiteral("PAYMENT_FORM"));
}

QStringList Customers() {
    return DMFilterDocsSls::Catalogue(QStringLiteral("CUSTOMERS"), QStringLiteral("CUSTOMER"));
}

TStatement Documents(const TFilterIssuingDlnSlsOrm& AFilter) {
    TStatement statement;
    statement.SQL = QStringList{
        QStringLiteral(
            "SELECT DLN.ID_DLN_SLS, DLN.CD_SERIES, DLN.NM_DLN_SLS, DLN.HIS_DOCUMENT, DLN.DTE_DLN_SLS,"),
        QStringLiteral("DLN.DTE_HIS_DATE, DLN.CD_DOC_STATE, DLN.CD_CUSTOMER, DLN.DS_CUSTOMER, DLN.CITY,"),
        QStringLiteral("DLN.CD_AGENT, DLN.CD_PAYMENT_FORM, DLN.IMP_NET, DLN.IMP_TOTAL")};
    statement.SQL << From << Where(AFilter, statement.Params);
    return statement;
}

TStatement CountDocuments(const TFilterIssuingDlnSlsOrm& AFilter) {
    TStatement statement;
    statement.SQL = QStringList{QStringLiteral("SELECT COUNT(*) HOW_MANY")};
    statement.SQL << From << Where(AFilter, statement.Params);
    return statement;
}

} // namespace DMIssuingDlnSls
