#pragma once

#include "ModelPricedDocuments.h"

#include <QStringList>

// The statements of the receivables; the list reads EVENTS_COLLECTION under EVC.
namespace DMEventsCollection {

inline const QString ListAlias = QStringLiteral("EVC");

// Every column of the receivable, in record order; no WHERE, no ORDER BY.
const QStringList& List();
// The state history of :prmID_EVT_COL by series, number and time of change, with the
// state's description.
const QStringList& States();
// The state's code and description of :prmCD_DOC_STATE.
const QStringList& DocState();
// Every state's code and description.
const QStringList& DocStates();
// Whether :prmID_INV_SLS already has a receivable.
const QStringList& OfInvoice();

// The pick lists of the receivables screen and the report datasets, by key: "CUSTOMERS",
// "AGENTS", "CURRENCIES", "EVENT_TYPES", "BANKS_ENTERPRISE", "DOC_TYPES", "SERIES" (the
// active receivable series by priority), and the filter panel's "FILTER_SERIES",
// "FILTER_CUSTOMERS", "FILTER_AGENTS", "FILTER_HIS_BANKS" (the customers' IBANs held by
// receivables), "FILTER_OUR_BANKS", "FILTER_EVENT_TYPES", "FILTER_CURRENCIES".
const QList<TDocumentLookup>& Lookups();

} // namespace DMEventsCollection
