#include "PartyColumns.h"

namespace PartyColumns {

TPartyColumn Text(const char* AName, int ASize, bool ARequired) {
    return {QLatin1String(AName), ftWideString, ASize, ARequired};
}

TPartyColumn Integer(const char* AName, bool ARequired) {
    return {QLatin1String(AName), ftInteger, 0, ARequired};
}

TPartyColumn Decimal(const char* AName, int AScale) {
    return {QLatin1String(AName), ftFMTBcd, AScale};
}

TPartyColumn DateTime(const char* AName) {
    return {QLatin1String(AName), ftDateTime};
}

TPartyColumn Bytes(const char* AName) {
    return {QLatin1String(AName), ftBlob};
}

TPartyColumn Joined(const char* AName, TFieldKind AKind, int ASize, const char* AExpression) {
    return {QLatin1String(AName), AKind, ASize, false, QLatin1String(AExpression)};
}

TPartyColumn Secret(const char* AName, int ASize) {
    TPartyColumn column = Text(AName, ASize);
    column.Secret = true;
    return column;
}

TPartyColumns Address() {
    return {Text("ADDR_LINE_1", 100), Text("ADDR_LINE_2", 100), Text("CITY", 50),       Text("PROVINCE", 50),
            Text("STATE", 50),        Text("COUNTRY", 30),      Text("POSTAL_CODE", 10)};
}

TPartyColumns Contact() {
    return {Text("ACCOUNTING_TYPE", 1), Text("ACCOUNTING", 10), Text("PHONE_1", 15),      Text("PHONE_2", 15),
            Text("PHONE_3", 15),        Text("WHATSAPP", 1),    Text("WEB_ADDRESS", 100), Text("EMAIL", 150)};
}

TPartyColumns PaymentAndSchema() {
    return {Text("CD_PAYMENT_FORM", 3),
            Joined("DS_PAYMENT_FORM", ftWideString, 50, "PAG.DS_PAYMENT_FORM"),
            Text("CD_SCHEMA", 12),
            Joined("DS_SCHEMA", ftWideString, 80, "SCH.DS_SCHEMA"),
            Joined("PRICE_TYPE", ftWideString, 1, "SCH.PRICE_TYPE"),
            Joined("PRI_POINT_VALUE", ftFMTBcd, 7, "SCH.PRI_POINT_VALUE")};
}

TPartyColumns CodeWithDescription(const char* ACode, int ACodeSize, const char* ADescription, int ASize,
                                  const char* AExpression) {
    return {Text(ACode, ACodeSize), Joined(ADescription, ftWideString, ASize, AExpression)};
}

TPartyColumns FreeFields() {
    TPartyColumns columns;
    for (int i = 1; i <= 10; ++i)
        columns << TPartyColumn{QStringLiteral("FREE_FIELD_%1").arg(i, 2, 10, QLatin1Char('0')), ftWideString,
                                100};
    return columns;
}

TPartyColumns ShowFlagsAndRemark() {
    return {Text("SHOW_REMARK", 1, true), Text("SHOW_DS_TECHNICAL", 1, true),
            Text("SHOW_DS_EXPLAINED", 1, true), Text("REMARK", 200)};
}

QList<TOrmColumn> OrmColumns(const TPartyColumns& AColumns) {
    QList<TOrmColumn> columns;
    for (const TPartyColumn& column : AColumns)
        columns << TOrmColumn{column.Name, column.Kind, column.Size, column.Required};
    return columns;
}

QList<TOrmColumn> FileOrmColumns(const QString& AEntity) {
    return {{QStringLiteral("ID_FILE_") + AEntity, ftInteger, 0, true},
            {QStringLiteral("CD_") + AEntity, ftWideString, 15, true},
            {QStringLiteral("DS_FILE_") + AEntity, ftWideString, 100, true},
            {QStringLiteral("DTE_INSERT"), ftDateTime, 0, true},
            {QStringLiteral("BLOB_FILE"), ftBlob, 0, false}};
}

void HideSecrets(const TCustomOrm& ARecord, const TPartyColumns& AColumns) {
    for (const TPartyColumn& column : AColumns)
        if (column.Secret) ARecord.Field(column.Name).SetVisible(false);
}

QStringList SelectList(const TPartyColumns& AColumns, const QString& AAlias, const QString& ATable,
                       const QStringList& AJoins) {
    QStringList items;
    for (const TPartyColumn& column : AColumns) {
        if (column.Secret) continue;
        if (column.Stored())
            items << AAlias + u'.' + column.Name;
        else if (column.Joined.endsWith(u'.' + column.Name))
            items << column.Joined;
        else
            items << column.Joined + QStringLiteral(" AS ") + column.Name;
    }
    QStringList lines;
    for (qsizetype i = 0; i < items.size(); i += 6)
        lines << items.mid(i, 6).join(QStringLiteral(", ")) +
                     (i + 6 < items.size() ? QStringLiteral(",") : QString());
    lines.first().prepend(QStringLiteral("SELECT "));
    lines << QStringLiteral("FROM %1 %2").arg(ATable, AAlias);
    return lines + AJoins;
}

QStringList InsertStatement(const TPartyColumns& AColumns, const QString& ATable) {
    QStringList names, params;
    for (const TPartyColumn& column : AColumns) {
        if (!column.Stored()) continue;
        names << column.Name;
        params << QStringLiteral(":prm") + column.Name;
    }
    return {QStringLiteral("INSERT INTO %1 (%2)").arg(ATable, names.join(QStringLiteral(", "))),
            QStringLiteral("VALUES (%1)").arg(params.join(QStringLiteral(", ")))};
}

QStringList UpdateStatement(const TPartyColumns& AColumns, const QString& ATable, const QString& AKey) {
    QStringList sets;
    for (const TPartyColumn& column : AColumns)
        if (column.Stored()) sets << QStringLiteral("%1 = :prm%1").arg(column.Name);
    return {QStringLiteral("UPDATE %1 SET %2").arg(ATable, sets.join(QStringLiteral(", "))),
            QStringLiteral("WHERE %1 = :prmOLD_%1").arg(AKey)};
}

QStringList SecretNames(const TPartyColumns& AColumns) {
    QStringList names;
    for (const TPartyColumn& column : AColumns)
        if (column.Secret) names << column.Name;
    return names;
}

int SizeOf(const TPartyColumns& AColumns, const QString& AName) {
    for (const TPartyColumn& column : AColumns)
        if (column.Name == AName) return column.Size;
    return 0;
}

} // namespace PartyColumns
