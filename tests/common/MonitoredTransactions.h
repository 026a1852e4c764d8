#pragma once

#include "Corvelan.DBController.h"

#include <QDateTime>
#include <QList>

// A transaction the engine has open, as its monitoring tables show it.
struct TMonitoredTransaction {
    qint64 Id = 0;
    qint64 Attachment = 0;
    bool ReadOnly = false;
    // MON$ISOLATION_MODE: 0 consistency, 1 snapshot, 2 read committed (record version),
    // 3 read committed (no record version).
    int Isolation = 0;
    QDateTime Started; // the engine's clock

    bool ReadCommitted() const { return Isolation == 2 || Isolation == 3; }
    // Holds the engine back: the garbage collector cannot pass it.
    bool HoldsVersions() const { return !ReadOnly || !ReadCommitted(); }
};

// The engine's transaction numbers: the oldest active one and the next one to start.
struct TTransactionMarks {
    qint64 OldestActive = 0;
    qint64 OldestSnapshot = 0;
    qint64 Next = 0;
};

// The attachment number of a connection.
qint64 AttachmentOf(TDBController& ADB);
// The transactions open on the database (of one attachment, or all but the observer's),
// as the observer's connection sees them now.
QList<TMonitoredTransaction> OpenTransactions(TDBController& AObserver, qint64 AAttachment = 0);
TTransactionMarks TransactionMarks(TDBController& AObserver);
// The engine's clock, as the transactions' start times are written.
QDateTime EngineNow(TDBController& AObserver);
// The pages the engine has written into the database file for the connection so far.
qint64 PageWrites(TDBController& ADB);
// The pages the connection's attachment has read from the file and fetched from its cache
// so far, as the engine counts them.
struct TPageCounts {
    qint64 Reads = 0;
    qint64 Fetches = 0;
};
TPageCounts PageCounts(TDBController& ADB);
// The same for every connection and the engine's own writers (a server writes many pages in
// the background, told to no connection).
qint64 DatabasePageWrites(TDBController& ADB);
