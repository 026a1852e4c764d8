#include "DMOrdersMnf.h"

#include "ORMOrderMnf.h"

namespace DMOrdersMnf {

QStringList LineFacts(TDBType ADBType) {
    const bool national = ADBType == TDBType::dbtMSSQL;
    const QString yes = national ? QStringLiteral("CAST('Y' AS NVARCHAR)") : QStringLiteral("'Y'");
    const QString no = national ? QStringLiteral("CAST('N' AS NVARCHAR)") : QStringLiteral("'N'");
    return {QStringLiteral("SELECT LIN.LN_ORD_MNF, CLR.ALPHA_COLOR, BAT.NM_BATCH,"),
            QStringLiteral(
                "CASE WHEN EXISTS (SELECT 1 FROM CMP_ORD_MNF CMP WHERE CMP.ID_ORD_MNF = LIN.ID_ORD_MNF "
                "AND CMP.LN_ORD_MNF = LIN.LN_ORD_MNF)"),
            QStringLiteral("THEN %1 ELSE %2 END AS HAS_COMPOSITION").arg(yes, no),
            QStringLiteral("FROM LIN_ORD_MNF LIN"),
            QStringLiteral("LEFT JOIN COLORS CLR ON CLR.CD_COLOR = LIN.CD_COLOR"),
            QStringLiteral("LEFT JOIN BATCHES BAT ON BAT.ID_BATCH = LIN.ID_BATCH"),
            QStringLiteral("WHERE LIN.ID_ORD_MNF = :prmID_ORD_MNF"),
            QStringLiteral("ORDER BY LIN.LN_ORD_MNF")};
}

QStringList ComponentsOfLine() {
    QStringList items;
    for (const TRecordColumn& column : TCmpOrdMnfOrm::Columns())
        items << SelectItem(column, QStringLiteral("CMP"));
    return {QStringLiteral("SELECT %1").arg(items.join(QStringLiteral(", "))),
            QStringLiteral("FROM CMP_ORD_MNF CMP"),
            QStringLiteral("LEFT JOIN COLORS CLR ON CMP.CD_COLOR = CLR.CD_COLOR"),
            QStringLiteral("WHERE CMP.ID_ORD_MNF = :prmID_ORD_MNF"),
            QStringLiteral("AND   CMP.LN_ORD_MNF = :prmLN_ORD_MNF"),
            QStringLiteral("ORDER BY CMP.LN_COMPOSITION")};
}

QStringList InsertComponent() {
    const QStringList columns = StoredNames(TCmpOrdMnfOrm::Columns());
    QStringList params;
    for (const QString& column : columns)
        params << QStringLiteral(":prm") + column;
    return {QStringLiteral("INSERT INTO CMP_ORD_MNF (%1)").arg(columns.join(QStringLiteral(", "))),
            QStringLiteral("VALUES (%1)").arg(params.join(QStringLiteral(", ")))};
}

QStringList RelatedOfItems(int ACount) {
    QStringList params;
    for (int i = 0; i < ACount; ++i)
        params << QStringLiteral(":prmCD_ITEM%1").arg(i);
    return {QStringLiteral("SELECT ITM.CD_ITEM, ITM.CD_FAMILY, ITP.CD_PACKAGE_TYPE, ITM.CD_ITEM_TYPE"),
            QStringLiteral("FROM ITEMS ITM"),
            QStringLiteral("LEFT JOIN ITEM_TYPES ITP ON ITM.CD_ITEM_TYPE = ITP.CD_ITEM_TYPE"),
            QStringLiteral("WHERE ITM.CD_ITEM IN (%1)").arg(params.join(QStringLiteral(", ")))};
}

} // namespace DMOrdersMnf
