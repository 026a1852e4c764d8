#pragma once

#include "DocumentKind.h"

// The sales remittance as a document kind: REMITTANCES_SLS keyed by its whole number,
// with states REM_SLS_STATES and files FILES_REM_SLS. Its lines are the receivables
// (EVENTS_COLLECTION) that hold its number: saving makes them join or leave it, and
// deleting it releases them.
const TDocumentKind& RemSlsKind();

// A receivable that could not join or leave the remittance: it is in another one (or,
// leaving, no longer in this one) or no longer stored.
class ERemittanceMembership : public Exception {
public:
    ERemittanceMembership(const QString& ASeries, qint64 ANumber, bool AJoining);
    QString Series;
    qint64 Number = 0;
    bool Joining = true;
};
