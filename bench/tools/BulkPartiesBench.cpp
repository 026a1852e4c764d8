// The bulk customers tool on 20,000 active customers: the search (count and rows) and
// the save of 500 and 5,000 modified customers in one transaction.
#include "BenchDigits.h"
#include "DMBulkParties.h"
#include "ModelBulkParties.h"
#include "MonitoredTransactions.h"
#include "PartiesDatabase.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Customers = 20000;

struct TBulkCustomers {
    TBulkCustomers() {
        CreateBenchDigits(db);
        db.Exec(
            QStringLiteral(
                "INSERT INTO CUSTOMERS (CD_CUSTOMER, DS_CUSTOMER, ID_FISCAL, DS_CONTACT, CD_AGENT, CD_ZONE, "
                "ACCOUNT_BLOCKED, ACTIVE, PWD_VERIFIED, VERIFIED_DATA, NEWS_LETTERS, OUR_ADVERTISING, "
                "OFFERS, "
                "COMMUNICATE_BY, BILLING_PERIOD, GROUPING_RULE, BILL_TO_HEADER, APPLY_SURCHARGE, "
                "APPLY_RETENTION, "
                "RETENTION_TYPE, NCOPIES_BDG_SLS, NCOPIES_ORD_SLS, NCOPIES_ORD_MNF, NCOPIES_DLN_SLS, "
                "NCOPIES_INV_SLS, NCOPIES_REC_SLS, SHOW_REMARK, SHOW_DS_TECHNICAL, SHOW_DS_EXPLAINED) "
                "SELECT 'C' || LPAD(N, 5, '0'), 'Carpentry number ' || N, 'B' || N, 'Contact ' || N, 'AG1', "
                "'Z1', "
                "'N', 'Y', 'N', 'N', 'Y', 'Y', 'Y', 'E', 'F', 'F', 'N', 'N', 'N', 'BI', 1, 1, 1, 1, 1, 1, "
                "'N', 'N', 'N' "
                "FROM (SELECT A.D + 10 * B.D + 100 * C.D + 1000 * E.D + 10000 * F.D AS N "
                "FROM BENCH_DIGITS A, BENCH_DIGITS B, BENCH_DIGITS C, BENCH_DIGITS E, BENCH_DIGITS F) "
                "ROWS_MADE "
                "WHERE N < %1")
                .arg(Customers));
        criteria.New();
        criteria.Field(QStringLiteral("CD_CUSTOMER")).SetAsString(QStringLiteral("C*"));
        criteria.Post();
    }

    int Search() {
        int count = 0;
        QStringList memo;
        model.ClearResults();
        model.ExecuteSearch(criteria, memo, QStringLiteral("DS_CUSTOMER"), count);
        return count;
    }

    PartiesDatabase db;
    TBulkCustomersModel model{db.DB(), TDisplayFormats(), true};
    TBulkCustomerSearchOrm criteria{TDisplayFormats()};
};

void SearchOf20000Customers(benchmark::State& state) {
    TBulkCustomers customers;
    int count = 0;
    for (auto _ : state)
        count = customers.Search();
    state.counters["rows"] = count;
}
BENCHMARK(SearchOf20000Customers)->Unit(benchmark::kMillisecond);

// The save of 500 or 5,000 modified customers of the 20,000, new contacts each time; the pages
// the engine writes per save, which the disk waits for, beside.
void SaveOfModifiedCustomers(benchmark::State& state) {
    TBulkCustomers customers;
    customers.Search();
    TMemTable& table = customers.model.Table();
    const int contact = table.ColumnOf(QStringLiteral("DS_CONTACT"));
    const int modified = static_cast<int>(state.range(0));
    const qint64 written = PageWrites(customers.db.DB());
    const qint64 writtenByAll = DatabasePageWrites(customers.db.DB());
    int round = 0;
    for (auto _ : state) {
        // Each save writes new contacts: one that changes nothing would write nothing.
        state.PauseTiming();
        for (int row = 0; row < modified; ++row)
            table.SetValue(row * (Customers / modified), contact,
                           QStringLiteral("Changed %1 %2").arg(row).arg(round));
        ++round;
        state.ResumeTiming();
        customers.model.SaveChanges(TLanguageLocation::en_GB, nullptr);
    }
    state.counters["page writes"] = static_cast<double>(PageWrites(customers.db.DB()) - written) /
                                    static_cast<double>(state.iterations());
    state.counters["all page writes"] =
        static_cast<double>(DatabasePageWrites(customers.db.DB()) - writtenByAll) /
        static_cast<double>(state.iterations());
    state.counters["written"] = customers.model.PlanSave().Updates;
}
BENCHMARK(SaveOfModifiedCustomers)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// Beside it, the same work with nothing but the engine's: the tool's own UPDATE of each row,
// in one transaction, with neither the check of the stored row nor the version read again.
void UpdatesOfTheSaveAlone(benchmark::State& state) {
    TBulkCustomers customers;
    const TBulkPartyDef& def = DMBulkParties::Customers();
    const int modified = static_cast<int>(state.range(0));
    QList<QVariantMap> rows;
    auto read = customers.db.DB().GetQuery({QStringLiteral("SELECT * FROM CUSTOMERS ORDER BY CD_CUSTOMER")});
    int index = 0;
    for (read->Open(); !read->Eof(); read->Next(), ++index) {
        if (index % (Customers / modified) != 0) continue;
        QVariantMap params{{QStringLiteral("prm") + def.KeyField, read->AsString(def.KeyField)}};
        for (const TBulkPartyWrite& write : def.Written)
            params.insert(QStringLiteral("prm") + QLatin1String(write.Column),
                          read->Value(QLatin1String(write.Row)));
        rows << params;
    }
    read->Close();
    auto update = customers.db.DB().GetQuery(DMBulkParties::UpdateWritten(def));
    const qint64 written = PageWrites(customers.db.DB());
    const qint64 writtenByAll = DatabasePageWrites(customers.db.DB());
    int round = 0;
    for (auto _ : state) {
        TTransaction transaction(customers.db.DB());
        for (QVariantMap& params : rows) {
            params.insert(QStringLiteral("prmDS_CONTACT"), QStringLiteral("Changed %1").arg(round));
            update->SetParams(params);
            update->ExecSQL();
        }
        transaction.Commit();
        ++round;
    }
    state.counters["page writes"] = static_cast<double>(PageWrites(customers.db.DB()) - written) /
                                    static_cast<double>(state.iterations());
    state.counters["all page writes"] =
        static_cast<double>(DatabasePageWrites(customers.db.DB()) - writtenByAll) /
        static_cast<double>(state.iterations());
}
BENCHMARK(UpdatesOfTheSaveAlone)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
