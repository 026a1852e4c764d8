#pragma once

#include "DMMasterData.h"
#include "ModelMasterData.h"

#include <QString>

// The SQL texts of the item types model.
namespace DMItemTypes {

// The 22 fields of the record; the four descriptions from the joined catalogues.
inline const QStringList Columns{
    QStringLiteral("SELECT ITP.CD_ITEM_TYPE, ITP.DS_ITEM_TYPE, ITP.CD_MEASURE_UNIT, MEU.DS_MEASURE_UNIT,"),
    QStringLiteral("ITP.CD_MNF_STATION, MST.DS_MNF_STATION, ITP.CD_PACKAGE_TYPE, PKG.DS_PACKAGE_TYPE,"),
    QStringLiteral(
        "ITP.CD_WARNING, WRN.DS_WARNING, ITP.COLOR_REQUIRED, ITP.COLOR_IN_CODE, ITP.AUXILIARY_PART,"),
    QStringLiteral(
        "ITP.CSG_OBJECT, ITP.USE_MEASURES, ITP.USE_SERIAL_NUMBERS, ITP.USE_LOTS, ITP.UPDATE_STOCK,"),
    QStringLiteral("ITP.HAS_CADUCITY, ITP.IS_DIVISIBLE, ITP.IS_LABOUR, ITP.NOT_PAYABLE")};

inline const QStringList CatalogueJoins{
    QStringLiteral("LEFT JOIN MEASURE_UNITS MEU ON MEU.CD_MEASURE_UNIT = ITP.CD_MEASURE_UNIT"),
    QStringLiteral("LEFT JOIN MNF_STATIONS MST ON MST.CD_MNF_STATION = ITP.CD_MNF_STATION"),
    QStringLiteral("LEFT JOIN PACKAGE_TYPES PKG ON PKG.CD_PACKAGE_TYPE = ITP.CD_PACKAGE_TYPE"),
    QStringLiteral("LEFT JOIN WARNINGS WRN ON WRN.CD_WARNING = ITP.CD_WARNING")};

inline const QStringList QItemTypes =
    Columns + QStringList{QStringLiteral("FROM ITEM_TYPES ITP")} + CatalogueJoins;

// The type of one item, read in one statement from the item's row.
inline const QStringList QItemTypeOfItem =
    Columns +
    QStringList{QStringLiteral("FROM ITEMS ITM"),
                QStringLiteral("JOIN ITEM_TYPES ITP ON ITP.CD_ITEM_TYPE = ITM.CD_ITEM_TYPE")} +
    CatalogueJoins + QStringList{QStringLiteral("WHERE ITM.CD_ITEM = :prmCD_ITEM")};

inline const QStringList QMeasureUnits{
    QStringLiteral("SELECT CD_MEASURE_UNIT, DS_MEASURE_UNIT FROM MEASURE_UNITS")};
inline const QStringList QMnfStations{
    QStringLiteral("SELECT CD_MNF_STATION, DS_MNF_STATION FROM MNF_STATIONS")};
inline const QStringList QPackageTypes{QStringLiteral(
    "SELECT CD_PACKAGE_TYPE, DS_PACKAGE_TYPE, DEC_EMPTY_WEIGHT, DEC_VOLUME, NOTES FROM PACKAGE_TYPES")};
inline const QStringList QWarnings{
    QStringLiteral("SELECT CD_WARNING, DS_WARNING, COLOR_PATTERN, WARN_SOUND FROM WARNINGS")};

inline const TMasterDataSQL Statements{
    QItemTypes,
    QItemTypes + QStringList{QStringLiteral("WHERE ITP.CD_ITEM_TYPE = :prmCD_ITEM_TYPE")},
    {QStringLiteral("INSERT INTO ITEM_TYPES (CD_ITEM_TYPE, DS_ITEM_TYPE, CD_MEASURE_UNIT, CD_MNF_STATION,"),
     QStringLiteral(
         "CD_PACKAGE_TYPE, CD_WARNING, COLOR_REQUIRED, COLOR_IN_CODE, AUXILIARY_PART, CSG_OBJECT,"),
     QStringLiteral("USE_MEASURES, USE_SERIAL_NUMBERS, USE_LOTS, UPDATE_STOCK, HAS_CADUCITY, IS_DIVISIBLE,"),
     QStringLiteral("IS_LABOUR, NOT_PAYABLE)"),
     QStringLiteral("VALUES (:prmCD_ITEM_TYPE, :prmDS_ITEM_TYPE, :prmCD_MEASURE_UNIT, :prmCD_MNF_STATION,"),
     QStringLiteral(":prmCD_PACKAGE_TYPE, :prmCD_WARNING, :prmCOLOR_REQUIRED, :prmCOLOR_IN_CODE, "
                    ":prmAUXILIARY_PART,"),
     QStringLiteral(":prmCSG_OBJECT, :prmUSE_MEASURES, :prmUSE_SERIAL_NUMBERS, :prmUSE_LOTS, "
                    ":prmUPDATE_STOCK,"),
     QStringLiteral(":prmHAS_CADUCITY, :prmIS_DIVISIBLE, :prmIS_LABOUR, :prmNOT_PAYABLE)")},
    {QStringLiteral(
         "UPDATE ITEM_TYPES SET CD_ITEM_TYPE = :prmCD_ITEM_TYPE, DS_ITEM_TYPE = :prmDS_ITEM_TYPE,"),
     QStringLiteral("CD_MEASURE_UNIT = :prmCD_MEASURE_UNIT, CD_MNF_STATION = :prmCD_MNF_STATION,"),
     QStringLiteral("CD_PACKAGE_TYPE = :prmCD_PACKAGE_TYPE, CD_WARNING = :prmCD_WARNING,"),
     QStringLiteral("COLOR_REQUIRED = :prmCOLOR_REQUIRED, COLOR_IN_CODE = :prmCOLOR_IN_CODE,"),
     QStringLiteral("AUXILIARY_PART = :prmAUXILIARY_PART, CSG_OBJECT = :prmCSG_OBJECT,"),
     QStringLiteral("USE_MEASURES = :prmUSE_MEASURES, USE_SERIAL_NUMBERS = :prmUSE_SERIAL_NUMBERS,"),
     QStringLiteral(
         "USE_LOTS = :prmUSE_LOTS, UPDATE_STOCK = :prmUPDATE_STOCK, HAS_CADUCITY = :prmHAS_CADUCITY,"),
     QStringLiteral(
         "IS_DIVISIBLE = :prmIS_DIVISIBLE, IS_LABOUR = :prmIS_LABOUR, NOT_PAYABLE = :prmNOT_PAYABLE"),
     QStringLiteral("WHERE CD_ITEM_TYPE = :prmOLD_CD_ITEM_TYPE")},
    {QStringLiteral("DELETE FROM ITEM_TYPES WHERE CD_ITEM_TYPE = :prmCD_ITEM_TYPE")}};

// The searched text of a row: the 22 values in the record's order; the four codes the
// joined catalogues also have are the item type's.
inline QList<TSearchedColumn> SearchedColumns() {
    QList<TSearchedColumn> columns;
    for (const char* name :
         {"ITP.CD_ITEM_TYPE",   "DS_ITEM_TYPE",   "ITP.CD_MEASURE_UNIT", "DS_MEASURE_UNIT",
          "ITP.CD_MNF_STATION", "DS_MNF_STATION", "ITP.CD_PACKAGE_TYPE", "DS_PACKAGE_TYPE",
          "ITP.CD_WARNING",     "DS_WARNING",     "COLOR_REQUIRED",      "COLOR_IN_CODE",
          "AUXILIARY_PART",     "CSG_OBJECT",     "USE_MEASURES",        "USE_SERIAL_NUMBERS",
          "USE_LOTS",           "UPDATE_STOCK",   "HAS_CADUCITY",        "IS_DIVISIBLE",
          "IS_LABOUR",          "NOT_PAYABLE"})
        columns.append({QLatin1String(name), TSearchedColumn::Text});
    return columns;
}

} // namespace DMItemTypes
