#pragma once

#include "DMMasterData.h"
#include "ModelMasterData.h"

#include <QString>

// The SQL texts of the taxes model.
namespace DMTaxes {

inline const QStringList QTaxes{
    QStringLiteral("SELECT CD_TAX, DS_TAX, PRC_TAX, PRC_SURCHARGE, DTE_INI_EFFECT, "
                   "DTE_END_EFFECT, SPECIAL"),
    QStringLiteral("FROM TAXES")};

inline const TMasterDataSQL Statements{
    QTaxes,
    QTaxes + QStringList{QStringLiteral("WHERE CD_TAX = :prmCD_TAX")},
    {QStringLiteral(
         "INSERT INTO TAXES (CD_TAX, DS_TAX, PRC_TAX, PRC_SURCHARGE, DTE_INI_EFFECT, DTE_END_EFFECT, "
         "SPECIAL)"),
     QStringLiteral("VALUES (:prmCD_TAX, :prmDS_TAX, :prmPRC_TAX, :prmPRC_SURCHARGE, :prmDTE_INI_EFFECT, "
                    ":prmDTE_END_EFFECT, :prmSPECIAL)")},
    {QStringLiteral("UPDATE TAXES SET CD_TAX = :prmCD_TAX, DS_TAX = :prmDS_TAX, PRC_TAX = :prmPRC_TAX,"),
     QStringLiteral("PRC_SURCHARGE = :prmPRC_SURCHARGE, DTE_INI_EFFECT = :prmDTE_INI_EFFECT,"),
     QStringLiteral("DTE_END_EFFECT = :prmDTE_END_EFFECT, SPECIAL = :prmSPECIAL"),
     QStringLiteral("WHERE CD_TAX = :prmOLD_CD_TAX")},
    {QStringLiteral("DELETE FROM TAXES WHERE CD_TAX = :prmCD_TAX")}};

// The tables whose CD_TAX may hold a tax code, in the order they are asked.
inline const QStringList ReferringTables{
    QStringLiteral("ITEMS"),       QStringLiteral("CUSTOMERS"),   QStringLiteral("SUPPLIERS"),
    QStringLiteral("LIN_DLN_SLS"), QStringLiteral("LIN_DLN_PRS"), QStringLiteral("LIN_INV_SLS"),
    QStringLiteral("LIN_INV_PRS"), QStringLiteral("LIN_ORD_SLS"), QStringLiteral("LIN_ORD_MNF"),
    QStringLiteral("LIN_ORD_PRS"), QStringLiteral("LIN_BDG_SLS"), QStringLiteral("LIN_BDG_PRS")};

// The searched text of a row.
inline const QList<TSearchedColumn> SearchedColumns{
    {QStringLiteral("CD_TAX"), TSearchedColumn::Text},
    {QStringLiteral("DS_TAX"), TSearchedColumn::Text},
    {QStringLiteral("PRC_TAX"), TSearchedColumn::Decimal2},
    {QStringLiteral("PRC_SURCHARGE"), TSearchedColumn::Decimal2},
    {QStringLiteral("SPECIAL"), TSearchedColumn::Text},
    {QStringLiteral("DTE_INI_EFFECT"), TSearchedColumn::Date},
    {QStringLiteral("DTE_END_EFFECT"), TSearchedColumn::Date}};

} // namespace DMTaxes
