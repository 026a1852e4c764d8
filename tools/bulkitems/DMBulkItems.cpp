#include "DMBulkItems.h"

#include "Corvelan.BulkCriteria.h"
#include "Corvelan.ORMClasses.h"
#include "DMBulkPrices.h"
#include "DMItems.h"

namespace DMBulkItems {

namespace {

// The criteria in the order their conditions are written, with their width.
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

constexpr const char* OrderNames[] = {"CD_ITEM",      "DS_ITEM",   "DIM_X",    "DIM_Y",    "DIM_Z",
                                      "CD_ITEM_TYPE", "CD_FAMILY", "CD_COLOR", "MNF_PATH", "CD_WARNING"};

QString Column(const QString& AName) {
    return DMBulkPrices::ItemColumn(AName, QStringLiteral("ITM"), QStringLiteral("ITP"));
}

TBulkConditions Conditions(const TCustomOrm& ACriteria, TDBType ADBType, TLanguageLocation ALanguage) {
    QList<TCriterionColumn> columns;
    for (const TCriterionSpec& spec : CriterionSpecs) {
        const QString name = QString::fromLatin1(spec.Name);
        columns.append({name, Column(name), spec.Form, spec.Width});
    }
    TBulkConditions conditions(columns, ADBType, TBulkConditions::TJoin::AfterActiveRow, ALanguage);
    for (const TCriterionSpec& spec : CriterionSpecs) {
        conditions.AddFrom(ACriteria, QString::fromLatin1(spec.Name));
        if (qstrcmp(spec.Name, "CD_ITEM") == 0 &&
            ACriteria.Field(QStringLiteral("WITHOUT_CONFIGURATION")).AsString() == QLatin1String("Y"))
            conditions.AddFixed(QStringLiteral(
                "NOT EXISTS (SELECT 1 FROM CONFIGURATIONS COM WHERE COM.CD_PARENT = ITM.CD_ITEM)"));
    }
    return conditions;
}

QString OrderByLine(const QString& AOrderBy) {
    const int index = BulkCriteria::OrderIndex(AOrderBy, OrderColumns());
    if (index < 0) return QString();
    const QString column = Column(OrderColumns().at(index));
    // The code breaks ties, so equal values come in a stable order.
    return index == 0 ? QStringLiteral("ORDER BY ITM.CD_ITEM")
                      : QStringLiteral("ORDER BY %1, ITM.CD_ITEM").arg(column);
}

} // namespace

const QStringList& OrderColumns() {
    static const QStringList columns = [] {
        QStringList names;
        for (const char* name : OrderNames)
            names << QString::fromLatin1(name);
        return names;
    }();
    return columns;
}

TSearchStatements SearchStatements(const TCustomOrm& ACriteria, const QString& AOrderBy, TDBType ADBType,
                                   TLanguageLocation ALanguage) {
    const TBulkConditions conditions = Conditions(ACriteria, ADBType, ALanguage);
    const QString active = BulkCriteria::Literal(QStringLiteral("Y"), ADBType);
    const QStringList from{QStringLiteral("FROM ITEMS ITM"),
                           QStringLiteral("LEFT JOIN ITEM_TYPES ITP ON ITP.CD_ITEM_TYPE = ITM.CD_ITEM_TYPE"),
                           QStringLiteral("WHERE (ITM.ACTIVE = %1)").arg(active)};
    const QStringList select{
        QStringLiteral("SELECT ITM.CD_ITEM,"), DMItems::HasConfigurationColumn(ADBType),
        QStringLiteral("ITM.DS_ITEM, ITM.CD_COLOR, %1 AS MNF_PATH, ITM.DIM_X, ITM.DIM_Y, ITM.DIM_Z,")
            .arg(Column(QStringLiteral("MNF_PATH"))),
        QStringLiteral("ITM.CD_ITEM_TYPE, ITM.CD_FAMILY, ITP.CD_PACKAGE_TYPE, ITP.CD_WARNING, ITM.ACTIVE")};
    TSearchStatements statements;
    statements.Params = conditions.Params();
    statements.Count = QStringList{QStringLiteral("SELECT COUNT(*) HOW_MANY")} + from + conditions.Lines();
    statements.Rows = select + from + conditions.Lines();
    statements.Memo = select + from + conditions.Memo();
    const QString order = OrderByLine(AOrderBy);
    if (!order.isEmpty()) {
        statements.Rows << order;
        statements.Memo << order;
    }
    return statements;
}

QStringList StoredItem() {
    return {QStringLiteral("SELECT CD_ITEM, ACTIVE, CD_TAX, DS_ITEM, CD_FAMILY, CD_COLOR, CD_ITEM_TYPE, "
                           "DIM_X, DIM_Y, DIM_Z"),
            QStringLiteral("FROM ITEMS WHERE CD_ITEM = :prmCD_ITEM")};
}

QStringList ExistsCode(const QString& ATable, const QString& AColumn) {
    return {QStringLiteral("SELECT COUNT(*) HOW_MANY"), QStringLiteral("FROM   %1").arg(ATable),
            QStringLiteral("WHERE  %1 = :prm%1").arg(AColumn)};
}

} // namespace DMBulkItems
