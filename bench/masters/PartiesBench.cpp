// 10,000 customers: constructing the model (the lookup lists open when first used),
// finding one customer by code, and a search of five words over the list; the same
// search over 10,000 suppliers.
#include "FilledCustomers.h"
#include "ModelCustomers.h"
#include "ModelSuppliers.h"

#include <benchmark/benchmark.h>

namespace {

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

// The search with every row it finds read.
void SearchFiveWords(benchmark::State& state, TPartyModel& AModel) {
    int rows = 0;
    for (auto _ : state) {
        AModel.ExecuteSearch(QStringLiteral("north number 777 carpentry madrid"));
        rows = 0;
        for (; !AModel.Eof(); AModel.Next())
            ++rows;
    }
    state.counters["rows"] = rows;
}

void FiveWordSearchOver10000(benchmark::State& state) {
    TFilledCustomers customers;
    TCustomersModel model(customers.Db.DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
    SearchFiveWords(state, model);
}
BENCHMARK(FiveWordSearchOver10000)->Unit(benchmark::kMillisecond);

// Suppliers S00000..S09999 named as the customers; the columns the table requires take
// plain values.
void FillSuppliers(PartiesDatabase& ADB) {
    QStringList columns{QStringLiteral("CD_SUPPLIER"), QStringLiteral("DS_SUPPLIER"), QStringLiteral("CITY")};
    QStringList values{QStringLiteral("'S' || LPAD(N, 5, '0')"),
                       QStringLiteral("'Carpentry number ' || N || ' of the north'"),
                       QStringLiteral("'Madrid'")};
    auto required = ADB.DB().GetQuery(
        {QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS RF"),
         QStringLiteral("JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"),
         QStringLiteral("WHERE RF.RDB$RELATION_NAME = 'SUPPLIERS' AND (RF.RDB$NULL_FLAG = 1 OR "
                        "F.RDB$NULL_FLAG = 1)")});
    for (required->Open(); !required->Eof(); required->Next()) {
        const QString column = required->Value(0).toString();
        if (columns.contains(column)) continue;
        const int type = required->Value(1).toInt();
        columns << column;
        values << (type == 14 || type == 37 ? QStringLiteral("'N'") : QStringLiteral("1"));
    }
    ADB.Exec(QStringLiteral("INSERT INTO SUPPLIERS (%1) SELECT %2 FROM (SELECT A.D + 10 * B.D + 100 * C.D + "
                            "1000 * E.D AS N FROM BENCH_DIGITS A, BENCH_DIGITS B, BENCH_DIGITS C, "
                            "BENCH_DIGITS E) ROWS_MADE")
                 .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))));
}

void FiveWordSupplierSearchOver10000(benchmark::State& state) {
    TFilledCustomers parties;
    FillSuppliers(parties.Db);
    TSuppliersModel model(parties.Db.DB(), TDisplayFormats(), true);
    SearchFiveWords(state, model);
}
BENCHMARK(FiveWordSupplierSearchOver10000)->Unit(benchmark::kMillisecond);

} // namespace
