#include "DMBulkPrices.h"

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

bool IsFirebirdFamily(TDBType ADBType) {
    return ADBType == TDBType::dbtFirebird || ADBType == TDBType::dbtInterbase;
}

// Items keep no manufacturing path of their own (their configuration rows do), and
// their warning is their item type's.
QString ColumnExpression(const QString& AName, TDBType ADBType) {
    if (AName == QLatin1String("MNF_PATH"))
        return IsFirebirdFamily(ADBType) ? QStringLiteral("CAST(NULL AS VARCHAR(12))")
                                         : QStringLiteral("CAST(NULL AS NVARCHAR(12))");
    if (AName == QLatin1String("CD_WARNING")) return QStringLiteral("IT.CD_WARNING");
    return QStringLiteral("I.") + AName;
}

QString Literal(const char* AText, TDBType ADBType) {
    const QString quoted = QLatin1Char('\'') + QLatin1String(AText) + QLatin1Char('\'');
    return ADBType == TDBType::dbtMSSQL ? QLatin1Char('N') + quoted : quoted;
}

QString PatternCondition(const TCustomOrm& ACriteria, const QString& AName, TDBType ADBType,
                         QVariantMap& AParams) {
    const QString param = QStringLiteral("prm") + AName;
    const TOrmField& pattern = ACriteria.Field(AName);
    AParams.insert(param, Jockers(pattern.AsString(), ADBType));
    const bool negated = ACriteria.Field(QStringLiteral("NOT_") + AName).AsString() == QLatin1String("Y");
    const QString like = negated ? QStringLiteral("NOT LIKE") : QStringLiteral("LIKE");
    // The escaped pattern may be twice the column's width.
    if (IsFirebirdFamily(ADBType))
        return QStringLiteral("AND %1 %2 CAST(:%3 AS VARCHAR(%4)) ESCAPE '\\'")
            .arg(ColumnExpression(AName, ADBType), like, param)
            .arg(2 * pattern.Size());
    return QStringLiteral("AND %1 %2 :%3").arg(ColumnExpression(AName, ADBType), like, param);
}

QStringList Conditions(const TCustomOrm& ACriteria, TDBType ADBType, QVariantMap& AParams) {
    QStringList lines;
    auto pattern = [&](const char* name) {
        if (!ACriteria.Field(QString::fromLatin1(name)).IsNull())
            lines << PatternCondition(ACriteria, QString::fromLatin1(name), ADBType, AParams);
    };
    auto measure = [&](const char* name) {
        const TOrmField& value = ACriteria.Field(QString::fromLatin1(name));
        if (value.IsNull()) return;
        const QString param = QStringLiteral("prm") + QLatin1String(name);
        AParams.insert(param, value.SQLValue());
        lines << QStringLiteral("AND I.%1 = :%2").arg(QLatin1String(name), param);
    };
    pattern("CD_ITEM");
    if (ACriteria.Field(QStringLiteral("WITHOUT_CONFIGURATION")).AsString() == QLatin1String("Y"))
        lines << QStringLiteral(
            "AND NOT EXISTS (SELECT 1 FROM CONFIGURATIONS C WHERE C.CD_PARENT = I.CD_ITEM)");
    pattern("DS_ITEM");
    measure("DIM_X");
    measure("DIM_Y");
    measure("DIM_Z");
    for (const char* name : {"CD_FAMILY", "CD_ITEM_TYPE", "MNF_PATH", "CD_COLOR", "CD_WARNING"})
        pattern(name);
    return lines;
}

QString OrderByClause(const QString& AOrderBy) {
    const QString name = AOrderBy.trimmed();
    if (name.isEmpty()) return QString();
    for (const TOrderColumn& column : OrderPositions)
        if (name == QLatin1String(column.Name))
            // The code breaks ties, so equal values come in a stable order.
            return column.Position == 2 ? QStringLiteral("ORDER BY 2")
                                        : QStringLiteral("ORDER BY %1, 2").arg(column.Position);
    throw Exception(QStringLiteral("The list cannot be ordered by '%1'").arg(name));
}

} // namespace

const QStringList& OrderColumns() {
    static const QStringList columns = [] {
        QStringList names;
        for (const TOrderColumn& column : OrderPositions)
            names << QString::fromLatin1(column.Name);
        return names;
    }();
    return columns;
}

QString Jockers(const QString& APattern, TDBType ADBType) {
    if (APattern.trimmed().isEmpty()) return APattern;
    const bool firebird = IsFirebirdFamily(ADBType);
    QString result;
    result.reserve(APattern.size() * 2);
    for (const QChar c : APattern) {
        if (c == QLatin1Char('*'))
            result += QLatin1Char('%');
        else if (c == QLatin1Char('?'))
            result += QLatin1Char('_');
        else if (c == QLatin1Char('_'))
            result += firebird ? QStringLiteral("\\_") : QStringLiteral("[_]");
        else if (c == QLatin1Char('\\') && firebird)
            result += QStringLiteral("\\\\"); // the escape character stands for itself too
        else
            result += c;
    }
    return result;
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
        QStringLiteral("WHERE I.ACTIVE = %1").arg(Literal("Y", ADBType))};
    const QStringList conditions = Conditions(ACriteria, ADBType, statements.Params);
    statements.Count = QStringList{QStringLiteral("SELECT COUNT(*) AS ROWS_FOUND")} + from + conditions;
    statements.Rows =
        QStringList{
            QStringLiteral("SELECT PL.PRICE, I.CD_ITEM, I.DS_ITEM, I.CD_COLOR, %1 AS MNF_PATH,")
                .arg(ColumnExpression(QStringLiteral("MNF_PATH"), ADBType)),
            QStringLiteral("I.DIM_X, I.DIM_Y, I.DIM_Z, I.CD_ITEM_TYPE, I.CD_FAMILY, IT.CD_WARNING,"),
            QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM CONFIGURATIONS C WHERE C.CD_PARENT = I.CD_ITEM)"),
            QStringLiteral("THEN %1 ELSE %2 END AS HAS_CONFIGURATION")
                .arg(Literal("Y", ADBType), Literal("N", ADBType))} +
        from + conditions;
    const QString order = OrderByClause(AOrderBy);
    if (!order.isEmpty()) statements.Rows << order;
    return statements;
}

QStringList UpsertPrice(TDBType ADBType) {
    if (ADBType == TDBType::dbtMSSQL)
        return {QStringLiteral("MERGE INTO PRICE_LIST WITH (HOLDLOCK) AS T"),
                QStringLiteral("USING (SELECT :prmCD_SCHEMA AS CD_SCHEMA, :prmCD_ITEM AS CD_ITEM) AS S"),
                QStringLiteral("ON T.CD_SCHEMA = S.CD_SCHEMA AND T.CD_ITEM = S.CD_ITEM"),
                QStringLiteral("WHEN MATCHED THEN UPDATE SET PRICE = :prmPRICE"),
                QStringLiteral("WHEN NOT MATCHED THEN INSERT (CD_SCHEMA, CD_ITEM, PRICE)"),
                QStringLiteral("VALUES (:prmCD_SCHEMA, :prmCD_ITEM, :prmPRICE);")};
    return {QStringLiteral("UPDATE OR INSERT INTO PRICE_LIST (CD_SCHEMA, CD_ITEM, PRICE)"),
            QStringLiteral("VALUES (:prmCD_SCHEMA, :prmCD_ITEM, :prmPRICE)"),
            QStringLiteral("MATCHING (CD_SCHEMA, CD_ITEM)")};
}

const QStringList DeletePrice{
    QStringLiteral("DELETE FROM PRICE_LIST WHERE CD_SCHEMA = :prmCD_SCHEMA AND CD_ITEM = :prmCD_ITEM")};

const QStringList PriceSchemas{
    QStringLiteral("SELECT CD_SCHEMA, DS_SCHEMA, APPLY_TO, PRI_POINT_VALUE, PRICE_TYPE FROM PRICE_SCHEMA")};

} // namespace DMBulkPrices
