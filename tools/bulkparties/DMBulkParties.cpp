#include "DMBulkParties.h"

#include "Corvelan.CheckedWrites.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ORMClasses.h"

namespace DMBulkParties {

namespace {

using F = TCriterionForm;

constexpr TBulkPartyCriterion CustomerCriteria[] = {
    {"CD_CUSTOMER", "CD_CUSTOMER", F::Pattern, "NOT_CD_CUSTOMER"},
    {"DS_CUSTOMER", "DS_CUSTOMER", F::Pattern, "NOT_DS_CUSTOMER"},
    {"HIS_CODE", "HIS_CODE", F::CompareText, nullptr},
    {"ID_FISCAL", "ID_FISCAL", F::CompareText, nullptr},
    {"DS_CONTACT", "DS_CONTACT", F::CompareText, nullptr},
    {"CD_ACTIVITY", "CD_ACTIVITY", F::Pattern, "NOT_CD_ACTIVITY"},
    {"CD_ZONE", "CD_ZONE", F::Pattern, "NOT_CD_ZONE"},
    {"CD_CUSTOMER_TYPE", "CD_CUSTOMER_TYPE", F::Pattern, "NOT_CD_CUSTOMER_TYPE"},
    {"CD_AGENT", "CD_AGENT", F::Pattern, "NOT_CD_AGENT"},
    {"CD_GROUP", "CD_GROUP", F::Pattern, "NOT_CD_GROUP"}};

constexpr TBulkPartyCriterion SupplierCriteria[] = {
    {"CD_SUPPLIER", "CD_SUPPLIER", F::Pattern, "NOT_CD_SUPPLIER"},
    {"DS_SUPPLIER", "DS_SUPPLIER", F::Pattern, "NOT_DS_SUPPLIER"},
    {"HIS_CODE", "HIS_CODE", F::CompareText, nullptr},
    {"ID_FISCAL", "ID_FISCAL", F::CompareText, nullptr},
    {"DS_CONTACT", "DS_CONTACT", F::CompareText, nullptr},
    {"CD_ACTIVITY", "CD_ACTIVITY", F::Pattern, "NOT_CD_ACTIVITY"},
    {"CD_ZONE", "CD_ZONE", F::Pattern, "NOT_CD_ZONE"},
    {"CD_CUSTOMER_TYPE", "CD_SUPPLIER_TYPE", F::Pattern, "NOT_CUSTOMER_TYPE"},
    {"CD_AGENT", "CD_AGENT", F::Pattern, "NOT_CD_AGENT"}};

constexpr TBulkPartyWrite CustomerRead[] = {
    {"CD_CUSTOMER", "CD_CUSTOMER"}, {"DS_CUSTOMER", "DS_CUSTOMER"},
    {"HIS_CODE", "HIS_CODE"},       {"ID_FISCAL", "ID_FISCAL"},
    {"DS_CONTACT", "DS_CONTACT"},   {"CD_ACTIVITY", "CD_ACTIVITY"},
    {"CD_ZONE", "CD_ZONE"},         {"CD_CUSTOMER_TYPE", "CD_CUSTOMER_TYPE"},
    {"CD_AGENT", "CD_AGENT"},       {"CD_GROUP", "CD_GROUP"},
    {"CD_ROUTE", "CD_ROUTE"}};

constexpr TBulkPartyWrite SupplierRead[] = {{"CD_SUPPLIER", "CD_SUPPLIER"},
                                            {"DS_SUPPLIER", "DS_SUPPLIER"},
                                            {"HIS_CODE", "HIS_CODE"},
                                            {"ID_FISCAL", "ID_FISCAL"},
                                            {"DS_CONTACT", "DS_CONTACT"},
                                            {"CD_ACTIVITY", "CD_ACTIVITY"},
                                            {"CD_CUSTOMER_TYPE", "CD_SUPPLIER_TYPE"},
                                            {"CD_AGENT", "CD_AGENT"},
                                            {"CD_ROUTE", "CD_ROUTE"},
                                            {"CD_CURRENCY", "CD_CURRENCY"}};

constexpr TBulkPartyWrite CustomerWritten[] = {{"DS_CUSTOMER", "DS_CUSTOMER"},
                                               {"HIS_CODE", "HIS_CODE"},
                                               {"ID_FISCAL", "ID_FISCAL"},
                                               {"DS_CONTACT", "DS_CONTACT"},
                                               {"CD_ACTIVITY", "CD_ACTIVITY"},
                                               {"CD_ZONE", "CD_ZONE"},
                                               {"CD_CUSTOMER_TYPE", "CD_CUSTOMER_TYPE"},
                                               {"CD_AGENT", "CD_AGENT"},
                                               {"CD_GROUP", "CD_GROUP"}};

// The supplier's rows carry no zone and no group: those are never written.
constexpr TBulkPartyWrite SupplierWritten[] = {
    {"DS_SUPPLIER", "DS_SUPPLIER"}, {"HIS_CODE", "HIS_CODE"},       {"ID_FISCAL", "ID_FISCAL"},
    {"DS_CONTACT", "DS_CONTACT"},   {"CD_ACTIVITY", "CD_ACTIVITY"}, {"CD_CUSTOMER_TYPE", "CD_SUPPLIER_TYPE"},
    {"CD_AGENT", "CD_AGENT"},       {"CD_ROUTE", "CD_ROUTE"}};

constexpr TBulkPartyDef::TCatalogue SupplierCatalogues[] = {
    {"CD_CUSTOMER_TYPE", "SUPPLIER_TYPES", "CD_SUPPLIER_TYPE"},
    {"CD_ACTIVITY", "ACTIVITIES", "CD_ACTIVITY"},
    {"CD_ROUTE", "ROUTES", "CD_ROUTE"},
    {"CD_AGENT", "AGENTS", "CD_AGENT"}};

int WidthOf(std::span<const TBulkPartyColumn> AColumns, const char* AName) {
    for (const TBulkPartyColumn& column : AColumns)
        if (qstrcmp(column.Name, AName) == 0) return column.Width;
    return 0;
}

QList<TCriterionColumn> CriteriaColumns(const TBulkPartyDef& ADef) {
    QList<TCriterionColumn> columns;
    for (const TBulkPartyCriterion& criterion : ADef.Criteria)
        columns.append({QString::fromLatin1(criterion.Name), QString::fromLatin1(criterion.Column),
                        criterion.Form, WidthOf(ADef.SearchColumns, criterion.Name)});
    return columns;
}

TBulkConditions Conditions(const TBulkPartyDef& ADef, const TCustomOrm& ACriteria, TDBType ADBType) {
    TBulkConditions conditions(CriteriaColumns(ADef), ADBType, TBulkConditions::TJoin::AfterActiveRow);
    for (const TBulkPartyCriterion& criterion : ADef.Criteria) {
        const TOrmField& field = ACriteria.Field(QLatin1String(criterion.Name));
        if (field.IsNull()) continue;
        const bool negated =
            criterion.NotFlag &&
            ACriteria.Field(QLatin1String(criterion.NotFlag)).AsString() == QLatin1String("Y");
        conditions.Add(QString::fromLatin1(criterion.Name), field.AsString(), negated);
    }
    return conditions;
}

} // namespace

const TBulkPartyDef& Customers() {
    static const TBulkPartyDef def{
        QStringLiteral("CUSTOMERS"),
        QStringLiteral("CD_CUSTOMER"),
        QStringLiteral("DS_CUSTOMER"),
        BulkPartyColumns::CustomerSearch(),
        BulkPartyColumns::CustomerRow(),
        {QStringLiteral("CD_CUSTOMER"), QStringLiteral("DS_CUSTOMER"), QStringLiteral("HIS_CODE"),
         QStringLiteral("ID_FISCAL"), QStringLiteral("DS_CONTACT"), QStringLiteral("CD_ACTIVITY"),
         QStringLiteral("CD_ZONE"), QStringLiteral("CD_CUSTOMER_TYPE"), QStringLiteral("CD_AGENT"),
         QStringLiteral("CD_GROUP")},
        CustomerCriteria,
        CustomerRead,
        CustomerWritten,
        {QStringLiteral("CD_CUSTOMER"), QStringLiteral("DS_CUSTOMER"), QStringLiteral("HIS_CODE"),
         QStringLiteral("ID_FISCAL"), QStringLiteral("DS_CONTACT")},
        {QStringLiteral("ACCOUNTING"), QStringLiteral("THE_PASSWORD"), QStringLiteral("NEW_PASSWORD"),
         QStringLiteral("VERIFICATION_KEY")},
        {}};
    return def;
}

const TBulkPartyDef& Suppliers() {
    static const TBulkPartyDef def{
        QStringLiteral("SUPPLIERS"),
        QStringLiteral("CD_SUPPLIER"),
        QStringLiteral("DS_SUPPLIER"),
        BulkPartyColumns::SupplierSearch(),
        BulkPartyColumns::SupplierRow(),
        {QStringLiteral("CD_SUPPLIER"), QStringLiteral("DS_SUPPLIER"), QStringLiteral("HIS_CODE"),
         QStringLiteral("ID_FISCAL"), QStringLiteral("DS_CONTACT"), QStringLiteral("CD_ACTIVITY"),
         QStringLiteral("CD_ROUTE")},
        SupplierCriteria,
        SupplierRead,
        SupplierWritten,
        {QStringLiteral("CD_SUPPLIER"), QStringLiteral("DS_SUPPLIER"), QStringLiteral("HIS_CODE"),
         QStringLiteral("ID_FISCAL"), QStringLiteral("DS_CONTACT")},
        {QStringLiteral("ACCOUNTING"), QStringLiteral("THE_PASSWORD"), QStringLiteral("VERIFICATION_KEY")},
        SupplierCatalogues};
    return def;
}

TSearchStatements SearchStatements(const TBulkPartyDef& ADef, const TCustomOrm& ACriteria,
                                   const QString& AOrderBy, TDBType ADBType) {
    const TBulkConditions conditions = Conditions(ADef, ACriteria, ADBType);
    const QStringList from{
        QStringLiteral("FROM ") + ADef.Table,
        QStringLiteral("WHERE (ACTIVE = %1)").arg(BulkCriteria::Literal(QStringLiteral("Y"), ADBType))};
    TSearchStatements statements;
    statements.Params = conditions.Params();
    statements.Count = QStringList{QStringLiteral("SELECT COUNT(*) HOW_MANY")} + from + conditions.Lines();
    QStringList select{QStringLiteral("SELECT")};
    for (qsizetype i = 0; i < qsizetype(ADef.Read.size()); ++i)
        select << QString::fromLatin1(ADef.Read[size_t(i)].Column) +
                      (i + 1 < qsizetype(ADef.Read.size()) ? QStringLiteral(",") : QString());
    statements.Memo = select + from + conditions.Memo();
    // Where each row lies, so that a save writes its rows in the table's own order.
    const QString place = RecordPlaceItem(ADBType);
    statements.ReadsPlaces = !place.isEmpty();
    if (statements.ReadsPlaces) {
        select.last() += QStringLiteral(",");
        select << place;
    }
    statements.Rows = select + from + conditions.Lines();
    if (BulkCriteria::OrderIndex(AOrderBy.trimmed(), ADef.OrderColumns) >= 0) {
        // The code breaks ties, so equal values come in a stable order.
        QString order = QStringLiteral("ORDER BY ") + AOrderBy.trimmed();
        if (AOrderBy.trimmed() != ADef.KeyField) order += QStringLiteral(", ") + ADef.KeyField;
        statements.Rows << order;
        statements.Memo << order;
    }
    return statements;
}

QStringList CountOfCode(const TBulkPartyDef& ADef) {
    return {QStringLiteral("SELECT COUNT(*) HOW_MANY"), QStringLiteral("FROM ") + ADef.Table,
            QStringLiteral("WHERE %1 = :prm%1").arg(ADef.KeyField)};
}

QStringList UpdateWritten(const TBulkPartyDef& ADef) {
    QStringList sets;
    for (const TBulkPartyWrite& write : ADef.Written)
        sets << QStringLiteral("%1 = :prm%1").arg(QLatin1String(write.Column));
    return {QStringLiteral("UPDATE ") + ADef.Table, QStringLiteral("SET ") + sets.join(QStringLiteral(", ")),
            QStringLiteral("WHERE %1 = :prm%1").arg(ADef.KeyField)};
}

QStringList CountInCatalogue(const TBulkPartyDef::TCatalogue& ACatalogue) {
    return {QStringLiteral("SELECT COUNT(*) HOW_MANY"),
            QStringLiteral("FROM ") + QLatin1String(ACatalogue.Table),
            QStringLiteral("WHERE %1 = :prmCODE").arg(QLatin1String(ACatalogue.Column))};
}

} // namespace DMBulkParties
