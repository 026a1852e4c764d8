#include "Corvelan.Savepoint.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"

namespace {

bool IsMSSQL(const TDBController& ADB) {
    return ADB.DBType() == TDBType::dbtMSSQL;
}

} // namespace

TSavepoint::TSavepoint(TDBController& ADB, const QString& AName) : FDB(ADB), FName(AName) {
    if (!FDB.InTransaction()) throw Exception(QStringLiteral("A savepoint needs a running transaction."));
    FDB.ExecuteDirect((IsMSSQL(FDB) ? QStringLiteral("SAVE TRANSACTION ") : QStringLiteral("SAVEPOINT ")) +
                      FName);
}

TSavepoint::~TSavepoint() {
    if (FDone || !FDB.InTransaction()) return;
    try {
        FDB.ExecuteDirect((IsMSSQL(FDB) ? QStringLiteral("ROLLBACK TRANSACTION ")
                                        : QStringLiteral("ROLLBACK TO SAVEPOINT ")) +
                          FName);
    } catch (...) {
        // What could not be undone alone goes with the whole transaction.
        FDB.Rollback();
    }
}

void TSavepoint::Release() {
    if (FDone) return;
    FDone = true;
    // SQL Server keeps a savepoint until the transaction ends.
    if (!IsMSSQL(FDB)) FDB.ExecuteDirect(QStringLiteral("RELEASE SAVEPOINT %1 ONLY").arg(FName));
}

void InCommittedTransaction(TDBController& ADB, const std::function<void()>& AWork, TIsolation AIsolation) {
    TTransaction transaction(ADB, AIsolation);
    try {
        AWork();
    } catch (...) {
        try {
            transaction.Commit();
        } catch (...) {
        }
        throw;
    }
    transaction.Commit();
}

TGroupedTransaction::TGroupedTransaction(TDBController& ADB, int AMostDocuments, int AMostMs)
    : FDB(ADB), FMostDocuments(AMostDocuments), FMostMs(AMostMs) {}

TGroupedTransaction::~TGroupedTransaction() = default;

bool TGroupedTransaction::Run(const std::function<bool()>& AWork) {
    if (!FTransaction) {
        FTransaction = std::make_unique<TTransaction>(FDB, TIsolation::ReadCommitted);
        FDocuments = 0;
        FAge.start();
    }
    TSavepoint document(FDB, QStringLiteral("GROUPED_DOCUMENT"));
    ++FDocuments;
    if (!AWork()) return false;
    document.Release();
    return true;
}

bool TGroupedTransaction::CommitWhenDue() {
    if (!FTransaction || (FDocuments < FMostDocuments && !FAge.hasExpired(FMostMs))) return false;
    Commit();
    return true;
}

void TGroupedTransaction::Commit() {
    if (!FTransaction) return;
    const std::unique_ptr<TTransaction> group = std::move(FTransaction);
    group->Commit();
}
