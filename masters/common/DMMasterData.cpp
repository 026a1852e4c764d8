#include "DMMasterData.h"

#include <QStringList>

namespace {

QString ColumnText(TDBType ADBType, const QString& ACollate, const TSearchedColumn& AColumn) {
    const bool msSQL = ADBType == TDBType::dbtMSSQL;
    switch (AColumn.Kind) {
    case TSearchedColumn::Decimal2:
        return QStringLiteral("CAST(CAST(%1 AS NUMERIC(18,2)) AS VARCHAR(30))").arg(AColumn.Name);
    case TSearchedColumn::Date:
        return msSQL ? QStringLiteral("CONVERT(VARCHAR(30), %1, 120)").arg(AColumn.Name)
                     : QStringLiteral("CAST(%1 AS VARCHAR(30))").arg(AColumn.Name);
    case TSearchedColumn::Number:
        return QStringLiteral("CAST(%1 AS VARCHAR(30))").arg(AColumn.Name);
    case TSearchedColumn::DayMonthYear:
        return msSQL ? QStringLiteral("CONVERT(VARCHAR(10), %1, 103)").arg(AColumn.Name)
                     : QStringLiteral(
                           "LPAD(EXTRACT(DAY FROM %1), 2, '0') || '/' || LPAD(EXTRACT(MONTH FROM %1), 2, "
                           "'0') || '/' || EXTRACT(YEAR FROM %1)")
                           .arg(AColumn.Name);
    case TSearchedColumn::Text:
        break;
    }
    return AColumn.Name + ACollate;
}

} // namespace

QString SearchedTextExpression(TDBType ADBType, const QString& ACollate,
                               const QList<TSearchedColumn>& AColumns, bool AUpperCase,
                               bool ATrailingSeparator) {
    const bool msSQL = ADBType == TDBType::dbtMSSQL;
    const QString trimmed =
        msSQL ? QStringLiteral("RTRIM(LTRIM(COALESCE(%1, '')))") : QStringLiteral("TRIM(COALESCE(%1, ''))");
    const QString join = msSQL ? QStringLiteral(" + '|' + ") : QStringLiteral(" || '|' || ");
    QStringList parts;
    for (const TSearchedColumn& column : AColumns)
        parts << trimmed.arg(ColumnText(ADBType, ACollate, column));
    QString joined = parts.join(join);
    if (ATrailingSeparator) joined += msSQL ? QStringLiteral(" + '|'") : QStringLiteral(" || '|'");
    return AUpperCase ? QStringLiteral("UPPER(") + joined + u')' : joined;
}
