#pragma once

#include "DMMasterData.h"
#include "ModelMasterData.h"

#include <QString>

// The SQL texts of the currencies model.
namespace DMCurrencies {

inline const QStringList QCurrencies{
    QStringLiteral(
        "SELECT CD_CURRENCY, DS_CURRENCY, DEC_CHANGE, NM_DECIMALS, DTE_UPDATE, FACTOR, SHORT_CURRENCY"),
    QStringLiteral("FROM CURRENCIES")};

inline const TMasterDataSQL Statements{
    QCurrencies,
    QCurrencies + QStringList{QStringLiteral("WHERE CD_CURRENCY = :prmCD_CURRENCY")},
    {QStringLiteral("INSERT INTO CURRENCIES (CD_CURRENCY, DS_CURRENCY, DEC_CHANGE, NM_DECIMALS, DTE_UPDATE, "
                    "FACTOR, SHORT_CURRENCY)"),
     QStringLiteral(
         "VALUES (:prmCD_CURRENCY, :prmDS_CURRENCY, :prmDEC_CHANGE, :prmNM_DECIMALS, :prmDTE_UPDATE, "
         ":prmFACTOR, :prmSHORT_CURRENCY)")},
    {QStringLiteral("UPDATE CURRENCIES SET CD_CURRENCY = :prmCD_CURRENCY, DS_CURRENCY = :prmDS_CURRENCY,"),
     QStringLiteral(
         "DEC_CHANGE = :prmDEC_CHANGE, NM_DECIMALS = :prmNM_DECIMALS, DTE_UPDATE = :prmDTE_UPDATE,"),
     QStringLiteral("FACTOR = :prmFACTOR, SHORT_CURRENCY = :prmSHORT_CURRENCY"),
     QStringLiteral("WHERE CD_CURRENCY = :prmOLD_CD_CURRENCY")},
    {QStringLiteral("DELETE FROM CURRENCIES WHERE CD_CURRENCY = :prmCD_CURRENCY")}};

// The tables whose CD_CURRENCY the reference check asks, in order.
inline const QStringList ReferringTables{
    QStringLiteral("DELIVERYN_SLS"), QStringLiteral("DELIVERYN_PRS"), QStringLiteral("INVOICES_SLS"),
    QStringLiteral("INVOICES_PRS"),  QStringLiteral("ORDERS_SLS"),    QStringLiteral("ORDERS_MNF"),
    QStringLiteral("ORDERS_PRS"),    QStringLiteral("BUDGETS_SLS"),   QStringLiteral("BUDGETS_PRS"),
    QStringLiteral("CUSTOMERS"),     QStringLiteral("PARAMETERS"),    QStringLiteral("SUPPLIERS"),
    QStringLiteral("TRANSPORTS")};

// The searched text of a row; the date of the last update as day/month/year.
inline const QList<TSearchedColumn> SearchedColumns{
    {QStringLiteral("CD_CURRENCY"), TSearchedColumn::Text},
    {QStringLiteral("DS_CURRENCY"), TSearchedColumn::Text},
    {QStringLiteral("DEC_CHANGE"), TSearchedColumn::Decimal2},
    {QStringLiteral("NM_DECIMALS"), TSearchedColumn::Number},
    {QStringLiteral("DTE_UPDATE"), TSearchedColumn::DayMonthYear},
    {QStringLiteral("FACTOR"), TSearchedColumn::Number},
    {QStringLiteral("SHORT_CURRENCY"), TSearchedColumn::Text}};

} // namespace DMCurrencies
