#pragma once

#include <QString>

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
