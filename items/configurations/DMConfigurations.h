#pragma once

#include <QString>
#include <QStringList>

// The SQL texts of the configurations model. Every value is a bound parameter.
namespace DMConfigurations {

// The columns of CONFIGURATIONS the model writes, in table order. CD_MNF_STATION is
// computed for each expansion and never written.
const QStringList& StoredColumns();

// Every item with its colour's description and its type's CSG_OBJECT.
QStringList QItems();
// One stored row by prmCD_PARENT and prmNM_COMPONENT.
QStringList QConfigurations();
QStringList InsertRow();
// Every stored column but the key, for the row of that key.
QStringList UpdateRow();
inline const QStringList DeleteChildsOf{
    QStringLiteral("DELETE FROM CONFIGURATIONS WHERE CD_PARENT = :prmCD_PARENT")};
// The parent's rows numbered outside 0 .. prmCOUNT - 1.
inline const QStringList DeleteChildsNumberedOutside{
    QStringLiteral("DELETE FROM CONFIGURATIONS WHERE CD_PARENT = :prmCD_PARENT"),
    QStringLiteral("AND (NM_COMPONENT < 0 OR NM_COMPONENT >= :prmCOUNT)")};
// Every stored column of the parent's rows, in number order.
QStringList StoredChildsOf();
inline const QStringList MaxComponent{
    QStringLiteral("SELECT MAX(NM_COMPONENT) AS NM FROM CONFIGURATIONS WHERE CD_PARENT = :prmCD_PARENT")};

// The expansion reads by lists of codes: up to CodesPerRead codes bound as prmCODE0,
// prmCODE1, ...; a shorter list repeats its last code in the remaining places.
constexpr int CodesPerRead = 32;
QString CodeParameter(int AIndex);
// The rows of the parents (CD_PARENT) as the expansion reads them, in list order.
QStringList ExpansionRows();
// The items' (CD_ITEM) descriptions and their item types' stations, one row per price
// of the item, with the schema (CD_SCHEMA, APPLY_TO) when it is a default one and the
// price as exact text.
QStringList ItemFacts();
// The items' (CD_ITEM) property values with their types, by type code.
QStringList ItemProperties();

inline const QStringList QGetImgDraw1{
    QStringLiteral("SELECT IMG_DRAW_1 FROM ITEMS WHERE CD_ITEM = :prmCD_ITEM")};
inline const QStringList ItemDescription{
    QStringLiteral("SELECT DS_ITEM FROM ITEMS WHERE CD_ITEM = :prmCD_ITEM")};
inline const QStringList ItemColor{QStringLiteral("SELECT CD_COLOR FROM ITEMS WHERE CD_ITEM = :prmCD_ITEM")};
inline const QStringList ItemCSGObject{
    QStringLiteral("SELECT TYP.CSG_OBJECT FROM ITEMS ITM"),
    QStringLiteral("LEFT JOIN ITEM_TYPES TYP ON TYP.CD_ITEM_TYPE = ITM.CD_ITEM_TYPE"),
    QStringLiteral("WHERE ITM.CD_ITEM = :prmCD_ITEM")};

// The APPLY_TO a default schema must not have to give the sales price / the cost.
inline const QString SalesExcluded = QStringLiteral("P");
inline const QString PurchasesExcluded = QStringLiteral("S");
// The item's price in a default schema whose APPLY_TO is not prmEXCLUDED ("P" for
// sales, "S" for purchases).
inline const QStringList DefaultPrice{
    QStringLiteral("SELECT LST.PRICE FROM PRICE_LIST LST"),
    QStringLiteral("JOIN PRICE_SCHEMA SCH ON SCH.CD_SCHEMA = LST.CD_SCHEMA"),
    QStringLiteral("WHERE LST.CD_ITEM = :prmCD_ITEM AND SCH.IS_DEFAULT = 'Y'"),
    QStringLiteral("AND SCH.APPLY_TO <> :prmEXCLUDED ORDER BY SCH.CD_SCHEMA")};
inline const QStringList DefaultSchema{
    QStringLiteral("SELECT CD_SCHEMA FROM PRICE_SCHEMA WHERE IS_DEFAULT = 'Y' AND APPLY_TO <> :prmEXCLUDED"),
    QStringLiteral("ORDER BY CD_SCHEMA")};
// The kinds of item whose type draws its own shape (specific drawings, profiles, caged
// parts, other operations).
inline const QString OwnShapeKinds{QStringLiteral("('04', '06', '57', '58')")};
// The drawing scripts of an item whose type draws its own shape.
inline const QStringList ItemScripts{
    QStringLiteral("SELECT ITM.CD_ITEM, ITM.SCRIPT_DRAWING, ITM.SCRIPT_STL FROM ITEMS ITM"),
    QStringLiteral("LEFT JOIN ITEM_TYPES TYP ON TYP.CD_ITEM_TYPE = ITM.CD_ITEM_TYPE"),
    QStringLiteral("WHERE ITM.CD_ITEM = :prmCD_ITEM AND TYP.CSG_OBJECT IN ") + OwnShapeKinds};
// What deployed nodes take from their items, for the items bound as :prmCD_ITEM0 to
// :prmCD_ITEM<ACount - 1>: colour, drawing scripts (null unless the item's type draws
// its own shape), and one row per price in a default schema with the schema's code and
// APPLY_TO (null without one). No order: sorting costs more than the rows.
QStringList DeployItems(int ACount);
inline const QStringList CountPrice{QStringLiteral(
    "SELECT COUNT(*) AS N FROM PRICE_LIST WHERE CD_SCHEMA = :prmCD_SCHEMA AND CD_ITEM = :prmCD_ITEM")};
inline const QStringList UpdatePrice{QStringLiteral(
    "UPDATE PRICE_LIST SET PRICE = :prmPRICE WHERE CD_SCHEMA = :prmCD_SCHEMA AND CD_ITEM = :prmCD_ITEM")};
inline const QStringList InsertPrice{QStringLiteral(
    "INSERT INTO PRICE_LIST (PRICE, CD_ITEM, CD_SCHEMA) VALUES (:prmPRICE, :prmCD_ITEM, :prmCD_SCHEMA)")};
inline const QStringList UpdateFormulaPrice{
    QStringLiteral("UPDATE ITEMS SET FORMULA_CALC_PRICE = :prmFORMULA WHERE CD_ITEM = :prmCD_ITEM")};
inline const QStringList UpdateFormulaCost{
    QStringLiteral("UPDATE ITEMS SET FORMULA_CALC_COST = :prmFORMULA WHERE CD_ITEM = :prmCD_ITEM")};

} // namespace DMConfigurations
