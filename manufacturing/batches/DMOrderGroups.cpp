#include "DMOrderGroups.h"

namespace DMOrderGroups {

namespace {

// The item types whose components count as pieces (a function: statements of other units
// are built from it while the program starts).
QString PieceTypes() {
    return QStringLiteral("('010', '011', '012', '100')");
}

QString PiecesOf(const QString& AColumn, const QString& AId) {
    return QStringLiteral("(SELECT COUNT(*) FROM CMP_ORD_MNF C WHERE C.%1 = %2 AND C.CD_ITEM_TYPE IN %3)")
        .arg(AColumn, AId, PieceTypes());
}

QString PackagesOf(const QString& AColumn, const QString& AId) {
    return QStringLiteral("(SELECT COUNT(*) FROM (SELECT DISTINCT P.ID_ORD_MNF, P.PACKAGE "
                          "FROM CMP_ORD_MNF P WHERE P.%1 = %2 AND P.PACKAGE IS NOT NULL) PK)")
        .arg(AColumn, AId);
}

} // namespace

QString Figures(const TOrderGroupTables& ATables, const QString& AAlias, bool APackages) {
    const QString id = AAlias + u'.' + ATables.IdColumn;
    const QString& column = ATables.IdColumn;
    QString figures =
        QStringLiteral("(SELECT SUM(O.IMP_RAW) FROM ORDERS_MNF O WHERE O.%1 = %2) AS IMP_RAW, "
                       "(SELECT SUM(L.QTY_QUANTITY) FROM LIN_ORD_MNF L WHERE L.%1 = %2) AS QTY_ITEMS, ")
            .arg(column, id);
    if (ATables.StoresCounts)
        return figures + QStringLiteral("COALESCE(%1.QTY_PIECES, 0) AS QTY_PIECES, "
                                        "COALESCE(%1.QTY_PACKAGES, 0) AS QTY_PACKAGES")
                             .arg(AAlias);
    figures += PiecesOf(column, id) + QStringLiteral(" AS QTY_PIECES");
    if (APackages)
        figures += QStringLiteral(", ") + PackagesOf(column, id) + QStringLiteral(" AS QTY_PACKAGES");
    return figures;
}

const TOrderGroupTables& ShipmentTables() {
    static const TOrderGroupTables tables{QStringLiteral("SHIPMENTS"),
                                          QStringLiteral("ID_SHIPMENT"),
                                          QStringLiteral("DTE_SHIPMENT_INCL"),
                                          QStringLiteral("FILES_SHIPMENT"),
                                          QStringLiteral("SHIPMENTS_STATES"),
                                          QStringLiteral("NM_SHIPMENT"),
                                          true};
    return tables;
}

QString FillCounts(const TOrderGroupTables& ATables) {
    const QString id = ATables.Table + u'.' + ATables.IdColumn;
    return QStringLiteral("UPDATE %1 SET QTY_PACKAGES = %2, QTY_PIECES = %3 "
                          "WHERE QTY_PACKAGES IS NULL OR QTY_PIECES IS NULL")
        .arg(ATables.Table, PackagesOf(ATables.IdColumn, id), PiecesOf(ATables.IdColumn, id));
}

QString AddToCounts(const TOrderGroupTables& ATables) {
    const QString id = ATables.Table + u'.' + ATables.IdColumn;
    return QStringLiteral("UPDATE %1 SET QTY_PACKAGES = COALESCE(QTY_PACKAGES + :prmPACKAGES, %3), "
                          "QTY_PIECES = COALESCE(QTY_PIECES + :prmPIECES, %4) WHERE %2 = :prmID_GROUP")
        .arg(ATables.Table, ATables.IdColumn, PackagesOf(ATables.IdColumn, id),
             PiecesOf(ATables.IdColumn, id));
}

QString CountsOfOrder(const TOrderGroupTables& ATables) {
    return QStringLiteral("SELECT C.%1 AS ID_GROUP, COUNT(DISTINCT C.PACKAGE) AS QTY_PACKAGES, "
                          "SUM(CASE WHEN C.CD_ITEM_TYPE IN %2 THEN 1 ELSE 0 END) AS QTY_PIECES "
                          "FROM CMP_ORD_MNF C WHERE C.ID_ORD_MNF = :prmID_ORD_MNF AND C.%1 IS NOT NULL "
                          "GROUP BY C.%1")
        .arg(ATables.IdColumn, PieceTypes());
}

QString AmountsOfAll(const TOrderGroupTables& ATables) {
    return QStringLiteral("SELECT O.%1 AS ID_GROUP, SUM(O.IMP_RAW) AS IMP_RAW FROM ORDERS_MNF O "
                          "WHERE O.%1 IS NOT NULL GROUP BY O.%1")
        .arg(ATables.IdColumn);
}

QString ItemsOfAll(const TOrderGroupTables& ATables) {
    return QStringLiteral("SELECT L.%1 AS ID_GROUP, SUM(L.QTY_QUANTITY) AS QTY_ITEMS FROM LIN_ORD_MNF L "
                          "WHERE L.%1 IS NOT NULL GROUP BY L.%1")
        .arg(ATables.IdColumn);
}

QString Exists(const TOrderGroupTables& ATables) {
    return QStringLiteral("SELECT %1 FROM %2 WHERE %1 = :prmID_GROUP").arg(ATables.IdColumn, ATables.Table);
}

QStringList IncludeOrder(const TOrderGroupTables& ATables) {
    const QString& id = ATables.IdColumn;
    return {
        QStringLiteral("UPDATE ORDERS_MNF SET %1 = :prmID_GROUP, %2 = :prmDTE_INCL "
                       "WHERE ID_ORD_MNF = :prmID_ORD_MNF")
            .arg(id, ATables.InclusionColumn),
        QStringLiteral("UPDATE LIN_ORD_MNF SET %1 = :prmID_GROUP WHERE ID_ORD_MNF = :prmID_ORD_MNF").arg(id),
        QStringLiteral("UPDATE CMP_ORD_MNF SET %1 = :prmID_GROUP WHERE ID_ORD_MNF = :prmID_ORD_MNF").arg(id)};
}

QString CountOrderRows() {
    return QStringLiteral(
        "SELECT (SELECT COUNT(*) FROM LIN_ORD_MNF WHERE ID_ORD_MNF = :prmID_ORD_MNF) AS QTY_LINES, "
        "(SELECT COUNT(*) FROM CMP_ORD_MNF WHERE ID_ORD_MNF = :prmID_ORD_MNF) AS QTY_COMPONENTS "
        "FROM RDB$DATABASE");
}

QStringList IncludeFreeOrder(const TOrderGroupTables& ATables) {
    QStringList statements = IncludeOrder(ATables);
    statements[0] += QStringLiteral(" AND %1 IS NULL AND CD_DOC_STATE = :prmCD_DOC_STATE "
                                    "AND COALESCE(ACCOUNT_BLOCKED, 'N') <> 'Y' "
                                    "AND EXISTS (SELECT 1 FROM %2 G WHERE G.%1 = :prmTARGET_GROUP)")
                         .arg(ATables.IdColumn, ATables.Table);
    return statements;
}

QStringList ExcludeOrder(const TOrderGroupTables& ATables) {
    const QString& id = ATables.IdColumn;
    // Only out of the group it is in: an order another user moved meanwhile stays where he put it.
    return {QStringLiteral("UPDATE ORDERS_MNF SET %1 = NULL, %2 = NULL "
                           "WHERE ID_ORD_MNF = :prmID_ORD_MNF AND %1 = :prmID_GROUP")
                .arg(id, ATables.InclusionColumn),
            QStringLiteral("UPDATE CMP_ORD_MNF SET %1 = NULL WHERE ID_ORD_MNF = :prmID_ORD_MNF").arg(id),
            QStringLiteral("UPDATE LIN_ORD_MNF SET %1 = NULL WHERE ID_ORD_MNF = :prmID_ORD_MNF").arg(id)};
}

QStringList DeleteGroup(const TOrderGroupTables& ATables) {
    const QString& id = ATables.IdColumn;
    return {QStringLiteral("UPDATE CMP_ORD_MNF SET %1 = NULL WHERE %1 = :prmID_GROUP").arg(id),
            QStringLiteral("UPDATE LIN_ORD_MNF SET %1 = NULL WHERE %1 = :prmID_GROUP").arg(id),
            QStringLiteral("UPDATE ORDERS_MNF SET %1 = NULL, %2 = NULL WHERE %1 = :prmID_GROUP")
                .arg(id, ATables.InclusionColumn),
            QStringLiteral("DELETE FROM %1 WHERE %2 = :prmID_GROUP").arg(ATables.FilesTable, id),
            QStringLiteral("DELETE FROM %1 WHERE %2 = :prmID_GROUP").arg(ATables.StatesTable, id),
            QStringLiteral("DELETE FROM %1 WHERE %2 = :prmID_GROUP").arg(ATables.Table, id)};
}

QStringList Orders(const TOrderGroupTables& ATables) {
    return {QStringLiteral("SELECT O.%1, O.ID_ORD_MNF, O.CD_SERIES, O.NM_ORD_MNF, O.CD_DOC_STATE, "
                           "DS.DS_DOC_STATE, O.DTE_ORD_MNF, O.CD_CUSTOMER,")
                .arg(ATables.IdColumn),
            QStringLiteral("       O.DS_CUSTOMER, O.IMP_TOTAL, O.CITY, O.PROVINCE, O.%1, O.DTE_ESTIMATED")
                .arg(ATables.InclusionColumn),
            QStringLiteral("FROM ORDERS_MNF O LEFT JOIN DOC_STATES DS ON DS.CD_DOC_STATE = O.CD_DOC_STATE"),
            QStringLiteral("WHERE O.%1 = :prmID_GROUP").arg(ATables.IdColumn)};
}

QStringList States(const TOrderGroupTables& ATables) {
    const QString& id = ATables.IdColumn;
    const bool number = !ATables.NumberColumn.isEmpty();
    return {
        QStringLiteral("SELECT S.%1, S.DTT_CHANGE, S.CD_DOC_STATE, DS.DS_DOC_STATE, S.CD_USER").arg(id) +
            (number ? QStringLiteral(", G.") + ATables.NumberColumn : QString()),
        QStringLiteral("FROM %1 S LEFT JOIN DOC_STATES DS ON DS.CD_DOC_STATE = S.CD_DOC_STATE")
                .arg(ATables.StatesTable) +
            (number ? QStringLiteral(" LEFT JOIN %1 G ON G.%2 = S.%2").arg(ATables.Table, id) : QString()),
        QStringLiteral("WHERE S.%1 = :prmID_GROUP ORDER BY S.DTT_CHANGE").arg(id)};
}

} // namespace DMOrderGroups
