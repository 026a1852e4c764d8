#include "DMShipments.h"

namespace DMShipments {

const TOrderGroupTables& Tables() {
    return DMOrderGroups::ShipmentTables();
}

namespace {

QStringList Select(const QString& AFigures) {
    return {
        QStringLiteral(
            "SELECT SH.ID_SHIPMENT, SH.NM_SHIPMENT, SH.DS_SHIPMENT, SH.CD_DOC_STATE, DS.DS_DOC_STATE,"),
        QStringLiteral(
            "       SH.DTE_OUTPUT, SH.DTE_CLOSE, SH.CD_TRANSPORT, TR.DS_TRANSPORT, SH.DESTINY, SH.NOTES,"),
        QStringLiteral("       ") + AFigures,
        QStringLiteral("FROM SHIPMENTS SH"),
        QStringLiteral("LEFT JOIN TRANSPORTS TR ON TR.CD_TRANSPORT = SH.CD_TRANSPORT"),
        QStringLiteral("LEFT JOIN DOC_STATES DS ON DS.CD_DOC_STATE = SH.CD_DOC_STATE")};
}

} // namespace

QStringList Shipments() {
    return Select(QStringLiteral("CAST(NULL AS NUMERIC(18, 3)) AS IMP_RAW, CAST(NULL AS NUMERIC(18, 3)) AS "
                                 "QTY_ITEMS, COALESCE(SH.QTY_PACKAGES, 0) AS QTY_PACKAGES, "
                                 "COALESCE(SH.QTY_PIECES, 0) AS QTY_PIECES"));
}

QStringList ShipmentsWithFigures() {
    return Select(DMOrderGroups::Figures(Tables(), QStringLiteral("SH"), true));
}

QStringList Shipment() {
    return ShipmentsWithFigures() + QStringList{QStringLiteral("WHERE SH.ID_SHIPMENT = :prmID_SHIPMENT")};
}

QString InsertShipment() {
    return QStringLiteral(
        "INSERT INTO SHIPMENTS (ID_SHIPMENT, NM_SHIPMENT, DS_SHIPMENT, CD_DOC_STATE, DTE_OUTPUT, DTE_CLOSE, "
        "CD_TRANSPORT, DESTINY, NOTES, QTY_PACKAGES, QTY_PIECES) VALUES (:prmID_SHIPMENT, :prmNM_SHIPMENT, "
        ":prmDS_SHIPMENT, :prmCD_DOC_STATE, :prmDTE_OUTPUT, :prmDTE_CLOSE, :prmCD_TRANSPORT, :prmDESTINY, "
        ":prmNOTES, 0, 0)");
}

QString UpdateShipment() {
    return QStringLiteral(
        "UPDATE SHIPMENTS SET DS_SHIPMENT = :prmDS_SHIPMENT, DTE_OUTPUT = :prmDTE_OUTPUT, DTE_CLOSE = "
        ":prmDTE_CLOSE, CD_TRANSPORT = :prmCD_TRANSPORT, DESTINY = :prmDESTINY, NOTES = :prmNOTES "
        "WHERE ID_SHIPMENT = :prmID_SHIPMENT");
}

QStringList Transports() {
    return {QStringLiteral(
                "SELECT T.CD_TRANSPORT, T.DS_TRANSPORT, T.ADDR_LINE_1, T.ADDR_LINE_2, T.CITY, T.PROVINCE,"),
            QStringLiteral("       T.POSTAL_CODE, T.COUNTRY, T.PHONE_1, T.PHONE_2, T.WHATSAPP, T.ID_FISCAL,"),
            QStringLiteral(
                "       T.WEB_ADDRESS, T.EMAIL, T.CD_CURRENCY, CUR.DS_CURRENCY, T.PRI_KILO, T.PRI_VOLUME,"),
            QStringLiteral("       T.ASSESSMENT, T.PRI_DISPATCH, T.OBSERVATIONS"),
            QStringLiteral("FROM TRANSPORTS T LEFT JOIN CURRENCIES CUR ON CUR.CD_CURRENCY = T.CD_CURRENCY"),
            QStringLiteral("ORDER BY T.CD_TRANSPORT")};
}

QStringList DocState() {
    return {QStringLiteral(
        "SELECT CD_DOC_STATE, DS_DOC_STATE FROM DOC_STATES WHERE CD_DOC_STATE = :prmCD_DOC_STATE")};
}

QStringList PrintedShipment() {
    QStringList select = Shipment();
    select.insert(
        3, QStringLiteral("       , TR.ADDR_LINE_1 AS TR_ADDR_LINE_1, TR.POSTAL_CODE AS TR_POSTAL_CODE, "
                          "TR.CITY AS TR_CITY, TR.PROVINCE AS TR_PROVINCE, TR.PHONE_1 AS TR_PHONE_1"));
    return select;
}

QStringList PrintedOrders() {
    return {
        QStringLiteral("SELECT ID_SHIPMENT, ID_ORD_MNF, CD_SERIES, NM_ORD_MNF, DTE_ORD_MNF, CD_CUSTOMER, "
                       "DS_CUSTOMER, IMP_TOTAL,"),
        QStringLiteral("       ADDR_LINE_1, POSTAL_CODE, CITY, PROVINCE, DTE_SHIPMENT_INCL, DTE_ESTIMATED"),
        QStringLiteral("FROM ORDERS_MNF WHERE ID_SHIPMENT = :prmID_GROUP ORDER BY CD_SERIES, NM_ORD_MNF")};
}

} // namespace DMShipments
