#pragma once

#include "DMMasterData.h"
#include "ModelMasterData.h"

// The SQL texts of the package-types model.
namespace DMPackageTypes {

inline const QStringList QPackageTypes{
    QStringLiteral(
        "SELECT CD_PACKAGE_TYPE, DS_PACKAGE_TYPE, DEC_UNITS_PACKAGE, DEC_EMPTY_WEIGHT, DEC_VOLUME, "
        "NOTES"),
    QStringLiteral("FROM PACKAGE_TYPES")};

inline const TMasterDataSQL Statements{
    QPackageTypes,
    QPackageTypes + QStringList{QStringLiteral("WHERE CD_PACKAGE_TYPE = :prmCD_PACKAGE_TYPE")},
    {QStringLiteral("INSERT INTO PACKAGE_TYPES (CD_PACKAGE_TYPE, DS_PACKAGE_TYPE, DEC_UNITS_PACKAGE, "
                    "DEC_EMPTY_WEIGHT, DEC_VOLUME, NOTES)"),
     QStringLiteral("VALUES (:prmCD_PACKAGE_TYPE, :prmDS_PACKAGE_TYPE, :prmDEC_UNITS_PACKAGE, "
                    ":prmDEC_EMPTY_WEIGHT, :prmDEC_VOLUME, :prmNOTES)")},
    {QStringLiteral("UPDATE PACKAGE_TYPES SET CD_PACKAGE_TYPE = :prmCD_PACKAGE_TYPE, "
                    "DS_PACKAGE_TYPE = :prmDS_PACKAGE_TYPE, DEC_UNITS_PACKAGE = :prmDEC_UNITS_PACKAGE,"),
     QStringLiteral(
         "DEC_EMPTY_WEIGHT = :prmDEC_EMPTY_WEIGHT, DEC_VOLUME = :prmDEC_VOLUME, NOTES = :prmNOTES"),
     QStringLiteral("WHERE CD_PACKAGE_TYPE = :prmOLD_CD_PACKAGE_TYPE")},
    {QStringLiteral("DELETE FROM PACKAGE_TYPES WHERE CD_PACKAGE_TYPE = :prmCD_PACKAGE_TYPE")}};

// The volume and the notes are not searched.
inline const QList<TSearchedColumn> SearchedColumns{
    {QStringLiteral("CD_PACKAGE_TYPE"), TSearchedColumn::Text},
    {QStringLiteral("DS_PACKAGE_TYPE"), TSearchedColumn::Text},
    {QStringLiteral("DEC_UNITS_PACKAGE"), TSearchedColumn::Decimal2},
    {QStringLiteral("DEC_EMPTY_WEIGHT"), TSearchedColumn::Decimal2}};

} // namespace DMPackageTypes
