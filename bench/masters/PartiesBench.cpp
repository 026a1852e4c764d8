// 10,000 customers: constructing the model (the lookup lists open when first used),
// finding one customer by code, and a search of five words over the list.
#include "ModelCustomers.h"
#include "PartiesDatabase.h"

#include <benchmark/benchmark.h>

namespace {

struct TFilledCustomers {
    TFilledCustomers() {
        Db.Exec(QStringLiteral("CREATE TABLE BENCH_DIGITS (D INTEGER)"));
        for (int digit = 0; digit < 10; ++digit)
            Db.Exec(QStringLiteral("INSERT INTO BENCH_DIGITS (D) VALUES (%1)").arg(digit));
        Db.Exec(QStringLiteral(
            "INSERT INTO CUSTOMERS (CD_CUSTOMER, DS_CUSTOMER, CITY, ACCOUNT_BLOCKED, ACTIVE, PWD_VERIFIED, "
            "VERIFIED_DATA, NEWS_LETTERS, OUR_ADVERTISING, OFFERS, COMMUNICATE_BY, BILLING_PERIOD, "
            "GROUPING_RULE, "
            "BILL_TO_HEADER, APPLY_SURCHARGE, APPLY_RETENTION, RETENTION_TYPE, NCOPIES_BDG_SLS, "
            "NCOPIES_ORD_SLS, "
            "NCOPIES_ORD_MNF, NCOPIES_DLN_SLS, NCOPIES_INV_SLS, NCOPIES_REC_SLS, SHOW_REMARK, "
            "SHOW_DS_TECHNICAL, "
            "SHOW_DS_EXPLAINED) "
            "SELECT 'C' || LPAD(N, 5, '0'), 'Carpentry number ' || N || ' of the north', 'Madrid', 'N', 'Y', "
            "'N', "
            "'N', 'Y', 'Y', 'Y', 'E', 'F', 'F', 'N', 'N', 'N', 'BI', 1, 1, 1, 1, 1, 1, 'N', 'N', 'N' "
            "FROM (SELECT A.D + 10 * B.D + 100 * C.D + 1000 * E.D AS N "
            "FROM BENCH_DIGITS A, BENCH_DIGITS B, BENCH_DIGITS C, BENCH_DIGITS E) ROWS_MADE"));
    }
    PartiesDatabase Db;
};

void ConstructCustomersModelOver10000(benchmark::State& state) {
    TFilledCustomers customers;
    for (auto _ : state) {
        TCustomersModel model(customers.Db.DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
        benchmark::DoNotOptimize(model.Eof());
    }
}
BENCHMARK(ConstructCustomersModelOver10000)->Unit(benchmark::kMillisecond);

void GetCurrentByCodeOver10000(benchmark::State& state) {
    TFilledCustomers customers;
    TCustomersModel model(customers.Db.DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
    int found = 0;
    for (auto _ : state)
        found += !model.GetCurrent(QStringLiteral("c07777"))->FCD_CUSTOMER->IsNull();
    state.counters["found"] = found > 0;
}
BENCHMARK(GetCurrentByCodeOver10000)->Unit(benchmark::kMillisecond);

void FiveWordSearchOver10000(benchmark::State& state) {
    TFilledCustomers customers;
    TCustomersModel model(customers.Db.DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
    int rows = 0;
    for (auto _ : state) {
        model.ExecuteSearch(QStringLiteral("north number 777 carpentry madrid"));
        rows = 0;
        for (; !model.Eof(); model.Next())
            ++rows;
    }
    state.counters["rows"] = rows;
}
BENCHMARK(FiveWordSearchOver10000)->Unit(benchmark::kMillisecond);

} // namespace
