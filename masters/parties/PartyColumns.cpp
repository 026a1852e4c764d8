#include "PartyColumns.h"

namespace PartyColumns {

QList<TJoinedColumn> PaymentAndSchema() {
    return {{"CD_PAYMENT_FORM", "DS_PAYMENT_FORM", "PAYMENT_FORMS", "PAG.DS_PAYMENT_FORM"},
            {"CD_SCHEMA", "DS_SCHEMA", "PRICE_SCHEMA", "SCH.DS_SCHEMA"},
            {"DS_SCHEMA", "PRICE_TYPE", "PRICE_SCHEMA", "SCH.PRICE_TYPE"},
            {"PRICE_TYPE", "PRI_POINT_VALUE", "PRICE_SCHEMA", "SCH.PRI_POINT_VALUE"}};
}

QList<TJoinedColumn> Descriptions() {
    return {{"CD_ACTIVITY", "DS_ACTIVITY", "ACTIVITIES", "ACT.DS_ACTIVITY"},
            {"CD_ZONE", "DS_ZONE", "ZONES", "ZON.DS_ZONE"},
            {"CD_AGENT", "DS_AGENT", "AGENTS", "AGE.DS_AGENT"},
            {"CD_ROUTE", "DS_ROUTE", "ROUTES", "RUT.DS_ROUTE"},
            {"CD_CURRENCY", "DS_CURRENCY", "CURRENCIES", "CUR.DS_CURRENCY"},
            {"CD_TRANSPORT", "DS_TRANSPORT", "TRANSPORTS", "TRA.DS_TRANSPORT"},
            {"CD_DISCOUNT_FIX", "DS_DISCOUNT_FIX", "DISCOUNTS", "DT1.DS_DISCOUNT"}};
}

void HideSecrets(const TCustomOrm& ARecord, const TRecordColumns& AColumns) {
    for (const TRecordColumn& column : AColumns)
        if (column.Secret) ARecord.Field(column.Name()).SetVisible(false);
}

QStringList SelectList(const TRecordColumns& AColumns, const QString& AAlias, const QString& ATable,
                       const QStringList& AJoins) {
    QStringList items;
    for (const TRecordColumn& column : AColumns)
        if (!column.Secret) items << SelectItem(column, AAlias);
    QStringList lines;
    for (qsizetype i = 0; i < items.size(); i += 6)
        lines << items.mid(i, 6).join(QStringLiteral(", ")) +
                     (i + 6 < items.size() ? QStringLiteral(",") : QString());
    lines.first().prepend(QStringLiteral("SELECT "));
    lines << QStringLiteral("FROM %1 %2").arg(ATable, AAlias);
    return lines + AJoins;
}

QStringList InsertStatement(const TRecordColumns& AColumns, const QString& ATable) {
    QStringList names, params;
    for (const TRecordColumn& column : AColumns) {
        if (!column.Stored()) continue;
        names << column.Name();
        params << QStringLiteral(":prm") + column.Name();
    }
    return {QStringLiteral("INSERT INTO %1 (%2)").arg(ATable, names.join(QStringLiteral(", "))),
            QStringLiteral("VALUES (%1)").arg(params.join(QStringLiteral(", ")))};
}

QStringList UpdateStatement(const TRecordColumns& AColumns, const QString& ATable, const QString& AKey) {
    QStringList sets;
    for (const TRecordColumn& column : AColumns)
        if (column.Stored()) sets << QStringLiteral("%1 = :prm%1").arg(column.Name());
    return {QStringLiteral("UPDATE %1 SET %2").arg(ATable, sets.join(QStringLiteral(", "))),
            QStringLiteral("WHERE %1 = :prmOLD_%1").arg(AKey)};
}

QStringList SecretNames(const TRecordColumns& AColumns) {
    QStringList names;
    for (const TRecordColumn& column : AColumns)
        if (column.Secret) names << column.Name();
    return names;
}

int SizeOf(const TRecordColumns& AColumns, const QString& AName) {
    const TRecordColumn* column = FindRecordColumn(AColumns, AName);
    return column ? column->Column.Size : 0;
}

} // namespace PartyColumns
