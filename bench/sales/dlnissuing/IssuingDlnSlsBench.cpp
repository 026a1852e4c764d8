// The delivery-note issuing tool: the notes of one state selected under the progress window,
// half of 10,000 and of 100,000 (goal: under 300 ms), by the model alone and from the user's
// click to the notes shown in the tool's grid, and a batch change of state of 500 notes,
// each in its own transaction with its history row.
#include "BenchDigits.h"
#include "BenchEnterpriseKeys.h"
#include "BenchScreenMain.h"
#include "ControllerBudgetsSls.h"
#include "ControllerIssuingDlnSls.h"
#include "ControllerWorkflows.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.Setup.h"
#include "DocumentsControllers.h"
#include "InvoicedNoteMarks.h"
#include "IssuingDlnSlsBatch.h"
#include "ModelIssuingDlnSls.h"
#include "MonitoredTransactions.h"
#include "QuotesDatabase.h"
#include "ViewIssuingDlnSls.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

namespace {

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// 10^ADigits notes of customers C1 and C2, every other one waiting in IN_COURSE, the others
// READY, with the keys, indexes and marks of an enterprise's tables the selection reads.
struct TFilledDatabase {
    explicit TFilledDatabase(int ADigits) {
        CreateBenchDigits(Db);
        // The notes' marks of invoice lines, as the program's start makes them; each note
        // takes its mark as it is stored.
        KeepInvoicedNoteMarks(Db.DB());
        Db.Exec(QStringLiteral(
                    "INSERT INTO DELIVERYN_SLS (ID_DLN_SLS, CD_SERIES, NM_DLN_SLS, DTE_DLN_SLS, "
                    "CD_DOC_STATE, CD_CUSTOMER, DS_CUSTOMER, IMP_NET, IMP_TOTAL, ACCOUNT_BLOCKED, SURCHARGE, "
                    "IS_EXPORT, PRICE_TYPE, WITHHOLDING_PAYED, VAT_REGIME) SELECT 'N' || N, 'A', "
                    "N + 1, DATEADD(MOD(N, 900) DAY TO DATE '2024-01-01'), IIF(MOD(N, 2) = 0, "
                    "'IN_COURSE', 'READY'), IIF(MOD(N, 3) = 0, 'C1', 'C2'), 'Customer', 100, 121, 'N', 'N', "
                    "'N', 'N', 'N', 'N' FROM ") +
                BenchNumbers(ADigits) + QStringLiteral(" NOTES"));
        Db.Exec(
            QStringLiteral("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE, "
                           "CD_STATE_READY_FOR_01) VALUES ('DLN_SLS', 'Notes', 'IN_COURSE', 'IN_COURSE')"));
        Db.Exec(QStringLiteral("INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) SELECT 'DLN_SLS', "
                               "CD_DOC_STATE, NM_STEP FROM WORKFLOWS WHERE CD_DOC_TYPE = 'BDG_SLS'"));
        AddEnterpriseKeys(Db, {QStringLiteral("DELIVERYN_SLS"), QStringLiteral("LIN_INV_SLS"),
                               QStringLiteral("CUSTOMERS"), QStringLiteral("AGENTS"),
                               QStringLiteral("PAYMENT_FORMS"), QStringLiteral("DOC_STATES")});
        Setup = std::make_unique<TSetup>();
        Setup->SetDBController(Db.NewController());
        auto user = std::make_unique<TUserOrm>(Setup->DisplayFormats());
        user->New();
        user->FCD_USER->SetAsString(QStringLiteral("ADMIN"));
        user->FTHE_PASSWORD->SetAsString(QStringLiteral("-"));
        user->FCONFIGURATOR->SetAsString(QStringLiteral("N"));
        user->Post();
        Setup->SetUserLogged(std::move(user));
        Setup->SetLanguage(TLanguageLocation::es_ES);
    }
    QuotesDatabase Db;
    std::unique_ptr<TSetup> Setup;
    TControllersManager Manager;
};

// The notes of a benchmark's count (10,000 unless it names one), made once.
TFilledDatabase& Filled(int64_t ANotes = 10000) {
    static std::map<int64_t, std::unique_ptr<TFilledDatabase>> databases;
    if (databases.empty()) FreeAtBenchEnd([] { databases.clear(); });
    std::unique_ptr<TFilledDatabase>& filled = databases[ANotes];
    if (!filled) filled = std::make_unique<TFilledDatabase>(static_cast<int>(std::log10(ANotes)));
    return *filled;
}

std::unique_ptr<TFilterIssuingDlnSlsOrm> FilterOf(const TSetup& ASetup, const QString& AState) {
    auto filter = std::make_unique<TFilterIssuingDlnSlsOrm>(ASetup.DisplayFormats());
    filter->New();
    filter->Field(QStringLiteral("CD_DOC_STATE")).SetAsString(AState);
    filter->Post();
    return filter;
}

// The notes' counts read (1), or the invoice lines looked up for every note as on an
// enterprise without them (0: a trigger of the counts switched off).
void ReadTheCounts(TFilledDatabase& ADatabase, bool ARead) {
    ADatabase.Db.DB().ExecuteDirect(QStringLiteral("ALTER TRIGGER TR_LIN_INV_SLS_NOTE_MARKS ") +
                                    (ARead ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE")));
    if (InvoicedNoteMarksKept(*ADatabase.Setup->DBController()) != ARead)
        throw std::runtime_error("the notes' counts were not switched");
}

// The model's selection; with the pages the engine read from the file and fetched from
// its cache for each, as it counts them.
void BM_SelectHalfOfTheNotes(benchmark::State& state) {
    TFilledDatabase& database = Filled(state.range(0));
    ReadTheCounts(database, state.range(1) != 0);
    TDBController& db = *database.Setup->DBController();
    TIssuingDlnSlsModel model(db, database.Setup->DisplayFormats(), true);
    const auto filter = FilterOf(*database.Setup, QStringLiteral("IN_COURSE"));
    size_t selected = 0;
    TPageCounts pages;
    for (auto _ : state) {
        state.PauseTiming();
        const TPageCounts before = PageCounts(db);
        state.ResumeTiming();
        selected = model.GetDocuments(*filter, *database.Setup, database.Manager).size();
        state.PauseTiming();
        const TPageCounts after = PageCounts(db);
        pages.Reads += after.Reads - before.Reads;
        pages.Fetches += after.Fetches - before.Fetches;
        state.ResumeTiming();
    }
    ReadTheCounts(database, true);
    FlushDeletes();
    state.counters["notes"] = static_cast<double>(selected);
    state.counters["page_reads"] =
        benchmark::Counter(static_cast<double>(pages.Reads), benchmark::Counter::kAvgIterations);
    state.counters["page_fetches"] =
        benchmark::Counter(static_cast<double>(pages.Fetches), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SelectHalfOfTheNotes)
    ->ArgNames({"notes", "counts"})
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The user's click on the selection's button until the grid shows the notes, on the tool's
// screen; back to the selection between the runs.
void BM_SelectHalfOfTheNotesFromTheClick(benchmark::State& state) {
    TFilledDatabase& database = Filled(state.range(0));
    const int index = database.Manager.Instantiate(
        TControllerClass::Named(TIssuingDlnSlsController::ClassName), *database.Setup, true);
    auto& tool = static_cast<TIssuingDlnSlsController&>(database.Manager.Controllers(index));
    TIssuingDlnSlsView* view = tool.IssuingView();
    int entry = 0;
    while (tool.Model().GetSelectedCD_DOC_STATE(entry) != QLatin1String("IN_COURSE"))
        ++entry;
    view->ComboBoxDS_DOC_STATE->setCurrentIndex(entry);
    emit view->ComboBoxDS_DOC_STATE->activated(entry);
    int shown = 0;
    for (auto _ : state) {
        view->BtnExecSelection->click();
        shown = view->GridRowCount() - 1;
        state.PauseTiming();
        view->BtnCancel->click();
        state.ResumeTiming();
    }
    view->close();
    FlushDeletes();
    state.counters["notes"] = shown;
    if (shown != state.range(0) / 2) state.SkipWithError("not every note was shown");
}
BENCHMARK(BM_SelectHalfOfTheNotesFromTheClick)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// 500 READY notes to ACCEPTED, one transaction each; put back between the runs.
void BM_ChangeTheStateOf500Notes(benchmark::State& state) {
    TFilledDatabase& database = Filled();
    TIssuingDlnSlsModel model(*database.Setup->DBController(), database.Setup->DisplayFormats(), true);
    TWorkflowsController workflow(*database.Setup);
    workflow.SetDocumentType(QStringLiteral("DLN_SLS"));
    TIssuingDlnSlsBatch batch(*database.Setup, workflow);
    auto notes = model.GetDocuments(*FilterOf(*database.Setup, QStringLiteral("READY")), *database.Setup,
                                    database.Manager);
    notes.resize(500);
    int changed = 0;
    for (auto _ : state) {
        changed = 0;
        for (const auto& note : notes)
            changed += batch.ChangeState(*note, QStringLiteral("ACCEPTED")).Done ? 1 : 0;
        state.PauseTiming();
        database.Db.Exec(
            QStringLiteral("UPDATE DELIVERYN_SLS SET CD_DOC_STATE = 'READY' WHERE CD_DOC_STATE = "
                           "'ACCEPTED'"));
        state.ResumeTiming();
    }
    state.counters["changed"] = changed;
}
BENCHMARK(BM_ChangeTheStateOf500Notes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return RunScreenBenchmarks(argc, argv, [] {
        RegisterSalesControllers();
        RegisterDocumentsControllers();
    });
}
