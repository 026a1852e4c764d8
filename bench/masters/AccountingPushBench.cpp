// The push of one customer into the embedded stand-in of the older accounting database:
// the whole operation (settings, connection, subaccount, the customer's row), once
// inserting the subaccount and once updating it.
#include "AccountingDatabase.h"
#include "ModelCustomers.h"
#include "ModelOldAccConnection.h"

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<TCustomerOrm> PreparedCustomer(AccountingDatabase& ADB) {
    ADB.AddCustomer(QStringLiteral("K7"), {{QStringLiteral("DS_CUSTOMER"), QStringLiteral("Muebles del Sur")},
                                           {QStringLiteral("CITY"), QStringLiteral("Sevilla")},
                                           {QStringLiteral("PHONE_1"), QStringLiteral("954000001")}});
    return TCustomersModel(ADB.DB(), TDisplayFormats(), TLanguageLocation::en_GB, true)
        .LoadCustomer(QStringLiteral("K7"));
}

void PushInsertingTheSubaccount(benchmark::State& state) {
    AccountingDatabase db;
    const auto customer = PreparedCustomer(db);
    for (auto _ : state) {
        state.PauseTiming();
        db.ExecAccounting(QStringLiteral("DELETE FROM SUBCTAS"));
        state.ResumeTiming();
        SyncronizeCustomerWithAccounting(db.DB(), TDisplayFormats(), *customer, QStringLiteral("4310"));
    }
    state.counters["rows"] = static_cast<double>(db.SubAccountCount());
}
BENCHMARK(PushInsertingTheSubaccount)->Unit(benchmark::kMillisecond);

void PushUpdatingTheSubaccount(benchmark::State& state) {
    AccountingDatabase db;
    const auto customer = PreparedCustomer(db);
    SyncronizeCustomerWithAccounting(db.DB(), TDisplayFormats(), *customer, QStringLiteral("4310"));
    for (auto _ : state)
        SyncronizeCustomerWithAccounting(db.DB(), TDisplayFormats(), *customer, QStringLiteral("4310"));
    state.counters["rows"] = static_cast<double>(db.SubAccountCount());
}
BENCHMARK(PushUpdatingTheSubaccount)->Unit(benchmark::kMillisecond);

} // namespace
