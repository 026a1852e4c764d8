#include "Corvelan.StatementCache.h"

#include "Corvelan.ConnectionTransaction.h"

#include <QObject>
#include <QSqlDriver>

#include <deque>

namespace {

const char* const StoreProperty = "corvelanStatements";

// Lives as long as the connection's driver; emptied before the driver goes (the
// statements need it to be freed).
class TStatementStore : public QObject {
public:
    explicit TStatementStore(QObject* ADriver) : QObject(ADriver) {}

    std::deque<TPreparedStatement> Idle; // the last kept at the back
    int Prepares = 0;
};

TStatementStore* StoreOf(const QSqlDatabase& ADB, bool ACreate) {
    QSqlDriver* driver = ADB.driver();
    if (!driver) return nullptr;
    auto* store = static_cast<TStatementStore*>(driver->property(StoreProperty).value<QObject*>());
    if (!store && ACreate) {
        store = new TStatementStore(driver);
        driver->setProperty(StoreProperty, QVariant::fromValue(static_cast<QObject*>(store)));
    }
    return store;
}

} // namespace

namespace StatementCache {

std::optional<TPreparedStatement> Take(const QSqlDatabase& ADB, const QString& AText, qint64 ATransaction) {
    TStatementStore* store = ATransaction != 0 ? StoreOf(ADB, false) : nullptr;
    if (!store) return std::nullopt;
    for (auto it = store->Idle.rbegin(); it != store->Idle.rend(); ++it) {
        if (it->Transaction != ATransaction || it->Text != AText) continue;
        TPreparedStatement found = std::move(*it);
        store->Idle.erase(std::next(it).base());
        return found;
    }
    return std::nullopt;
}

void Give(const QSqlDatabase& ADB, TPreparedStatement&& AStatement) {
    const qint64 transaction = ConnectionTransaction(ADB);
    if (transaction == 0 || AStatement.Transaction != transaction || AStatement.Text.isEmpty()) return;
    TStatementStore* store = StoreOf(ADB, true);
    if (!store) return;
    AStatement.Query.finish();
    store->Idle.push_back(std::move(AStatement));
    if (store->Idle.size() > static_cast<size_t>(Capacity)) store->Idle.pop_front();
}

void Drop(const QSqlDatabase& ADB) {
    if (TStatementStore* store = StoreOf(ADB, false)) store->Idle.clear();
}

void CountPrepare(const QSqlDatabase& ADB) {
    if (TStatementStore* store = StoreOf(ADB, true)) ++store->Prepares;
}

int PrepareCount(const QSqlDatabase& ADB) {
    const TStatementStore* store = StoreOf(ADB, false);
    return store ? store->Prepares : 0;
}

} // namespace StatementCache
