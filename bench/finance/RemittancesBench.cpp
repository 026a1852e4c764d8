// The remittances: the candidates of the picker over 1,000 and 10,000 free receivables with a
// progress step each, the Accept of a new remittance of 1,000 receivables (guarded
// updates in one transaction), and the list of 5,000 remittances.
#include "ControllerSeries.h"
#include "ModelGetEvtColNotInRemittance.h"
#include "RemittancesDatabase.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class TCountingProgress : public TCancellableProgress {
public:
    void SetMax(int) override {}
    void StepUp(const QString&) override { ++Steps; }
    bool CancelRequested() const override { return false; }
    int Steps = 0;
};

struct TRemittances {
    RemittancesDatabase Db;
    std::unique_ptr<TSetup> Setup = Db.NewSetup();
    TSeriesController Series{*Setup};
    TRemittancesSlsModel Model{*Setup->DBController(), Setup->DisplayFormats(), true};
    TGetEvtColNotInRemittanceModel Picker{*Setup->DBController(), Setup->DisplayFormats(), true};

    explicit TRemittances(int AReceivables) {
        Db.DB().ExecuteDirect(
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                "INSERT INTO EVENTS_COLLECTION (ID_EVT_COL, CD_SERIES, NM_EVT_COL, DTE_EVT_COL, "
                "DTE_DUE, CD_CUSTOMER, DS_CUSTOMER, CD_DOC_STATE, IMP_EVENT) VALUES "
                "(LPAD(:I, 32, '0'), 'ES1', :I, CURRENT_DATE, CURRENT_DATE, 'C1', 'First customer', "
                "'IN_COURSE', 10); I = I + 1; END END")
                .arg(AReceivables));
    }
    std::unique_ptr<TFilterEvtColOrm> Filter() {
        auto filter = std::make_unique<TFilterEvtColOrm>(Setup->DisplayFormats());
        filter->New();
        filter->Post();
        return filter;
    }
};

// Goal at 10,000: under 300 ms.
void PendingEventsOf(benchmark::State& state) {
    const int receivables = static_cast<int>(state.range(0));
    TRemittances remittances(receivables);
    auto filter = remittances.Filter();
    size_t found = 0;
    for (auto _ : state) {
        TCountingProgress progress;
        found = remittances.Picker.GetPendingEvents(*filter, &progress).size();
    }
    state.counters["found"] = static_cast<double>(found);
    if (found != static_cast<size_t>(receivables)) state.SkipWithError("not every candidate was read");
}
BENCHMARK(PendingEventsOf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(10);

void AcceptRemittanceOf1000(benchmark::State& state) {
    TRemittances remittances(1000);
    auto filter = remittances.Filter();
    const TEventCollectionList events = remittances.Picker.GetPendingEvents(*filter, nullptr);
    std::vector<const TEventCollectionOrm*> all;
    for (const auto& event : events)
        all.push_back(event.get());
    qint64 number = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (number > 0) remittances.Db.Exec(QStringLiteral("UPDATE EVENTS_COLLECTION SET ID_REM_SLS = NULL"));
        auto remittance = NewRemittance(remittances.Model, ++number);
        TGetEvtColNotInRemittanceModel::AddAsLines(*remittance, all);
        state.ResumeTiming();
        remittances.Model.SaveDocument(remittances.Series, *remittance, true);
    }
    if (remittances.Db.Count(QStringLiteral("SELECT COUNT(*) FROM EVENTS_COLLECTION WHERE ID_REM_SLS = :n"),
                             {{"n", number}}) != 1000)
        state.SkipWithError("the receivables did not join the remittance");
}
BENCHMARK(AcceptRemittanceOf1000)->Unit(benchmark::kMillisecond)->Iterations(10);

void ListOf5000(benchmark::State& state) {
    TRemittances remittances(0);
    remittances.Db.DB().ExecuteDirect(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 5000) DO BEGIN "
                       "INSERT INTO REMITTANCES_SLS (ID_REM_SLS, DTE_REM_SLS, CD_BANK, DS_BANK, IBAN, "
                       "IMP_REMITTANCE, CD_DOC_STATE, TABULATED) VALUES (:I, CURRENT_DATE, 'B1', 'Our bank', "
                       "'ES9900001111222233334444', 100, 'IN_COURSE', 'N'); I = I + 1; END END"));
    int listed = 0;
    for (auto _ : state) {
        remittances.Model.ExecuteSearch(QString());
        for (listed = 0; !remittances.Model.Eof(); remittances.Model.Next()) {
            benchmark::DoNotOptimize(remittances.Model.GetCurrent());
            ++listed;
        }
    }
    state.counters["listed"] = listed;
    if (listed != 5000) state.SkipWithError("not every remittance was listed");
}
BENCHMARK(ListOf5000)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
