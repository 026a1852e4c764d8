#pragma once

#include "ModelPricedDocuments.h"
#include "SearchTexts.h"

#include <QList>
#include <QStringList>

// The statements of the commission settlements beside the store's header and line writes.
// Every statement of one settlement takes its identifier as :prmID_STT_CMM.
namespace DMSettlCommissions {

// The report datasets and lists of the settlement screen by the keys the templates know.
inline const QString AgentsKey = QStringLiteral("AGENTS");
inline const QString PaymentFormsKey = QStringLiteral("PAYMENT_FORM");

// The header list, every column of the header record with the state's description; no
// WHERE, no ORDER BY, its last line the join.
const QStringList& List();
// The lines of one settlement in line order.
const QStringList& Lines();
// Its state history: each change with the settlement's number and the state's description.
const QStringList& States();
// Its current state's code and description.
const QStringList& DocState();

// The lists of the screen and of the reports: agents, taxes, payment forms, currencies,
// categories, contract types, document types and the active settlement series by priority.
const QList<TDocumentLookup>& Lookups();
QStringList LookupSQL(const QString& AKey);

// The commission percentage of an agent: its own, and a customer's special one beside it.
const QStringList& AgentCommission();

// The columns a settlement copies from its agent's file, under the same names.
const QStringList& AgentCopies();

// The settlement list as a list whose search reads texts kept by the database.
TSearchTextSource SearchTextSource();

} // namespace DMSettlCommissions
