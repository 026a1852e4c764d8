#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The tables of a group of manufacturing orders (a batch, a shipment): its header, the
// column of ORDERS_MNF, LIN_ORD_MNF and CMP_ORD_MNF that ties an order to it and the
// order's inclusion date, its files and its history.
struct TOrderGroupTables {
    QString Table;           // BATCHES, SHIPMENTS
    QString IdColumn;        // ID_BATCH, ID_SHIPMENT
    QString InclusionColumn; // DTE_BATCH_INCL, DTE_SHIPMENT_INCL
    QString FilesTable;      // FILES_BATCH, FILES_SHIPMENT
    QString StatesTable;     // BATCHES_STATES, SHIPMENTS_STATES
    QString NumberColumn{};  // NM_SHIPMENT: the history rows carry the group's number
    // The group's row keeps its package and piece counts (QTY_PACKAGES, QTY_PIECES), kept
    // right by every write of the components in it.
    bool StoresCounts = false;
};

// The statements shared by the order groups; every value is a parameter: the group
// :prmID_GROUP, the order :prmID_ORD_MNF, the inclusion day :prmDTE_INCL and the ready
// state :prmCD_DOC_STATE.
namespace DMOrderGroups {

// The figures of the group of alias AAlias as columns: IMP_RAW, QTY_ITEMS, QTY_PIECES and,
// with APackages, QTY_PACKAGES (distinct order and package pairs, nulls ignored); the
// counts as stored when the group stores them.
QString Figures(const TOrderGroupTables& ATables, const QString& AAlias, bool APackages);
// The shipments' tables; their counts are stored.
const TOrderGroupTables& ShipmentTables();
// The counts of every group whose counts are not stored yet (a row made before they were),
// computed from its components.
QString FillCounts(const TOrderGroupTables& ATables);
// The part of each group's counts that the components of the order :prmID_ORD_MNF make, by
// group (ID_GROUP, QTY_PACKAGES, QTY_PIECES): packages count per order, so a group's counts
// are the sum of its orders' parts.
QString CountsOfOrder(const TOrderGroupTables& ATables);
// Adds :prmPACKAGES and :prmPIECES to the stored counts of the group :prmID_GROUP; counts
// not stored yet are computed from its components.
QString AddToCounts(const TOrderGroupTables& ATables);
// The same figures of every group, in one pass over each table (the order tables have no
// index on the group), as ID_GROUP with IMP_RAW or QTY_ITEMS.
QString AmountsOfAll(const TOrderGroupTables& ATables);
QString ItemsOfAll(const TOrderGroupTables& ATables);
// The group's row (:prmID_GROUP), to tell whether it is stored.
QString Exists(const TOrderGroupTables& ATables);
// Including an order: header, lines, components.
QStringList IncludeOrder(const TOrderGroupTables& ATables);
// The order's lines and components counted (:prmID_ORD_MNF) before they are written.
QString CountOrderRows();
// The same, the header only while the order is in the ready state, in no group, its
// account not blocked, and the group is stored.
QStringList IncludeFreeOrder(const TOrderGroupTables& ATables);
// Freeing an order: components, lines, header.
QStringList ExcludeOrder(const TOrderGroupTables& ATables);
// Deleting a group: its orders freed, its files and history deleted, then the group.
QStringList DeleteGroup(const TOrderGroupTables& ATables);
// The orders of the group, with the columns of its lines.
QStringList Orders(const TOrderGroupTables& ATables);
// The history of the group, by time, with the state's description (and the group's number).
QStringList States(const TOrderGroupTables& ATables);

} // namespace DMOrderGroups
