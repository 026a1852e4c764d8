#pragma once

#include <QStringList>

// The statements of the sales remittances beside the store's header writes. Every
// statement of one remittance takes its number as :prmID_REM_SLS.
namespace DMRemittancesSls {

// The remittance list: every header column; no WHERE, no ORDER BY.
const QStringList& List();
// One remittance by number.
const QStringList& One();
// The lines of one remittance: the receivables holding its number, by series and number.
const QStringList& Lines();
// The receivables in any remittance, by series and number (a printed remittance picks its own).
const QStringList& AllLines();
// Its history by moment, with each state's description.
const QStringList& States();
// Its current state's code and description.
const QStringList& DocState();
// A receivable (:prmID_EVT_COL) joins the remittance only from none, and leaves only it.
const QStringList& JoinReceivable();
const QStringList& LeaveReceivable();
// The enterprise's bank accounts.
const QStringList& BanksEnterprise();
const QStringList& DocTypes();

} // namespace DMRemittancesSls
