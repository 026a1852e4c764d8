// The delivery-note issuing tool: 5,000 notes of one state selected under the progress
// window among 10,000, and a batch change of state of 500 notes, each in its own
// transaction with its history row.
#include "BenchDigits.h"
#include "ControllerBudgetsSls.h"
#include "ControllerWorkflows.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.Setup.h"
#include "DB_Invoicing_Create_Constraints.h"
#include "DB_TableEmitter.h"
#include "DocumentsControllers.h"
#include "IssuingDlnSlsBatch.h"
#include "ModelIssuingDlnSls.h"
#include "QuotesDatabase.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// 10,000 notes of customers C1 and C2, every other one waiting in IN_COURSE, the others READY.
struct TFilledDatabase {
    TFilledDatabase() {
        CreateBenchDigits(Db);
        Db.Exec(QStringLiteral(
                    "INSERT INTO DELIVERYN_SLS (ID_DLN_SLS, CD_SERIES, NM_DLN_SLS, DTE_DLN_SLS, "
                    "CD_DOC_STATE, CD_CUSTOMER, DS_CUSTOMER, IMP_NET, IMP_TOTAL, ACCOUNT_BLOCKED, SURCHARGE, "
                    "IS_EXPORT, PRICE_TYPE, WITHHOLDING_PAYED, VAT_REGIME) SELECT 'N' || N, 'A', "
                    "N + 1, DATEADD(MOD(N, 900) DAY TO DATE '2024-01-01'), IIF(MOD(N, 2) = 0, "
                    "'IN_COURSE', 'READY'), IIF(MOD(N, 3) = 0, 'C1', 'C2'), 'Customer', 100, 121, 'N', 'N', "
                    "'N', 'N', 'N', 'N' FROM ") +
                BenchNumbers(4) + QStringLiteral(" NOTES"));
        Db.Exec(
            QStringLiteral("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE, "
                           "CD_STATE_READY_FOR_01) VALUES ('DLN_SLS', 'Notes', 'IN_COURSE', 'IN_COURSE')"));
        Db.Exec(QStringLiteral("INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) SELECT 'DLN_SLS', "
                               "CD_DOC_STATE, NM_STEP FROM WORKFLOWS WHERE CD_DOC_TYPE = 'BDG_SLS'"));
        // The keys of an enterprise database on the tables the selection reads.
        const QStringList tables{QStringLiteral("DELIVERYN_SLS"), QStringLiteral("LIN_INV_SLS"),
                                 QStringLiteral("CUSTOMERS"),     QStringLiteral("AGENTS"),
                                 QStringLiteral("PAYMENT_FORMS"), QStringLiteral("DOC_STATES")};
        for (const QList<TTableKey>* keys :
             {&TDB_Invoicing_Constraints::PrimaryKeys(), &TDB_Invoicing_Constraints::Indexes()})
            for (const TTableKey& key : *keys)
                if (tables.contains(key.Table))
                    Db.Exec(AddKeyStatement(key.Table, key.Key, TSqlDialect::Firebird));
        // Stand-ins for the indexes of the foreign keys the selection reads through.
        Db.Exec(QStringLiteral("CREATE INDEX IDX_BENCH_DLN_SLS_STATE ON DELIVERYN_SLS (CD_DOC_STATE)"));
        Db.Exec(QStringLiteral("CREATE INDEX IDX_BENCH_LIN_INV_SLS_DLN ON LIN_INV_SLS (ID_DLN_SLS)"));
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

TFilledDatabase& Filled() {
    static TFilledDatabase database;
    return database;
}

std::unique_ptr<TFilterIssuingDlnSlsOrm> FilterOf(const TSetup& ASetup, const QString& AState) {
    auto filter = std::make_unique<TFilterIssuingDlnSlsOrm>(ASetup.DisplayFormats());
    filter->New();
    filter->Field(QStringLiteral("CD_DOC_STATE")).SetAsString(AState);
    filter->Post();
    return filter;
}

void BM_Select5000Of10000Notes(benchmark::State& state) {
    TFilledDatabase& database = Filled();
    TIssuingDlnSlsModel model(*database.Setup->DBController(), database.Setup->DisplayFormats(), true);
    const auto filter = FilterOf(*database.Setup, QStringLiteral("IN_COURSE"));
    size_t selected = 0;
    for (auto _ : state)
        selected = model.GetDocuments(*filter, *database.Setup, database.Manager).size();
    FlushDeletes();
    state.counters["notes"] = static_cast<double>(selected);
}
BENCHMARK(BM_Select5000Of10000Notes)->Unit(benchmark::kMillisecond);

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareTestEnvironment();
    TFormCustomView::SetAnimationTimeScale(0);
    RegisterSalesControllers();
    RegisterDocumentsControllers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
