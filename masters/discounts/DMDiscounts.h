#pragma once

#include "ModelMasterData.h"

#include <QString>

// The SQL texts of the discounts model. The list names its columns with the alias
// DIS, the one the search definition "DISCOUNTS" uses.
namespace DMDiscounts {

inline const QStringList QDiscounts{
    QStringLiteral("SELECT DIS.CD_DISCOUNT, DIS.DS_DISCOUNT, DIS.PRC_DISCOUNT, DIS.OVER_PREVIOUS, "
                   "DIS.FINANCIAL"),
    QStringLiteral("FROM DISCOUNTS DIS")};

inline const TMasterDataSQL Statements{
    QDiscounts,
    QDiscounts + QStringList{QStringLiteral("WHERE DIS.CD_DISCOUNT = :prmCD_DISCOUNT")},
    {QStringLiteral(
         "INSERT INTO DISCOUNTS (CD_DISCOUNT, DS_DISCOUNT, PRC_DISCOUNT, OVER_PREVIOUS, FINANCIAL)"),
     QStringLiteral("VALUES (:prmCD_DISCOUNT, :prmDS_DISCOUNT, :prmPRC_DISCOUNT, :prmOVER_PREVIOUS, "
                    ":prmFINANCIAL)")},
    {QStringLiteral("UPDATE DISCOUNTS SET CD_DISCOUNT = :prmCD_DISCOUNT, DS_DISCOUNT = :prmDS_DISCOUNT,"),
     QStringLiteral(
         "PRC_DISCOUNT = :prmPRC_DISCOUNT, OVER_PREVIOUS = :prmOVER_PREVIOUS, FINANCIAL = :prmFINANCIAL"),
     QStringLiteral("WHERE CD_DISCOUNT = :prmOLD_CD_DISCOUNT")},
    {QStringLiteral("DELETE FROM DISCOUNTS WHERE CD_DISCOUNT = :prmCD_DISCOUNT")}};

// The tables whose CD_DISCOUNT the reference check asks, in order; customers and
// suppliers are left to the database's foreign keys.
inline const QStringList ReferringTables{QStringLiteral("DISC_DOC_CUSTOMER"),
                                         QStringLiteral("DISC_DOC_SUPPLIER")};

} // namespace DMDiscounts
