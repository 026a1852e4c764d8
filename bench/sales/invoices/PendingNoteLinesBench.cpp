// The delivery-note lines still to invoice: 10,000 and 100,000 note lines of one customer,
// all but 1,000 of them invoiced whole, read by the tool's query (goal at 100,000: under
// 300 ms); and a line accepted on an invoice of 300 lines (the lines shown again and the
// totals).
#include "BenchDigits.h"
#include "BenchEnterpriseKeys.h"
#include "BenchScreenMain.h"
#include "ControllerBudgetsSls.h"
#include "ControllerInvoicesSls.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.Query.h"
#include "Corvelan.Setup.h"
#include "DMGetLinsDlnSls.h"
#include "DocumentsControllers.h"
#include "InvoicedNoteMarks.h"
#include "ModelGetLinsDlnSls.h"
#include "QuotesDatabase.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ANotes notes of customer C2 with 100 lines each; the lines of all but the last ten notes
// are invoiced whole by one invoice line each, the others wait.
struct TFilledDatabase {
    // With the notes and the invoice that takes them, or without any (the invoice screen
    // then opens on no invoice of many thousand lines).
    explicit TFilledDatabase(int ANotes) {
        // The note lines' marks of invoice lines, as the program's start makes them; each
        // row takes its mark as it is stored.
        KeepInvoicedNoteMarks(Db.DB());
        if (ANotes > 0) AddNotes(ANotes);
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
    // The keys first, which the marks look the invoice lines up by; then the rows in one
    // transaction: the invoice lines mark the note lines stored before them, and no earlier
    // version of those is left for the first read to collect.
    void AddNotes(int ANotes) {
        CreateBenchDigits(Db);
        AddEnterpriseKeys(Db, {QStringLiteral("DELIVERYN_SLS"), QStringLiteral("LIN_DLN_SLS"),
                               QStringLiteral("INVOICES_SLS"), QStringLiteral("LIN_INV_SLS")});
        TTransaction transaction(Db.DB());
        const QString notes = BenchNumbers(3) + QStringLiteral(" NOTES WHERE NOTES.N < %1").arg(ANotes);
        const QString hundred = BenchNumbers(2);
        Db.Exec(
            QStringLiteral("INSERT INTO DELIVERYN_SLS (ID_DLN_SLS, CD_SERIES, NM_DLN_SLS, DTE_DLN_SLS, "
                           "CD_DOC_STATE, CD_CUSTOMER, DS_CUSTOMER, ACCOUNT_BLOCKED, SURCHARGE, IS_EXPORT, "
                           "PRICE_TYPE, WITHHOLDING_PAYED, VAT_REGIME) SELECT 'N' || N, 'A', N + 1, "
                           "DATEADD(MOD(N, 900) DAY TO DATE '2024-01-01'), 'IN_COURSE', 'C2', 'Second', "
                           "'N', 'N', 'N', 'N', 'N', 'N' FROM ") +
            notes);
        Db.Exec(QStringLiteral("INSERT INTO LIN_DLN_SLS (ID_DLN_SLS, LN_DLN_SLS, CD_ITEM, DESCRIPTION, "
                               "QTY_QUANTITY, PRI_UNIT, IMP_NET, IMP_TOTAL, APPLY_SURCHARGE) SELECT 'N' || "
                               "NOTES.N, LINES.N + 1, 'I1', 'Line ' || LINES.N, 2, 10, 20, 24.2, 'N' FROM ") +
                hundred + QStringLiteral(" LINES, ") + notes);
        Db.Exec(
            QStringLiteral("INSERT INTO INVOICES_SLS (ID_INV_SLS, CD_SERIES, NM_INV_SLS, DTE_INV_SLS, "
                           "CD_DOC_STATE, CD_CUSTOMER, ACCOUNT_BLOCKED, SURCHARGE, IS_EXPORT, PRICE_TYPE, "
                           "WITHHOLDING_PAYED, VAT_REGIME) VALUES ('V1', 'F1', 1, DATE '2025-01-01', "
                           "'IN_COURSE', 'C2', 'N', 'N', 'N', 'N', 'N', 'N')"));
        Db.Exec(QStringLiteral("INSERT INTO LIN_INV_SLS (ID_INV_SLS, LN_INV_SLS, CD_ITEM, QTY_QUANTITY, "
                               "PRI_UNIT, APPLY_SURCHARGE, ID_DLN_SLS, LN_DLN_SLS) SELECT 'V1', "
                               "ROW_NUMBER() OVER (), 'I1', QTY_QUANTITY, 10, 'N', ID_DLN_SLS, LN_DLN_SLS "
                               "FROM LIN_DLN_SLS WHERE CAST(SUBSTRING(ID_DLN_SLS FROM 2) AS INTEGER) < %1")
                    .arg(ANotes - 10));
        transaction.Commit();
    }

    QuotesDatabase Db;
    std::unique_ptr<TSetup> Setup;
    TControllersManager Manager;
};

// The notes of a benchmark's count of note lines, made once.
TFilledDatabase& Filled(const benchmark::State& AState) {
    static std::map<int64_t, std::unique_ptr<TFilledDatabase>> databases;
    if (databases.empty()) FreeAtBenchEnd([] { databases.clear(); });
    std::unique_ptr<TFilledDatabase>& filled = databases[AState.range(0)];
    if (!filled) filled = std::make_unique<TFilledDatabase>(static_cast<int>(AState.range(0) / 100));
    return *filled;
}

TFilledDatabase& WithoutNotes() {
    static std::unique_ptr<TFilledDatabase> database;
    if (!database) {
        database = std::make_unique<TFilledDatabase>(0);
        FreeAtBenchEnd([] { database.reset(); });
    }
    return *database;
}

// The customer's pending lines read by the tool; counted first by a statement of their
// own, as they were read before, the engine passes over the note lines twice.
void ReadPendingLines(benchmark::State& state, bool ACountedFirst) {
    TFilledDatabase& database = Filled(state);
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

void BM_PendingLinesOfNoteLines(benchmark::State& state) {
    ReadPendingLines(state, false);
}
BENCHMARK(BM_PendingLinesOfNoteLines)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PendingLinesCountedFirst(benchmark::State& state) {
    ReadPendingLines(state, true);
}
BENCHMARK(BM_PendingLinesCountedFirst)->Arg(100000)->Unit(benchmark::kMillisecond);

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
    return RunScreenBenchmarks(argc, argv, [] {
        RegisterSalesControllers();
        RegisterDocumentsControllers();
    });
}
