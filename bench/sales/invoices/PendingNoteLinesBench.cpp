// The delivery-note lines still to invoice: 100,000 note lines of one customer, most of
// them invoiced whole, read by the tool's query; and a line accepted on an invoice of 300
// lines (the lines shown again and the totals).
#include "BenchDigits.h"
#include "ControllerBudgetsSls.h"
#include "ControllerInvoicesSls.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.Query.h"
#include "Corvelan.Setup.h"
#include "DB_Invoicing_Create_Constraints.h"
#include "DB_TableEmitter.h"
#include "DMGetLinsDlnSls.h"
#include "DocumentsControllers.h"
#include "ModelGetLinsDlnSls.h"
#include "QuotesDatabase.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// 1,000 notes of customer C2 with 100 lines each; the lines of the first 990 notes are
// invoiced whole by one invoice line each, the others wait.
struct TFilledDatabase {
    // With the notes and the invoice that takes them, or without (the invoice screen
    // then opens on no invoice of 99,000 lines).
    explicit TFilledDatabase(bool ANotes) {
        if (ANotes) AddNotes();
        Db.Exec(QStringLiteral("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE) VALUES "
                               "('INV_SLS', 'Sales invoices', 'IN_COURSE')"));
        Db.Exec(QStringLiteral("INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) SELECT 'INV_SLS', "
                               "CD_DOC_STATE, NM_STEP FROM WORKFLOWS WHERE CD_DOC_TYPE = 'BDG_SLS'"));
        Setup = std::make_unique<TSetup>();
        Setup->SetDBController(Db.NewController());
        auto user = std::make_unique<TUserOrm>(Setup->DisplayFormats());
        user->New();
        user->FCD_USER->SetAsString(QStringLiteral("ADMIN"));
        user->FTHE_PASSWORD->SetAsString(QStringLiteral("-"));
        user->FCONFIGURATOR->SetAsString(QStringLiteral("N"));
        user->Post();
        Setup->SetUserLogged(std::move(user));
        Setup->SetLanguage(TLanguageLocation::en_GB);
    }
    void AddNotes() {
        CreateBenchDigits(Db);
        const QString thousand = BenchNumbers(3);
        const QString hundred = BenchNumbers(2);
        Db.Exec(
            QStringLiteral("INSERT INTO DELIVERYN_SLS (ID_DLN_SLS, CD_SERIES, NM_DLN_SLS, DTE_DLN_SLS, "
                           "CD_DOC_STATE, CD_CUSTOMER, DS_CUSTOMER, ACCOUNT_BLOCKED, SURCHARGE, IS_EXPORT, "
                           "PRICE_TYPE, WITHHOLDING_PAYED, VAT_REGIME) SELECT 'N' || N, 'A', N + 1, "
                           "DATEADD(MOD(N, 900) DAY TO DATE '2024-01-01'), 'IN_COURSE', 'C2', 'Second', "
                           "'N', 'N', 'N', 'N', 'N', 'N' FROM ") +
            thousand + QStringLiteral(" NOTES"));
        Db.Exec(QStringLiteral("INSERT INTO LIN_DLN_SLS (ID_DLN_SLS, LN_DLN_SLS, CD_ITEM, DESCRIPTION, "
                               "QTY_QUANTITY, PRI_UNIT, IMP_NET, IMP_TOTAL, APPLY_SURCHARGE) SELECT 'N' || "
                               "NOTES.N, LINES.N + 1, 'I1', 'Line ' || LINES.N, 2, 10, 20, 24.2, 'N' FROM ") +
                thousand + QStringLiteral(" NOTES, ") + hundred + QStringLiteral(" LINES"));
        Db.Exec(
            QStringLiteral("INSERT INTO INVOICES_SLS (ID_INV_SLS, CD_SERIES, NM_INV_SLS, DTE_INV_SLS, "
                           "CD_DOC_STATE, CD_CUSTOMER, ACCOUNT_BLOCKED, SURCHARGE, IS_EXPORT, PRICE_TYPE, "
                           "WITHHOLDING_PAYED, VAT_REGIME) VALUES ('V1', 'F1', 1, DATE '2025-01-01', "
                           "'IN_COURSE', 'C2', 'N', 'N', 'N', 'N', 'N', 'N')"));
        Db.Exec(QStringLiteral("INSERT INTO LIN_INV_SLS (ID_INV_SLS, LN_INV_SLS, CD_ITEM, QTY_QUANTITY, "
                               "PRI_UNIT, APPLY_SURCHARGE, ID_DLN_SLS, LN_DLN_SLS) SELECT 'V1', "
                               "ROW_NUMBER() OVER (), 'I1', QTY_QUANTITY, 10, 'N', ID_DLN_SLS, LN_DLN_SLS "
                               "FROM LIN_DLN_SLS WHERE CAST(SUBSTRING(ID_DLN_SLS FROM 2) AS INTEGER) < 990"));
        const QStringList tables{QStringLiteral("DELIVERYN_SLS"), QStringLiteral("LIN_DLN_SLS"),
                                 QStringLiteral("INVOICES_SLS"), QStringLiteral("LIN_INV_SLS")};
        for (const QList<TTableKey>* keys :
             {&TDB_Invoicing_Constraints::PrimaryKeys(), &TDB_Invoicing_Constraints::Indexes()})
            for (const TTableKey& key : *keys)
                if (tables.contains(key.Table))
                    Db.Exec(AddKeyStatement(key.Table, key.Key, TSqlDialect::Firebird));
        // Stand-ins for the indexes of the foreign keys the query reads through.
        Db.Exec(
            QStringLiteral("CREATE INDEX IDX_BENCH_LIN_INV_SLS_DLN ON LIN_INV_SLS (ID_DLN_SLS, LN_DLN_SLS)"));
        Db.Exec(QStringLiteral("CREATE INDEX IDX_BENCH_DLN_SLS_CUSTOMER ON DELIVERYN_SLS (CD_CUSTOMER)"));
    }

    QuotesDatabase Db;
    std::unique_ptr<TSetup> Setup;
    TControllersManager Manager;
};

TFilledDatabase& Filled() {
    static TFilledDatabase database(true);
    return database;
}

TFilledDatabase& WithoutNotes() {
    static TFilledDatabase database(false);
    return database;
}

// The customer's pending lines read by the tool; counted first by a statement of their
// own, as they were read before, the engine passes over the note lines twice.
void ReadPendingLines(benchmark::State& state, bool ACountedFirst) {
    TFilledDatabase& database = Filled();
    TGetLinsDlnSlsModel model(*database.Setup->DBController(), database.Setup->DisplayFormats(), true);
    TFilterDlnSlsOrm filter(database.Setup->DisplayFormats());
    filter.New();
    filter.Field(QStringLiteral("CD_CUSTOMER")).SetAsString(QStringLiteral("C2"));
    filter.Post();
    DMGetLinsDlnSls::TStatement count = DMGetLinsDlnSls::PendingLines(filter, TDBType::dbtFirebird);
    count.SQL.removeLast();
    count.SQL.prepend(QStringLiteral("SELECT COUNT(*) HOW_MANY FROM ("));
    count.SQL << QStringLiteral(")");
    size_t pending = 0;
    for (auto _ : state) {
        if (ACountedFirst) {
            std::unique_ptr<TQuery> query = database.Setup->DBController()->GetQuery(count.SQL);
            query->SetParams(count.Params);
            query->Open();
            benchmark::DoNotOptimize(query->AsInteger(QStringLiteral("HOW_MANY")));
            query->Release();
        }
        pending = model.GetPendingLines(filter, *database.Setup, database.Manager).size();
    }
    FlushDeletes();
    state.counters["pending lines"] = static_cast<double>(pending);
}

void BM_PendingLinesOf100000NoteLines(benchmark::State& state) {
    ReadPendingLines(state, false);
}
BENCHMARK(BM_PendingLinesOf100000NoteLines)->Unit(benchmark::kMillisecond);

void BM_PendingLinesCountedFirst(benchmark::State& state) {
    ReadPendingLines(state, true);
}
BENCHMARK(BM_PendingLinesCountedFirst)->Unit(benchmark::kMillisecond);

// One line more on an invoice of 300 lines: the accept, the lines shown again, the totals.
void BM_AcceptALineOnA300LineInvoice(benchmark::State& state) {
    TFilledDatabase& database = WithoutNotes();
    const int index = database.Manager.Instantiate(
        TControllerClass::Named(QStringLiteral("TInvoicesSlsController")), *database.Setup, true);
    auto& screen = static_cast<TInvoicesSlsController&>(database.Manager.Controllers(index));
    TDocumentView* view = screen.DocumentView();
    view->BtnGoEdition->click();
    view->BtnNew->click();
    screen.EditCD_CUSTOMER_H->setText(QStringLiteral("C1"));
    screen.OnValidate_CD_CUSTOMER();
    const auto addLine = [&screen](int ANumber) {
        TCustomOrm& line = screen.LinesEditing()->NewLine();
        line.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("I1"));
        line.Field(QStringLiteral("DESCRIPTION")).SetAsString(QStringLiteral("Line %1").arg(ANumber));
        line.Field(QStringLiteral("QTY_QUANTITY")).SetAsString(QString::number(1 + ANumber % 4));
        line.Field(QStringLiteral("PRI_UNIT")).SetAsString(QStringLiteral("10"));
        screen.LinesEditing()->Accept();
    };
    for (int n = 0; n < 300; ++n)
        addLine(n);
    screen.LinesChanged();
    for (auto _ : state) {
        state.PauseTiming();
        const qsizetype last = screen.EditDocument()->LineCount() - 1;
        if (last >= 300) screen.LinesEditing()->DeleteLine(last);
        state.ResumeTiming();
        addLine(300);
        screen.LinesChanged();
    }
    state.counters["lines"] = static_cast<double>(screen.EditDocument()->LineCount());
    view->BtnCancel->click();
    view->close();
    FlushDeletes();
}
BENCHMARK(BM_AcceptALineOnA300LineInvoice)->Unit(benchmark::kMillisecond);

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
