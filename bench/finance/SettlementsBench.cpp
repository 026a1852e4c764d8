// The commission settlement: a new settlement of 500 lines saved (header, lines and
// number in one transaction), the 1,000 lines of one loaded, and a search of three words
// over 10,000 settlements through the texts the database keeps.
#include "FinanceSearchTexts.h"
#include "ModelToolsSearchs.h"
#include "SettlementsDatabase.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

const TDisplayFormats Formats;

struct TSettlements {
    SettlementsDatabase Db;
    std::unique_ptr<TSetup> Setup = Db.NewSetup();
    TSeriesController Series{*Setup};
    TSettlCommissionsModel Model{*Setup->DBController(), Formats, true};

    std::unique_ptr<TSettlCommissionOrm> New(const QString& AId, int ALines) {
        return NewSettlement(Model, Series, AId, QList<double>(ALines, 1234.5));
    }
};

void SaveNewSettlementOf500Lines(benchmark::State& state) {
    TSettlements settlements;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto settlement = settlements.New(QStringLiteral("S%1").arg(++n), 500);
        state.ResumeTiming();
        settlements.Model.SaveDocument(settlements.Series, *settlement, TNumbering::nmFix, true);
    }
    if (settlements.Db.Rows(QStringLiteral("LIN_STT_CMM"), QStringLiteral("S1")) != 500)
        state.SkipWithError("the lines were not stored");
}
BENCHMARK(SaveNewSettlementOf500Lines)->Unit(benchmark::kMillisecond)->Iterations(20);

void LoadLinesOf1000(benchmark::State& state) {
    TSettlements settlements;
    auto stored = settlements.New(QStringLiteral("S1"), 1000);
    settlements.Model.SaveDocument(settlements.Series, *stored, TNumbering::nmFix, true);
    TSettlCommissionOrm settlement(Formats);
    settlements.Model.Store().Load(QStringLiteral("S1"), settlement);
    for (auto _ : state)
        settlements.Model.LoadLines(settlement);
    state.counters["lines"] = static_cast<double>(settlement.Lines.size());
}
BENCHMARK(LoadLinesOf1000)->Unit(benchmark::kMillisecond);

void SearchOfThreeWordsIn10000(benchmark::State& state) {
    TSettlements settlements;
    RegisterSettlCommissionsListQuery();
    TToolsSearchsModel(settlements.Db.DB(), Formats, true).CheckEmptySearchInformation();
    SynchronizeFinanceSearchTexts(settlements.Db.DB());
    // 10,000 settlements in 100 cities, every seventh one of a contact named North.
    settlements.Db.DB().ExecuteDirect(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 10000) DO BEGIN "
        "INSERT INTO SETTLE_COMMISSIONS (ID_STT_CMM, CD_SERIES, NM_STT_CMM, DTE_STT_CMM, CD_DOC_STATE, "
        "CD_AGENT, DS_AGENT, DS_CONTACT, CITY, IS_GROUP, WITHHOLDING_PAYED, IMP_NET, IMP_TOTAL) VALUES "
        "('B' || :I, 'L02', :I, CURRENT_DATE, 'IN_COURSE', 'A1', 'Agent A1', "
        "IIF(MOD(:I, 7) = 0, 'Carpinteria North ', 'Carpinteria South ') || :I, 'City ' || MOD(:I, 100), "
        "'N', 'N', 10, 10); I = I + 1; END END"));
    TSettlCommissionsModel model(*settlements.Setup->DBController(), Formats, true);
    int found = 0;
    for (auto _ : state) {
        model.ExecuteSearch(QStringLiteral("north carpinteria 42"));
        for (found = 0; !model.Eof(); model.Next())
            ++found;
    }
    state.counters["found"] = found;
    if (found == 0) state.SkipWithError("nothing found");
}
BENCHMARK(SearchOfThreeWordsIn10000)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
