#pragma once

#include "Corvelan.DBTypes.h"

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>

class TDBController;
class TTransaction;

// A savepoint inside the connection's running transaction: what runs after it is undone
// on scope exit unless released, and what ran before it stays in the transaction.
class TSavepoint {
public:
    TSavepoint(TDBController& ADB, const QString& AName);
    ~TSavepoint();
    TSavepoint(const TSavepoint&) = delete;
    TSavepoint& operator=(const TSavepoint&) = delete;
    void Release();

private:
    TDBController& FDB;
    QString FName;
    bool FDone = false;
};

// The work in one transaction, committed at its end and also before a failure leaves it,
// so what was written before the failure stays (the engine undoes only the refused
// statement; a savepoint, the part behind it). The failure is the one raised.
// AIsolation as TTransaction takes it (read committed where the work numbers documents).
void InCommittedTransaction(TDBController& ADB, const std::function<void()>& AWork,
                            TIsolation AIsolation = TIsolation::Snapshot);

// Batch work on many documents in few engine transactions, since each commit waits for the
// disk for every page it wrote (the same index pages again in every group): each document's
// work runs behind a savepoint of its own, so a failure undoes that document alone, and the
// transaction is committed once it holds AMostDocuments documents or is AMostMs milliseconds
// old, so no other user waits long on the rows it holds (a series' number, for one). What a
// group's documents made counts only once its group is committed. The group reads committed,
// as numbering needs: a series row another user numbered since the group began is waited
// for and then numbered on.
class TGroupedTransaction {
public:
    explicit TGroupedTransaction(TDBController& ADB, int AMostDocuments = 250, int AMostMs = 1000);
    // A group not committed is rolled back.
    ~TGroupedTransaction();
    TGroupedTransaction(const TGroupedTransaction&) = delete;
    TGroupedTransaction& operator=(const TGroupedTransaction&) = delete;

    // One document's work; what it wrote stays in the group only when it answers true.
    bool Run(const std::function<bool()>& AWork);
    // Commits the group when it is full or old enough; true when it did.
    bool CommitWhenDue();
    // Commits what the group holds.
    void Commit();

private:
    TDBController& FDB;
    int FMostDocuments;
    int FMostMs;
    std::unique_ptr<TTransaction> FTransaction;
    int FDocuments = 0;
    QElapsedTimer FAge;
};
