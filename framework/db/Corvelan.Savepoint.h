#pragma once

#include <QString>

#include <functional>

class TDBController;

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
void InCommittedTransaction(TDBController& ADB, const std::function<void()>& AWork);
