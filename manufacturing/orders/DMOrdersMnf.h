#pragma once

#include "Corvelan.DBTypes.h"
#include "DMSalesDocuments.h"

#include <QList>
#include <QStringList>

// The statements of the manufacturing orders beside the shared header and line writes.
namespace DMOrdersMnf {

// The header list, joined with the state's description; no WHERE, no ORDER BY.
inline const QStringList List{
    QStringLiteral("SELECT O.ID_ORD_MNF, O.CD_SERIES, O.NM_ORD_MNF, O.DTE_ORD_MNF, O.CD_DOC_STATE,"),
    QStringLiteral("S.DS_DOC_STATE, O.CD_CUSTOMER, O.DS_CUSTOMER, O.HIS_DOCUMENT, O.DTE_ESTIMATED,"),
    QStringLiteral(
        "O.UID_ORDER_MNF, O.IS_URGENT, O.IMP_NET, O.IMP_TAXES, O.IMP_TOTAL, O.ID_FISCAL, O.PHONE_1,"),
    QStringLiteral("O.EMAIL"),
    QStringLiteral("FROM ORDERS_MNF O"),
    QStringLiteral("LEFT JOIN DOC_STATES S ON S.CD_DOC_STATE = O.CD_DOC_STATE")};

// The read columns of the lines of one order: whether each has a stored tree, and its
// colour's RGBA value. The flag's literals are national text on SQL Server.
QStringList LineFacts(TDBType ADBType);

// Every component of one line, parents before children, siblings in stored order.
QStringList ComponentsOfLine();
QStringList InsertComponent();

inline const QStringList DeleteComposition{QStringLiteral("DELETE FROM CMP_ORD_MNF"),
                                           QStringLiteral("WHERE ID_ORD_MNF = :prmID_ORD_MNF"),
                                           QStringLiteral("AND   LN_ORD_MNF = :prmLN_ORD_MNF")};
inline const QStringList DeleteProperties{QStringLiteral("DELETE FROM LIN_ORD_MNF_PROPS"),
                                          QStringLiteral("WHERE ID_ORD_MNF = :prmID_ORD_MNF"),
                                          QStringLiteral("AND   LN_ORD_MNF = :prmLN_ORD_MNF")};
inline const QStringList InsertProperty{
    QStringLiteral("INSERT INTO LIN_ORD_MNF_PROPS (ID_ORD_MNF, LN_ORD_MNF, NM_PROPERTY, CD_PROPERTY_TYPE, "
                   "PROPERTY_VALUE)"),
    QStringLiteral("VALUES (:prmID_ORD_MNF, :prmLN_ORD_MNF, :prmNM_PROPERTY, :prmCD_PROPERTY_TYPE, "
                   ":prmPROPERTY_VALUE)")};
// The property values of a line with their types' attributes, by property code.
inline const QStringList PropertiesOfLine{
    QStringLiteral("SELECT LP.CD_PROPERTY_TYPE, PT.DS_PROPERTY_TYPE, PT.DATA_TYPE, PT.MAX_LENGTH, "
                   "PT.ALLOW_NULL, PT.WITH_SIGN,"),
    QStringLiteral("PT.VALUE_MAX, PT.VALUE_MIN, PT.DECIMAL_POSITIONS, PT.VALUE_RANGE, LP.PROPERTY_VALUE"),
    QStringLiteral("FROM LIN_ORD_MNF_PROPS LP"),
    QStringLiteral("LEFT JOIN PROPERTY_TYPES PT ON PT.CD_PROPERTY_TYPE = LP.CD_PROPERTY_TYPE"),
    QStringLiteral("WHERE LP.ID_ORD_MNF = :prmID_ORD_MNF"),
    QStringLiteral("AND   LP.LN_ORD_MNF = :prmLN_ORD_MNF"),
    QStringLiteral("ORDER BY LP.CD_PROPERTY_TYPE")};

// The family, type and the type's package of up to ACount items (:prmCD_ITEM0 ...).
QStringList RelatedOfItems(int ACount);

inline const QStringList DeleteColors{QStringLiteral("DELETE FROM ORD_MNF_COLORS"),
                                      QStringLiteral("WHERE ID_ORD_MNF = :prmID_ORD_MNF")};
inline const QStringList InsertColor{QStringLiteral("INSERT INTO ORD_MNF_COLORS"),
                                     QStringLiteral("(    ID_ORD_MNF,     NM_COLOR,     CD_COLOR)"),
                                     QStringLiteral("VALUES (:prmID_ORD_MNF, :prmNM_COLOR, :prmCD_COLOR)")};
inline const QStringList ColorsOfOrder{QStringLiteral("SELECT OMC.ID_ORD_MNF  ,"),
                                       QStringLiteral("OMC.NM_COLOR    ,"),
                                       QStringLiteral("OMC.CD_COLOR    ,"),
                                       QStringLiteral("CLR.DS_COLOR    ,"),
                                       QStringLiteral("CLR.ALPHA_COLOR"),
                                       QStringLiteral("FROM ORD_MNF_COLORS OMC"),
                                       QStringLiteral("LEFT JOIN COLORS CLR ON OMC.CD_COLOR = CLR.CD_COLOR"),
                                       QStringLiteral("WHERE OMC.ID_ORD_MNF = :prmID_ORD_MNF"),
                                       QStringLiteral("ORDER BY NM_COLOR")};
// The colour master the line and component editors choose from.
inline const QStringList Color{
    QStringLiteral("SELECT CD_COLOR, DS_COLOR, HAS_ORIENTATION, ALPHA_COLOR FROM COLORS ORDER BY CD_COLOR")};
// The colour master with pictures.
inline const QStringList Colors{
    QStringLiteral("SELECT CD_COLOR, DS_COLOR, HAS_ORIENTATION, IMG_PHOTO FROM COLORS")};

// The state history of an order, oldest first, with each state's description.
inline const QStringList States{
    QStringLiteral("SELECT STS.ID_ORD_MNF, STS.DTT_CHANGE, STS.CD_DOC_STATE, DST.DS_DOC_STATE, STS.CD_USER"),
    QStringLiteral("FROM ORD_MNF_STATES   STS"),
    QStringLiteral("LEFT JOIN DOC_STATES  DST ON DST.CD_DOC_STATE = STS.CD_DOC_STATE"),
    QStringLiteral("WHERE STS.ID_ORD_MNF = :prmID_ORD_MNF"), QStringLiteral("ORDER BY STS.DTT_CHANGE")};
// The description of an order's state, for the reports.
inline const QStringList OrderState{
    QStringLiteral("SELECT D.CD_DOC_STATE, D.DS_DOC_STATE FROM DOC_STATES D"),
    QStringLiteral(
        "JOIN ORDERS_MNF O ON O.CD_DOC_STATE = D.CD_DOC_STATE WHERE O.ID_ORD_MNF = :prmID_ORD_MNF")};
// The lines and components of an order, for the reports.
inline const QStringList ReportLines{
    QStringLiteral("SELECT * FROM LIN_ORD_MNF WHERE ID_ORD_MNF = :prmID_ORD_MNF"),
    QStringLiteral("ORDER BY LN_ORD_MNF")};
inline const QStringList ReportComponents{
    QStringLiteral("SELECT * FROM CMP_ORD_MNF WHERE ID_ORD_MNF = :prmID_ORD_MNF"),
    QStringLiteral("ORDER BY LN_ORD_MNF, LN_COMPOSITION")};
// The active order series, by priority.
inline const QStringList Series{
    QStringLiteral(
        "SELECT CD_SERIES, DOCUMENT, DS_SERIES, PRIORITY, COUNTER, IS_MANUAL, VAT_REGIME, ACTIVE,"),
    QStringLiteral("CD_SERIES_ORDERS, CD_SERIES_DELIVERYN, CD_SERIES_INVOICES, CD_SERIES_EVENTS FROM SERIES"),
    QStringLiteral("WHERE DOCUMENT = 'ORD_MNF' AND ACTIVE = 'Y' ORDER BY PRIORITY")};

// The attachments of one order, and the look-ups of one by name.
inline const QStringList FilesOfOrder{
    QStringLiteral("SELECT ID_FILE_ORD_MNF, ID_ORD_MNF, DS_FILE_ORD_MNF, DTE_INSERT, BLOB_FILE"),
    QStringLiteral("FROM FILES_ORD_MNF WHERE ID_ORD_MNF = :prmID_ORD_MNF ORDER BY ID_FILE_ORD_MNF")};

// An item's tax code, a customer, an item and whether its type asks for a colour.
inline const QStringList ItemTax{QStringLiteral("SELECT CD_TAX FROM ITEMS WHERE CD_ITEM = :prmCD_ITEM")};
inline const QStringList CustomerExists{
    QStringLiteral("SELECT CD_CUSTOMER FROM CUSTOMERS WHERE CD_CUSTOMER = :prmCD_CUSTOMER")};
inline const QStringList ItemExists{QStringLiteral("SELECT CD_ITEM FROM ITEMS WHERE CD_ITEM = :prmCD_ITEM")};
inline const QStringList ColorRequired{
    QStringLiteral("SELECT ITP.COLOR_REQUIRED"), QStringLiteral("FROM ITEMS ITM"),
    QStringLiteral("LEFT JOIN ITEM_TYPES ITP"), QStringLiteral("ON ITM.CD_ITEM_TYPE = ITP.CD_ITEM_TYPE"),
    QStringLiteral("WHERE ITM.CD_ITEM = :prmCD_ITEM")};

// The list of the order screen: the sales document's columns with the order's
// estimated date and its urgent, claim and export flags.
inline const QList<TOrmColumn> ScreenListColumns =
    TOrmColumnEdits(DMSalesDocuments::ListColumns(QStringLiteral("ORD_MNF")))
        .Rename(QStringLiteral("DTE_EXPECTED"), QStringLiteral("DTE_ESTIMATED"))
        .InsertAfter(QStringLiteral("NM_ORD_MNF"), {{QStringLiteral("IS_URGENT"), ftWideString, 1},
                                                    {QStringLiteral("IS_CLAIM"), ftWideString, 1},
                                                    {QStringLiteral("IS_EXPORT"), ftWideString, 1}})
        .Columns();

// The pieces to cut of an order: every component without children, under its line, with
// its sizes and colour, in line and tree order.
inline const QString CutListKey = QStringLiteral("CUT_LIST");
inline const QStringList CutList{
    QStringLiteral(
        "SELECT C.ID_ORD_MNF, C.LN_ORD_MNF, L.CD_ITEM, L.DESCRIPTION AS DS_LINE, L.QTY_QUANTITY AS "
        "QTY_LINE, C.LN_COMPOSITION,"),
    QStringLiteral(
        "C.CD_COMPONENT, COALESCE(C.DS_PIECE, C.DS_COMPONENT) AS DS_PIECE, C.QTY_QUANTITY, C.DIM_X, "
        "C.DIM_Y, C.DIM_Z, C.CD_COLOR"),
    QStringLiteral("FROM CMP_ORD_MNF C"),
    QStringLiteral("JOIN LIN_ORD_MNF L ON L.ID_ORD_MNF = C.ID_ORD_MNF AND L.LN_ORD_MNF = C.LN_ORD_MNF"),
    QStringLiteral("WHERE NOT EXISTS (SELECT 1 FROM CMP_ORD_MNF K WHERE K.ID_ORD_MNF = C.ID_ORD_MNF"),
    QStringLiteral("AND K.LN_ORD_MNF = C.LN_ORD_MNF AND K.LN_PARENT = C.LN_COMPOSITION)"),
    QStringLiteral("ORDER BY C.LN_ORD_MNF, C.LN_COMPOSITION")};

// The pictures of the order's lines that have one.
inline const QString LineDrawingsKey = QStringLiteral("LINE_DRAWINGS");
inline const QStringList LineDrawings{
    QStringLiteral("SELECT ID_ORD_MNF, LN_ORD_MNF, DESCRIPTION, IMG_PHOTO FROM LIN_ORD_MNF"),
    QStringLiteral("WHERE IMG_PHOTO IS NOT NULL ORDER BY LN_ORD_MNF")};

// The statements of the order screen as a sales document of a customer; the customers
// carry the print settings of the order and of the delivery note it leads to. The reports
// read the cut list and the lines' drawings too.
inline const TPricedDocumentStatements ScreenStatements = [] {
    TPricedDocumentStatements statements = DMSalesDocuments::Statements(
        QStringLiteral("ORD_MNF"), QStringLiteral("ORDERS_MNF"), QStringLiteral("O"), ScreenListColumns,
        {QStringLiteral("ORD_MNF"), QStringLiteral("DLN_SLS")}, QStringLiteral("CUSTOMER_TYPES"));
    statements.Lookups.append({CutListKey, CutList});
    statements.Lookups.append({LineDrawingsKey, LineDrawings});
    statements.ReportLookups.append({CutListKey, LineDrawingsKey});
    return statements;
}();

// Whether the order joined a batch, a shipment or a load sheet.
inline const QStringList InProduction{
    QStringLiteral("SELECT ID_BATCH, ID_SHIPMENT, ID_LOAD_SHEET FROM ORDERS_MNF"),
    QStringLiteral("WHERE ID_ORD_MNF = :prmID_ORD_MNF")};

} // namespace DMOrdersMnf
