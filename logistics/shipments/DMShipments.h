#pragma once

#include "DMMasterData.h"
#include "DMOrderGroups.h"

#include <QStringList>

// The statements of the shipments; every value is a parameter.
namespace DMShipments {

const TOrderGroupTables& Tables();

// The shipments with their carrier's name and their state's description, the figures of
// their orders left empty (read for all at once). The search and the order are added after it.
QStringList Shipments();
// The same with the figures, for all shipments and for one (:prmID_SHIPMENT).
QStringList ShipmentsWithFigures();
QStringList Shipment();
QString InsertShipment();
QString UpdateShipment(); // the editable columns; :prmID_SHIPMENT
// The carriers with their currency's description; one state (:prmCD_DOC_STATE).
QStringList Transports();
QStringList DocState();
// The printed shipment (:prmID_SHIPMENT) with its figures and its carrier's address; its
// orders (:prmID_GROUP) with their delivery address, by series and number.
QStringList PrintedShipment();
QStringList PrintedOrders();

// The list's searched text: carrier code and name, number, destination.
inline const QList<TSearchedColumn> SearchedColumns{
    {QStringLiteral("SH.CD_TRANSPORT"), TSearchedColumn::Text},
    {QStringLiteral("TR.DS_TRANSPORT"), TSearchedColumn::Text},
    {QStringLiteral("SH.NM_SHIPMENT"), TSearchedColumn::Number},
    {QStringLiteral("SH.DESTINY"), TSearchedColumn::Text}};

} // namespace DMShipments
