#pragma once

#include "DMMasterData.h"
#include "ModelMasterData.h"

// The statements of the document-states screen.
namespace DMDocStates {

inline const QStringList QDocStates{QStringLiteral("SELECT CD_DOC_STATE, DS_DOC_STATE"),
                                    QStringLiteral("FROM DOC_STATES")};

inline const TMasterDataSQL Statements{
    QDocStates,
    QDocStates + QStringList{QStringLiteral("WHERE CD_DOC_STATE = :prmCD_DOC_STATE")},
    {QStringLiteral("INSERT INTO DOC_STATES (CD_DOC_STATE, DS_DOC_STATE)"),
     QStringLiteral("VALUES (:prmCD_DOC_STATE, :prmDS_DOC_STATE)")},
    {QStringLiteral("UPDATE DOC_STATES SET CD_DOC_STATE = :prmCD_DOC_STATE, DS_DOC_STATE = :prmDS_DOC_STATE"),
     QStringLiteral("WHERE CD_DOC_STATE = :prmOLD_CD_DOC_STATE")},
    {QStringLiteral("DELETE FROM DOC_STATES WHERE CD_DOC_STATE = :prmCD_DOC_STATE")}};

// The document tables whose CD_DOC_STATE holds a state, in the order they are asked.
inline const QStringList DocumentTables{
    QStringLiteral("BUDGETS_SLS"),    QStringLiteral("BUDGETS_PRS"),
    QStringLiteral("ORDERS_SLS"),     QStringLiteral("ORDERS_MNF"),
    QStringLiteral("ORDERS_PRS"),     QStringLiteral("DELIVERYN_SLS"),
    QStringLiteral("DELIVERYN_PRS"),  QStringLiteral("INVOICES_SLS"),
    QStringLiteral("INVOICES_PRS"),   QStringLiteral("EVENTS_COLLECTION"),
    QStringLiteral("EVENTS_PAYMENT"), QStringLiteral("SETTLE_COMMISSIONS"),
    QStringLiteral("SHIPMENTS"),      QStringLiteral("BATCHES"),
    QStringLiteral("REMITTANCES_SLS")};

inline const QList<TSearchedColumn> SearchedColumns{{QStringLiteral("CD_DOC_STATE"), TSearchedColumn::Text},
                                                    {QStringLiteral("DS_DOC_STATE"), TSearchedColumn::Text}};

} // namespace DMDocStates
