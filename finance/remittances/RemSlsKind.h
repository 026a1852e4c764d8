#pragma once

#include "DocumentKind.h"

#include <memory>

// The sales remittance as a document kind: REMITTANCES_SLS keyed by its whole number,
// with states REM_SLS_STATES and files FILES_REM_SLS. Its lines are the receivables
// (EVENTS_COLLECTION) that hold its number: saving makes them join or leave it, and
// deleting it releases them.
const TDocumentKind& RemSlsKind();

class TDBController;
class TQuery;

// The guarded writes of a remittance's membership: a receivable joins only from no
// remittance and leaves only this one, each touching exactly its row.
class TRemittanceMembership {
public:
    TRemittanceMembership(TDBController& ADB, qint64 ANumber);
    ~TRemittanceMembership();
    // ERemittanceMembership when the receivable's row is not as required.
    void Join(const TCustomOrm& ALine) { Write(ALine, true); }
    void Leave(const TCustomOrm& ALine) { Write(ALine, false); }

private:
    void Write(const TCustomOrm& ALine, bool AJoining);

    TDBController& FDB;
    qint64 FNumber;
    std::unique_ptr<TQuery> FJoin;
    std::unique_ptr<TQuery> FLeave;
};

// A receivable that could not join or leave the remittance: it is in another one (or,
// leaving, no longer in this one) or no longer stored.
class ERemittanceMembership : public Exception {
public:
    ERemittanceMembership(const QString& ASeries, qint64 ANumber, bool AJoining);
    QString Series;
    qint64 Number = 0;
    bool Joining = true;
};
