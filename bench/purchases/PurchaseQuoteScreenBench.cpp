// The purchase quote screen over 100,000 quotes: opening the list, moving the cursor
// through quotes of 50 lines and 10 states, and a keystroke in a line's quantity on a
// quote of 200 lines (the line and the quote recalculated).
#include "BenchDigits.h"
#include "ControllerBudgetsPrs.h"
#include "ControllerLinBdgPrs.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "DB_Invoicing_Create_Constraints.h"
#include "DB_TableEmitter.h"
#include "EnterpriseTables.h"
#include "PurchasesControllers.h"
#include "PurchasesListQueries.h"
#include "QuotesDatabase.h"
#include "ViewDocumentLines.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <benchmark/benchmark.h>

namespace {

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct TFilledDatabase {
    TFilledDatabase() {
        CreateBenchDigits(Db);
        CreateEnterpriseTables(Db.DB(), {QStringLiteral("SUPPLIERS")});
        InsertRow(Db.DB(), QStringLiteral("SUPPLIERS"),
                  {{"CD_SUPPLIER", "P1"}, {"DS_SUPPLIER", "Oak timber"}, {"CD_SCHEMA", "S1"}});
        Db.Exec(QStringLiteral("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE) VALUES "
                               "('BDG_PRS', 'Purchase quotes', 'IN_COURSE')"));
        Db.Exec(QStringLiteral("INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) SELECT 'BDG_PRS', "
                               "CD_DOC_STATE, NM_STEP FROM WORKFLOWS WHERE CD_DOC_TYPE = 'BDG_SLS'"));
        Db.Exec(QStringLiteral("INSERT INTO SERIES (CD_SERIES, DS_SERIES, DOCUMENT, ACTIVE, PRIORITY, "
                               "IS_MANUAL) VALUES ('Q1', 'Quotes', 'BDG_PRS', 'Y', 1, 'N')"));
        Db.Exec(QStringLiteral(
                    "INSERT INTO BUDGETS_PRS (ID_BDG_PRS, CD_SERIES, NM_BDG_PRS, DTE_BDG_PRS, CD_DOC_STATE, "
                    "CD_SUPPLIER, DS_SUPPLIER, ID_FISCAL, PHONE_1, EMAIL, CD_SCHEMA, SURCHARGE, IS_EXPORT, "
                    "PRICE_TYPE, WITHHOLDING_PAYED, VAT_REGIME, IMP_NET, IMP_TOTAL) "
                    "SELECT LPAD(N, 32, '0'), 'Q1', N + 1, DATEADD(MOD(N, 900) DAY TO DATE '2024-01-01'), "
                    "'IN_COURSE', 'P' || MOD(N, 500), 'Supplier ' || MOD(N, 500), 'B' || N, '600' || N, "
                    "'p' || N || '@example.com', 'S1', 'N', 'N', 'N', 'N', 'N', MOD(N, 1000), "
                    "MOD(N, 1000) * 1.21 FROM ") +
                BenchNumbers(5) + QStringLiteral(" ROWS_MADE"));
        // The first 50 quotes of the list carry 50 lines and 10 states each.
        Db.Exec(QStringLiteral("INSERT INTO LIN_BDG_PRS (ID_BDG_PRS, LN_BDG_PRS, CD_ITEM, DESCRIPTION, "
                               "QTY_QUANTITY, PRI_UNIT, IMP_NET, APPLY_SURCHARGE) SELECT LPAD(Q.N, 32, '0'), "
                               "L.N + 1, 'I1', 'Line ' || L.N, 1 + MOD(L.N, 4), 10, 10, 'N' FROM "
                               "(SELECT A.D + 10 * B.D AS N FROM BENCH_DIGITS A, BENCH_DIGITS B) Q, "
                               "(SELECT A.D + 10 * B.D AS N FROM BENCH_DIGITS A, BENCH_DIGITS B) L "
                               "WHERE Q.N < 50 AND L.N < 50"));
        Db.Exec(
            QStringLiteral("INSERT INTO BDG_PRS_STATES (ID_BDG_PRS, DTT_CHANGE, CD_DOC_STATE, CD_USER) "
                           "SELECT LPAD(Q.N, 32, '0'), DATEADD(S.D HOUR TO TIMESTAMP '2024-01-01 08:00'), "
                           "IIF(MOD(S.D, 2) = 0, 'IN_COURSE', 'READY'), 'ADMIN' FROM "
                           "(SELECT A.D + 10 * B.D AS N FROM BENCH_DIGITS A, BENCH_DIGITS B) Q, "
                           "BENCH_DIGITS S WHERE Q.N < 50"));
        // The keys and indexes that the enterprise build gives the quote's tables.
        const TDocumentKind& kind = BdgPrsKind();
        const QStringList tables{kind.HeaderTable(), kind.LinesTable, kind.StatesTable(), kind.FilesTable};
        for (const QList<TTableKey>* keys :
             {&TDB_Invoicing_Constraints::UniqueConstraints(), &TDB_Invoicing_Constraints::PrimaryKeys(),
              &TDB_Invoicing_Constraints::Indexes()})
            for (const TTableKey& key : *keys)
                if (tables.contains(key.Table))
                    Db.Exec(AddKeyStatement(key.Table, key.Key, TSqlDialect::Firebird));
        SynchronizePurchasesSearchTexts(Db.DB());
        System = std::make_unique<TestDatabase>(QStringLiteral("CORVELAN"));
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
    QuotesDatabase Db;
    std::unique_ptr<TestDatabase> System;
    std::unique_ptr<TSetup> Setup;
    TControllersManager Manager;
};

TFilledDatabase& Filled() {
    static TFilledDatabase database;
    return database;
}

TBudgetsPrsController& Open() {
    TFilledDatabase& database = Filled();
    const int index = database.Manager.Instantiate(
        TControllerClass::Named(QStringLiteral("TBudgetsPrsController")), *database.Setup, true);
    auto& screen = static_cast<TBudgetsPrsController&>(database.Manager.Controllers(index));
    screen.DocumentView()->EditSearch->clear();
    return screen;
}

void Close(TBudgetsPrsController& AScreen) {
    AScreen.DocumentView()->close();
    FlushDeletes();
}

// The refresh button on the plain list: searched and opened at its first quote.
void BM_OpenTheListOf100000PurchaseQuotes(benchmark::State& state) {
    TBudgetsPrsController& screen = Open();
    for (auto _ : state)
        screen.DocumentView()->ImageRefresh->click();
    state.counters["rows shown"] = screen.ListRows()->rowCount();
    Close(screen);
}
BENCHMARK(BM_OpenTheListOf100000PurchaseQuotes)->Unit(benchmark::kMillisecond);

// One cursor move: the next quote (50 lines, 10 states) becomes the shown one.
void BM_CursorMoveOn50LinePurchaseQuotes(benchmark::State& state) {
    TBudgetsPrsController& screen = Open();
    screen.DocumentView()->ImageRefresh->click();
    bool forward = true;
    for (auto _ : state) {
        (forward ? screen.DocumentView()->BtnNext : screen.DocumentView()->BtnPrior)->click();
        forward = !forward;
    }
    state.counters["lines"] = static_cast<double>(screen.ShowDocument()->LineCount());
    Close(screen);
}
BENCHMARK(BM_CursorMoveOn50LinePurchaseQuotes)->Unit(benchmark::kMillisecond);

// A keystroke in the quantity of a line open in the line window of a new quote of 200
// lines: the line and the quote recalculated.
void BM_KeystrokeInAQuantityOn200LineQuote(benchmark::State& state) {
    TBudgetsPrsController& screen = Open();
    TDocumentView* view = screen.DocumentView();
    view->BtnGoEdition->click();
    view->BtnNew->click();
    screen.EditCD_SUPPLIER_H->setText(QStringLiteral("P1"));
    screen.OnValidate_CD_SUPPLIER();
    for (int n = 0; n < 200; ++n) {
        TCustomOrm& line = screen.LinesEditing()->NewLine();
        line.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("I1"));
        line.Field(QStringLiteral("DESCRIPTION")).SetAsString(QStringLiteral("Line %1").arg(n));
        line.Field(QStringLiteral("QTY_QUANTITY")).SetAsString(QString::number(1 + n % 4));
        line.Field(QStringLiteral("PRI_UNIT")).SetAsString(QStringLiteral("10"));
        screen.LinesEditing()->Accept();
    }
    screen.LinesChanged();
    view->TreeViewLines->Row(100).BtnModifyLine->click();
    TLinBdgPrsController* lines = screen.LineWindow();
    if (!lines || !lines->IsOpen()) {
        state.SkipWithError("the line window did not open");
        view->BtnCancel->click();
        Close(screen);
        return;
    }
    QLineEdit* quantity = lines->View()->EditQTY_QUANTITY;
    quantity->setFocus();
    quantity->selectAll();
    int digit = 1;
    for (auto _ : state) {
        QTest::keyClick(quantity, static_cast<Qt::Key>(Qt::Key_0 + digit));
        digit = digit % 9 + 1;
    }
    state.counters["lines"] = static_cast<double>(screen.EditDocument()->LineCount());
    lines->CloseIt();
    view->BtnCancel->click();
    Close(screen);
}
BENCHMARK(BM_KeystrokeInAQuantityOn200LineQuote)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareTestEnvironment();
    TFormCustomView::SetAnimationTimeScale(0);
    RegisterPurchasesControllers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
