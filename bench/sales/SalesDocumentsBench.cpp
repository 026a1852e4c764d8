// A sales order and a delivery note on the priced-document model: loading a note of
// 1,000 lines, saving a new order of 500 lines (header, lines and number in one
// transaction), and over 10,000 and 100,000 notes the list searched with three criteria
// and two words, and the filter's state list with each state's count.
#include "BenchDigits.h"
#include "BenchEnterpriseKeys.h"
#include "BenchEnvironment.h"
#include "BenchSalesFilter.h"
#include "ControllerSeries.h"
#include "DocumentsDatabase.h"
#include "ModelDeliveryNSls.h"
#include "ModelOrdersSls.h"
#include "QuoteTestData.h"
#include "SalesDocumentTestData.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>

namespace {

const TDisplayFormats Formats;

// A posted document of the kind with that many priced lines, its totals computed.
template <class THeader>
std::unique_ptr<THeader> NewDocument(const TDocumentKind& AKind, const QString& AId, const QString& ASeries,
                                     int ALines) {
    auto document = std::make_unique<THeader>(Formats);
    FillTestSalesHeader(*document, AKind, AId, ASeries);
    for (int i = 1; i <= ALines; ++i)
        AddTestSalesLine(*document, QStringLiteral("Oak table %1").arg(i), QString::number(i % 7 + 1),
                         QStringLiteral("%1.25").arg(i % 90 + 10));
    CalculateTestDocument(*document, AKind);
    return document;
}

struct TDocuments {
    DocumentsDatabase Db;
    bool HeaderTables = (CreateHeaderJoinedTables(Db), true);
    std::unique_ptr<TSetup> Setup = Db.NewSetup();
    TSeriesController Series{*Setup};
};

void LoadNoteOf1000Lines(benchmark::State& state) {
    TDocuments documents;
    documents.Db.Exec("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE) "
                      "VALUES ('D1', 'DLN_SLS', 'Notes', 'N', 'Y')");
    TDlnSlsModel model(*documents.Setup->DBController(), Formats, true);
    auto stored =
        NewDocument<TDeliveryNSlsOrm>(DlnSlsKind(), QStringLiteral("D1"), QStringLiteral("D1"), 1000);
    model.SaveDocument(documents.Series, *stored, TNumbering::nmFix, true);
    qsizetype lines = 0;
    for (auto _ : state) {
        auto note = model.LoadDocument(QStringLiteral("D1"));
        lines = note->LineCount();
        state.PauseTiming(); // freeing the note is not part of loading it
        note.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(LoadNoteOf1000Lines)->Unit(benchmark::kMillisecond);

void SaveNewOrderOf500Lines(benchmark::State& state) {
    TDocuments documents;
    TOrdSlsModel model(*documents.Setup->DBController(), Formats, true);
    int n = 0;
    for (auto _ : state) {
        auto order = NewDocument<TOrderSlsOrm>(OrdSlsKind(), QStringLiteral("O%1").arg(++n),
                                               QStringLiteral("O1"), 500);
        QElapsedTimer timer;
        timer.start();
        model.SaveDocument(documents.Series, *order, TNumbering::nmFix, true);
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(SaveNewOrderOf500Lines)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// 10^ADigits notes in four series and three states, one an hour from the start of 2020,
// with the keys and indexes of an enterprise's note table.
struct TFilledNotes {
    explicit TFilledNotes(int ADigits) {
        AddEnterpriseKeys(Db, {QStringLiteral("DELIVERYN_SLS")});
        CreateBenchDigits(Db);
        AddTestWorkflow(Db, QStringLiteral("DLN_SLS"));
        Db.Exec(
            QStringLiteral(
                "INSERT INTO DELIVERYN_SLS (ID_DLN_SLS, CD_SERIES, NM_DLN_SLS, DTE_DLN_SLS, CD_CUSTOMER, "
                "ACCOUNT_BLOCKED, SURCHARGE, WITHHOLDING_PAYED, CD_DOC_STATE, IS_EXPORT, PRICE_TYPE, "
                "HIS_DOCUMENT) SELECT 'D' || N, SUBSTRING('ABMF' FROM MOD(N, 4) + 1 FOR 1), N / 4 + 1, "
                "DATEADD(N HOUR TO TIMESTAMP '2020-01-01 00:00'), 'C' || MOD(N, 50), 'N', 'N', 'N', "
                "TRIM(SUBSTRING('IN_COURSE READY     ACCEPTED ' FROM MOD(N, 3) * 10 + 1 FOR 10)), 'N', 'N', "
                "IIF(MOD(N, 10) = 0, 'mesa roble ', 'silla ') || N FROM ") +
            BenchNumbers(ADigits) + QStringLiteral(" ROWS_MADE"));
    }
    DocumentsDatabase Db;
};

// The notes of a benchmark's size (10,000 or 100,000), made once.
TFilledNotes& FilledNotes(const benchmark::State& AState) {
    static std::map<int64_t, std::unique_ptr<TFilledNotes>> databases;
    if (databases.empty()) FreeAtBenchEnd([] { databases.clear(); });
    std::unique_ptr<TFilledNotes>& filled = databases[AState.range(0)];
    if (!filled) filled = std::make_unique<TFilledNotes>(static_cast<int>(std::log10(AState.range(0))));
    return *filled;
}

void FilteredNoteSearch(benchmark::State& state) {
    TDlnSlsModel model(FilledNotes(state).Db.DB(), Formats, true);
    model.SetStringOfValues(QStringLiteral("UPPER(COALESCE(CAB.HIS_DOCUMENT, ''))"));
    RunFilteredSalesSearch(state, model, QStringLiteral("roble mesa"));
}
BENCHMARK(FilteredNoteSearch)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void CountedStateList(benchmark::State& state) {
    TDlnSlsModel model(FilledNotes(state).Db.DB(), Formats, true);
    qsizetype states = 0;
    for (auto _ : state)
        states = model.FilterDocStates().size();
    state.counters["states"] = static_cast<double>(states);
}
BENCHMARK(CountedStateList)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
