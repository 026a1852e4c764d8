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
};

// The statements shared by the order groups; every value is a parameter: the group
// :prmID_GROUP, the order :prmID_ORD_MNF, the inclusion day :prmDTE_INCL and the ready
// state :prmCD_DOC_STATE.
namespace DMOrderGroups {

// The figures of the group of alias AAlias as columns: IMP_RAW, QTY_ITEMS, QTY_PIECES and,
// with APackages, QTY_PACKAGES (distinct order and package pairs, nulls ignored).
QString Figures(const TOrderGroupTables& ATables, const QString& AAlias, bool APackages);
// The same figures of every group: the amounts and the items in one pass over each
// table (the order tables have no index on the group), as ID_GROUP with IMP_RAW or
// QTY_ITEMS; the packages with the pieces as ID_GROUP and QTY_PACKED, one row per group
// row, read with UnpackPackagesAndPieces.
QString AmountsOfAll(const TOrderGroupTables& ATables);
QString ItemsOfAll(const TOrderGroupTables& ATables);
QString PackagesOfAll(const TOrderGroupTables& ATables);
// QTY_PACKED holds the packages plus the pieces times PiecesUnit.
constexpr qint64 PiecesUnit = Q_INT64_C(4294967296);
struct TPackagesAndPieces {
    qint64 Packages;
    qint64 Pieces;
};
TPackagesAndPieces UnpackPackagesAndPieces(const QVariant& APacked);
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
