#pragma once

#include "DMMasterData.h"
#include "DMTaxes.h"
#include "ModelMasterData.h"

// The SQL texts of the price-schema model.
namespace DMPriceSchema {

inline const QStringList QPriceSchema{
    QStringLiteral(
        "SELECT CD_SCHEMA, DS_SCHEMA, ACTIVE, IS_DEFAULT, APPLY_TO, PRICE_TYPE, PRI_POINT_VALUE, CD_TAX"),
    QStringLiteral("FROM PRICE_SCHEMA")};

inline const QStringList QPriceList{QStringLiteral("SELECT CD_SCHEMA, CD_ITEM, PRICE FROM PRICE_LIST")};

inline const TMasterDataSQL Statements{
    QPriceSchema,
    QPriceSchema + QStringList{QStringLiteral("WHERE CD_SCHEMA = :prmCD_SCHEMA")},
    {QStringLiteral(
         "INSERT INTO PRICE_SCHEMA (CD_SCHEMA, DS_SCHEMA, ACTIVE, IS_DEFAULT, APPLY_TO, PRICE_TYPE,"),
     QStringLiteral("PRI_POINT_VALUE, CD_TAX)"),
     QStringLiteral(
         "VALUES (:prmCD_SCHEMA, :prmDS_SCHEMA, :prmACTIVE, :prmIS_DEFAULT, :prmAPPLY_TO, :prmPRICE_TYPE,"),
     QStringLiteral(":prmPRI_POINT_VALUE, :prmCD_TAX)")},
    {QStringLiteral("UPDATE PRICE_SCHEMA SET CD_SCHEMA = :prmCD_SCHEMA, DS_SCHEMA = :prmDS_SCHEMA,"),
     QStringLiteral("ACTIVE = :prmACTIVE, IS_DEFAULT = :prmIS_DEFAULT, APPLY_TO = :prmAPPLY_TO,"),
     QStringLiteral(
         "PRICE_TYPE = :prmPRICE_TYPE, PRI_POINT_VALUE = :prmPRI_POINT_VALUE, CD_TAX = :prmCD_TAX"),
     QStringLiteral("WHERE CD_SCHEMA = :prmOLD_CD_SCHEMA")},
    {QStringLiteral("DELETE FROM PRICE_SCHEMA WHERE CD_SCHEMA = :prmCD_SCHEMA")}};

inline const QStringList DeleteAllPrices{
    QStringLiteral("DELETE FROM PRICE_LIST WHERE CD_SCHEMA = :prmCD_SCHEMA")};

inline const QStringList ClonePriceList{
    QStringLiteral("INSERT INTO PRICE_LIST (CD_SCHEMA, CD_ITEM, PRICE)"),
    QStringLiteral("SELECT CAST(:prmDESTINY AS VARCHAR(12)), CD_ITEM, PRICE FROM PRICE_LIST"),
    QStringLiteral("WHERE CD_SCHEMA = :prmORIGIN")};

inline const QStringList OriginPrices{
    QStringLiteral("SELECT CD_ITEM, PRICE FROM PRICE_LIST WHERE CD_SCHEMA = :prmORIGIN")};

inline const QStringList InsertPrice{QStringLiteral("INSERT INTO PRICE_LIST (CD_SCHEMA, CD_ITEM, PRICE)"),
                                     QStringLiteral("VALUES (:prmCD_SCHEMA, :prmCD_ITEM, :prmPRICE)")};

inline const QStringList CheckDefaultConsistency{
    QStringLiteral("UPDATE PRICE_SCHEMA SET IS_DEFAULT = 'N'"),
    QStringLiteral("WHERE CD_SCHEMA <> :prmCD_SCHEMA AND APPLY_TO = :prmAPPLY_TO")};

// The price of an item in a schema with what reading it needs: the schema's type and
// point value and the percentage of the schema's tax.
inline const QStringList RawPrice{
    QStringLiteral("SELECT PL.PRICE, PS.PRICE_TYPE, PS.PRI_POINT_VALUE, T.PRC_TAX"),
    QStringLiteral("FROM PRICE_LIST PL"),
    QStringLiteral("LEFT OUTER JOIN PRICE_SCHEMA PS ON PS.CD_SCHEMA = PL.CD_SCHEMA"),
    QStringLiteral("LEFT OUTER JOIN TAXES T ON T.CD_TAX = PS.CD_TAX"),
    QStringLiteral("WHERE PL.CD_SCHEMA = :prmCD_SCHEMA AND PL.CD_ITEM = :prmCD_ITEM")};
// The same for a batch of items, with their codes: prmITEM0 … prmITEM<ACount - 1>.
// Each item is its own look-up of the whole key: with the schema apart, the engine reads
// every price of the schema for each batch.
inline QStringList RawPrices(int ACount) {
    QStringList items;
    for (int i = 0; i < ACount; ++i)
        items << QStringLiteral("(PL.CD_SCHEMA = :prmCD_SCHEMA AND PL.CD_ITEM = :prmITEM%1)").arg(i);
    return QStringList{
               QStringLiteral("SELECT PL.CD_ITEM, PL.PRICE, PS.PRICE_TYPE, PS.PRI_POINT_VALUE, T.PRC_TAX")} +
           RawPrice.mid(1, 3) + QStringList{QStringLiteral("WHERE ") + items.join(QStringLiteral(" OR "))};
}
// The items a batch asks for at most, and the width of PRICE_LIST.CD_ITEM (a longer
// code has no price).
constexpr int RawPricesBatch = 100;
constexpr int PricedItemWidth = 18;

// The tables whose CD_SCHEMA may hold a schema code, in the order they are asked.
inline const QStringList ReferringTables{
    QStringLiteral("CUSTOMERS"),    QStringLiteral("SUPPLIERS"),     QStringLiteral("BUDGETS_SLS"),
    QStringLiteral("BUDGETS_PRS"),  QStringLiteral("ORDERS_SLS"),    QStringLiteral("ORDERS_MNF"),
    QStringLiteral("ORDERS_PRS"),   QStringLiteral("DELIVERYN_SLS"), QStringLiteral("DELIVERYN_PRS"),
    QStringLiteral("INVOICES_SLS"), QStringLiteral("INVOICES_PRS")};

inline const QList<TSearchedColumn> SearchedColumns{{QStringLiteral("CD_SCHEMA"), TSearchedColumn::Text},
                                                    {QStringLiteral("DS_SCHEMA"), TSearchedColumn::Text}};

} // namespace DMPriceSchema
