#include "DMBulkPrices.h"

#include "Corvelan.BulkCriteria.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ORMClasses.h"

namespace DMBulkPrices {

namespace {

// The order columns with their place in the select list of the rows.
struct TOrderColumn {
    const char* Name;
    int Position;
};

constexpr TOrderColumn OrderPositions[] = {
    {"CD_ITEM", 2},      {"DS_ITEM", 3},  {"DIM_X", 6},      {"DIM_Y", 7},    {"DIM_Z", 8},
    {"CD_ITEM_TYPE", 9}, {"MNF_PATH", 5}, {"CD_FAMILY", 10}, {"CD_COLOR", 4}, {"CD_WARNING", 11}};

// The criteria in the order their conditions are written, with the width of their
// field in the criteria record.
struct TCriterionSpec {
    const char* Name;
    TCriterionForm Form;
    int Width;
};

constexpr TCriterionSpec CriterionSpecs[] = {
    {"CD_ITEM", TCriterionForm::Pattern, 18},     {"DS_ITEM", TCriterionForm::Pattern, 100},
    {"DIM_X", TCriterionForm::Number, 0},         {"DIM_Y", TCriterionForm::Number, 0},
    {"DIM_Z", TCriterionForm::Number, 0},         {"CD_FAMILY", TCriterionForm::Pattern, 16},
    {"CD_ITEM_TYPE", TCriterionForm::Pattern, 3}, {"MNF_PATH", TCriterionForm::Pattern, 12},
    {"CD_COLOR", TCriterionForm::Pattern, 3},     {"CD_WARNING", TCriterionForm::Pattern, 8}};

QString ColumnExpression(const QString& AName) {
    return ItemColumn(AName, QStringLiteral("I"), QStringLiteral("IT"));
}

QList<TCriterionColumn> CriteriaColumns() {
    QList<TCriterionColumn> columns;
    for (const TCriterionSpec& spec : CriterionSpecs) {
        const QString name = QString::fromLatin1(spec.Name);
        columns.append({name, ColumnExpression(name), spec.Form, spec.Width});
    }
    return columns;
}

QStringList Conditions(const TCustomOrm& ACriteria, TDBType ADBType, QVariantMap& AParams) {
    TBulkConditions conditions(CriteriaColumns(), ADBType, TBulkConditions::TJoin::AfterActiveRow);
    for (const TCriterionSpec& spec : CriterionSpecs) {
        conditions.AddFrom(ACriteria, QString::fromLatin1(spec.Name));
        if (qstrcmp(spec.Name, "CD_ITEM") == 0 &&
            ACriteria.Field(QStringLiteral("WITHOUT_CONFIGURATION")).AsString() == QLatin1String("Y"))
            conditions.AddFixed(
                QStringLiteral("NOT EXISTS (SELECT 1 FROM CONFIGURATIONS C WHERE C.CD_PARENT = I.CD_ITEM)"));
    }
    AParams.insert(conditions.Params());
    return conditions.Lines();
}

QString OrderByClause(const QString& AOrderBy) {
    const int index = BulkCriteria::OrderIndex(AOrderBy, OrderColumns());
    if (index < 0) return QString();
    const int position = OrderPositions[index].Position;
    // The code breaks ties, so equal values come in a stable order.
    return position == 2 ? QStringLiteral("ORDER BY 2") : QStringLiteral("ORDER BY %1, 2").arg(position);
}

} // namespace

QString ItemColumn(const QString& AName, const QString& AItemAlias, const QString& ATypeAlias) {
    if (AName == QLatin1String("MNF_PATH")) return ATypeAlias + QStringLiteral(".CD_MNF_STATION");
    if (AName == QLatin1String("CD_WARNING") || AName == QLatin1String("CD_PACKAGE_TYPE"))
        return ATypeAlias + QLatin1Char('.') + AName;
    return AItemAlias + QLatin1Char('.') + AName;
}

const QStringList& OrderColumns() {
    static const QStringList columns = [] {
        QStringList names;
        for (const TOrderColumn& column : OrderPositions)
            names << QString::fromLatin1(column.Name);
        return names;
    }();
    return columns;
}

TSearchStatements SearchStatements(const TCustomOrm& ACriteria, const QString& AOrderBy, TDBType ADBType) {
    TSearchStatements statements;
    statements.Params.insert(QStringLiteral("prmCD_SCHEMA"),
                             ACriteria.Field(QStringLiteral("CD_SCHEMA")).AsString());
    const QStringList from{
        QStringLiteral("FROM ITEMS I"),
        QStringLiteral(
            "LEFT OUTER JOIN PRICE_LIST PL ON PL.CD_ITEM = I.CD_ITEM AND PL.CD_SCHEMA = :prmCD_SCHEMA"),
        QStringLiteral("LEFT OUTER JOIN ITEM_TYPES IT ON IT.CD_ITEM_TYPE = I.CD_ITEM_TYPE"),
        QStringLiteral("WHERE I.ACTIVE = %1").arg(BulkCriteria::Literal(QStringLiteral("Y"), ADBType))};
    const QStringList conditions = Conditions(ACriteria, ADBType, statements.Params);
    statements.Count = QStringList{QStringLiteral("SELECT COUNT(*) AS ROWS_FOUND")} + from + conditions;
    statements.Rows =
        QStringList{
            QStringLiteral("SELECT PL.PRICE, I.CD_ITEM, I.DS_ITEM, I.CD_COLOR, %1 AS MNF_PATH,")
                .arg(ColumnExpression(QStringLiteral("MNF_PATH"))),
            QStringLiteral("I.DIM_X, I.DIM_Y, I.DIM_Z, I.CD_ITEM_TYPE, I.CD_FAMILY, IT.CD_WARNING,"),
            QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM CONFIGURATIONS C WHERE C.CD_PARENT = I.CD_ITEM)"),
            QStringLiteral("THEN %1 ELSE %2 END AS HAS_CONFIGURATION, PL.CD_ITEM AS PRICED_ITEM")
                .arg(BulkCriteria::Literal(QStringLiteral("Y"), ADBType),
                     BulkCriteria::Literal(QStringLiteral("N"), ADBType))} +
        from + conditions;
    const QString order = OrderByClause(AOrderBy);
    if (!order.isEmpty()) statements.Rows << order;
    return statements;
}

const QStringList InsertPrice{QStringLiteral("INSERT INTO PRICE_LIST (CD_SCHEMA, CD_ITEM, PRICE)"),
                              QStringLiteral("VALUES (:prmCD_SCHEMA, :prmCD_ITEM, :prmPRICE)")};

const QStringList UpdatePrice{QStringLiteral("UPDATE PRICE_LIST SET PRICE = :prmPRICE"),
                              QStringLiteral("WHERE CD_SCHEMA = :prmCD_SCHEMA AND CD_ITEM = :prmCD_ITEM")};

const QStringList DeletePrice{
    QStringLiteral("DELETE FROM PRICE_LIST WHERE CD_SCHEMA = :prmCD_SCHEMA AND CD_ITEM = :prmCD_ITEM")};

const QStringList PriceSchemas{
    QStringLiteral("SELECT CD_SCHEMA, DS_SCHEMA, APPLY_TO, PRI_POINT_VALUE, PRICE_TYPE FROM PRICE_SCHEMA")};

} // namespace DMBulkPrices
