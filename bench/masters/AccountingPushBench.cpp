// The push of one customer into the embedded stand-in of the older accounting database:
// the whole operation (settings, connection, subaccount, the customer's row), once
// inserting the subaccount and once updating it.
#include "AccountingDatabase.h"
#include "ControllerOldAccConnection.h"
#include "Corvelan.DBController.h"
#include "Corvelan.Setup.h"
#include "ModelCustomers.h"
#include "ModelOldAccConnection.h"

#include <benchmark/benchmark.h>

#include <memory>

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

// Every customer of the enterprise pushed on one model and one connection, as the
// accounting connection screen does.
void SyncFiveThousandCustomers(benchmark::State& state) {
    AccountingDatabase db;
    for (int i = 0; i < 5000; ++i)
        db.AddCustomer(QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0')),
                       {{QStringLiteral("DS_CUSTOMER"), QStringLiteral("Customer %1").arg(i)}});
    for (auto _ : state) {
        state.PauseTiming();
        db.ExecAccounting(QStringLiteral("DELETE FROM SUBCTAS"));
        db.Exec(QStringLiteral("UPDATE CUSTOMERS SET ACCOUNTING = NULL"));
        state.ResumeTiming();
        TOldAccConnectionModel link(db.DB(), TDisplayFormats(), true);
        link.SetAccounting(link.GetConnectionToAccountingEnterprise());
        TCustomersModel customers(db.DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
        link.SyncronizeCustomers(customers, QStringLiteral("4310"));
    }
    state.counters["rows"] = static_cast<double>(db.SubAccountCount());
}
BENCHMARK(SyncFiveThousandCustomers)->Unit(benchmark::kMillisecond)->Iterations(1);

// 100 or 1,000 invoices booked in a row on one connection: each entry in a transaction of
// its own (AGroup 1), or a run's groups of AGroup entries, each group one transaction on either
// database, as the invoice issuing tool books them.
void Book(benchmark::State& state, int AGroup) {
    const int invoices = static_cast<int>(state.range(0));
    AccountingDatabase db;
    db.DB().SetForcedWrites(true);
    db.Accounting().SetForcedWrites(true);
    db.AddBookingSetup();
    db.AddCustomer(QStringLiteral("K7"), {{QStringLiteral("DS_CUSTOMER"), QStringLiteral("Muebles Sur")}});
    TSetup setup;
    setup.SetDBController(db.NewController());
    TOldAccConnectionController journal(setup, QStringLiteral("4300"));
    journal.ConnectToAccounting();
    TSalesBookInvoice invoice;
    invoice.CD_SERIES = QStringLiteral("AB");
    invoice.DTE_INV_SLS = QDateTime(QDate(2026, 3, 14), QTime(9, 30));
    invoice.CD_CUSTOMER = QStringLiteral("K7");
    invoice.SURCHARGE = QStringLiteral("N");
    invoice.Slots[0] = {TFixed::FromInteger(200), TFixed::FromInteger(21), TFixed::FromInteger(42), {}, {}};
    invoice.IMP_NET = TFixed::FromInteger(200);
    invoice.IMP_TAXES = TFixed::FromInteger(42);
    invoice.IMP_TOTAL = TFixed::FromInteger(242);
    std::unique_ptr<TTransaction> enterprise;
    for (auto _ : state)
        for (int i = 1; i <= invoices; ++i) {
            if (AGroup > 1 && i % AGroup == 1) {
                enterprise = std::make_unique<TTransaction>(*setup.DBController());
                journal.StartAccountingTransaction();
            }
            invoice.NM_INV_SLS = i;
            journal.GenerateSalesBookEntry(invoice, -1);
            if (AGroup > 1 && (i % AGroup == 0 || i == invoices)) {
                enterprise->Commit();
                journal.CommitAccounting();
            }
        }
    state.counters["rows"] =
        static_cast<double>(db.AccountingCount(QStringLiteral("SELECT COUNT(*) FROM DIARIO")));
    state.SetLabel(db.Accounting().ForcedWrites() && db.DB().ForcedWrites() ? "forced writes on"
                                                                            : "forced writes OFF");
}
void BookInvoices(benchmark::State& state) {
    Book(state, 1);
}
BENCHMARK(BookInvoices)
    ->ArgName("invoices")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BookInvoicesInGroupsOf100(benchmark::State& state) {
    Book(state, 100);
}
BENCHMARK(BookInvoicesInGroupsOf100)
    ->ArgName("invoices")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
