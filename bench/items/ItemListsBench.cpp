// The item list window's search at 50,000 items and 200,000 configuration rows, and the
// item card's opening (its model, one item and its prices in 30 schemas).
#include "Corvelan.Query.h"
#include "ItemsDatabase.h"
#include "ModelItemPrices.h"
#include "ModelListItems.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Items = 50000;
// Every fifth item is the parent of 20 configuration rows.
constexpr int ParentEvery = 5;
constexpr int RowsPerParent = 20;
constexpr int Schemas = 30;

struct TListFixture {
    TListFixture() {
        db.DB().ExecuteDirect(
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE N INTEGER; BEGIN WHILE (I <= %1) DO BEGIN "
                "INSERT INTO ITEMS (CD_ITEM, DS_ITEM, CD_TAX, ACTIVE, CD_FAMILY, CD_COLOR, CD_ITEM_TYPE, "
                "DIM_X, DIM_Y, DIM_Z) VALUES ('I' || LPAD(:I, 6, '0'), 'Oak table ' || :I, 'G', 'Y', "
                "IIF(MOD(:I, 2) = 0, 'F01', 'F02'), 'WHT', 'STD', 120, 80, MOD(:I, 90)); "
                "IF (MOD(:I, %2) = 0) THEN BEGIN N = 1; WHILE (N <= %3) DO BEGIN "
                "INSERT INTO CONFIGURATIONS (CD_PARENT, NM_COMPONENT, FORMULA_CD_COMPONENT, DS_PIECE) "
                "VALUES ('I' || LPAD(:I, 6, '0'), :N, '\"PART\"', 'Piece'); N = N + 1; END END "
                "I = I + 1; END END")
                .arg(Items)
                .arg(ParentEvery)
                .arg(RowsPerParent));
        for (int schema = 4; schema <= Schemas; ++schema) {
            const QString code = QStringLiteral("S%1").arg(schema, 2, 10, QChar(u'0'));
            db.Add(QStringLiteral("PRICE_SCHEMA"), {{QStringLiteral("CD_SCHEMA"), code},
                                                    {QStringLiteral("DS_SCHEMA"), code},
                                                    {QStringLiteral("IS_DEFAULT"), QStringLiteral("N")},
                                                    {QStringLiteral("APPLY_TO"), QStringLiteral("A")},
                                                    {QStringLiteral("CD_TAX"), QStringLiteral("G")}});
            db.AddPrice(code, QStringLiteral("I025000"), schema);
        }
        list = std::make_unique<TListItemsModel>(db.DB(), TDisplayFormats(), true);
    }

    ItemsDatabase db;
    std::unique_ptr<TListItemsModel> list;
};

TListFixture& Fixture() {
    static TListFixture fixture;
    return fixture;
}

void ItemListWithoutConfiguration(benchmark::State& state) {
    TListItemsModel& model = *Fixture().list;
    for (auto _ : state)
        model.ExecuteSearch(QString(), TListItemsModel::WithoutConfiguration);
    state.counters["rows"] = model.List().Count();
}
BENCHMARK(ItemListWithoutConfiguration)->Unit(benchmark::kMillisecond);

void ItemListWithConfiguration(benchmark::State& state) {
    TListItemsModel& model = *Fixture().list;
    for (auto _ : state)
        model.ExecuteSearch(QString(), TListItemsModel::WithConfiguration);
    state.counters["rows"] = model.List().Count();
}
BENCHMARK(ItemListWithConfiguration)->Unit(benchmark::kMillisecond);

// The engine's floor: two columns of every item, no join, read through the same query class.
void ItemsTwoColumnScan(benchmark::State& state) {
    TListFixture& fixture = Fixture();
    TQuery query(fixture.db.DB().DBConnection(), {QStringLiteral("SELECT CD_ITEM, DS_ITEM FROM ITEMS")});
    int rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (query.Open(); !query.Eof(); query.Next())
            ++rows;
    }
    state.counters["rows"] = rows;
}
BENCHMARK(ItemsTwoColumnScan)->Unit(benchmark::kMillisecond);

// What the card does on opening: its own items model without the list, one item, its prices.
void ItemCardOpening(benchmark::State& state) {
    TListFixture& fixture = Fixture();
    for (auto _ : state) {
        TItemsModel model(fixture.db.DB(), TDisplayFormats(), false);
        model.SetOpenListOnInitialize(false);
        model.DoInitialize();
        auto item = model.GetCurrent(QStringLiteral("I025000"));
        TItemPrices prices;
        prices.Load(model, QStringLiteral("I025000"));
        if (prices.Count() != Schemas) state.SkipWithError("one price row per schema expected");
        benchmark::DoNotOptimize(item);
    }
}
BENCHMARK(ItemCardOpening)->Unit(benchmark::kMillisecond);

} // namespace
