// The manufacturing-order screen over 100,000 orders: opening the list, a search of three
// words, the filter panel with three criteria, and moving the cursor through orders of 50
// lines, 10 states and 2 colours (every order has its colours).
#include "BenchDigits.h"
#include "BenchDocumentScreen.h"
#include "BenchScreenMain.h"
#include "ControllerBudgetsSls.h"
#include "ControllerOrdersMnf.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "ManufacturingListQueries.h"
#include "MastersScreens.h"
#include "ModelOrdersMnfScreen.h"
#include "ModelToolsSearchs.h"
#include "OrderScreens.h"
#include "OrdersMnfDatabase.h"
#include "SearchTexts.h"
#include "ViewCustomDocuments.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

const TDisplayFormats Formats;

// 100,000 numbers from the cross join of five tables of digits (see BenchDocumentDigits).
const QString HundredThousand = BenchNumbers(BenchDocumentDigits());
const QString Hundred = QStringLiteral("(SELECT A.D + 10 * B.D AS N FROM BENCH_DIGITS A, BENCH_DIGITS B)");

struct TFilledDatabase {
    TFilledDatabase() {
        // The items' database keeps the items' list queries only: the orders' again, for its
        // default search.
        RegisterManufacturingListQueries();
        TToolsSearchsModel(Db.DB(), Formats, true).CheckEmptySearchInformation();
        // The user the screen keeps its layout for.
        Db.Add("USERS", {{"CD_USER", "ADMIN"}});
        Db.Exec("UPDATE CUSTOMERS SET CD_SCHEMA = 'DEF'");
        Db.Add("DOC_STATES", {{"CD_DOC_STATE", "READY"}, {"DS_DOC_STATE", "Ready"}});
        Db.Add("WORKFLOWS", {{"CD_DOC_TYPE", "ORD_MNF"}, {"CD_DOC_STATE", "IN_COURSE"}, {"NM_STEP", 1}});
        Db.Add("WORKFLOWS", {{"CD_DOC_TYPE", "ORD_MNF"}, {"CD_DOC_STATE", "READY"}, {"NM_STEP", 2}});
        CreateBenchDigits(Db);
        // 500 customers, K0 .. K499.
        for (int customer = 0; customer < 500; ++customer)
            Db.Add("CUSTOMERS", {{"CD_CUSTOMER", QStringLiteral("K%1").arg(customer)},
                                 {"DS_CUSTOMER", QStringLiteral("Customer %1").arg(customer)},
                                 {"CD_SCHEMA", "DEF"}});
        Db.Exec(
            QStringLiteral(
                "INSERT INTO ORDERS_MNF (ID_ORD_MNF, CD_SERIES, NM_ORD_MNF, DTE_ORD_MNF, "
                "CD_DOC_STATE, CD_CUSTOMER, DS_CUSTOMER, ID_FISCAL, PHONE_1, EMAIL, ACCOUNT_BLOCKED, "
                "SURCHARGE, IS_EXPORT, IS_CLAIM, IS_URGENT, PRICE_TYPE, WITHHOLDING_PAYED, VAT_REGIME, "
                "IMP_NET, IMP_TOTAL) "
                "SELECT LPAD(N, 32, '0'), 'OM', N + 1, DATEADD(MOD(N, 900) DAY TO DATE '2024-01-01'), "
                "IIF(MOD(N, 4) < 2, 'IN_COURSE', 'READY'), 'K' || MOD(N, 500), 'Customer ' || MOD(N, 500) || "
                "' of the ' || "
                "IIF(MOD(N, 3) = 0, 'north', 'south') || ' zone', 'B' || N, '600' || N, 'c' || N || "
                "'@example.com', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', MOD(N, 1000), MOD(N, 1000) * 1.21 "
                "FROM ") +
            HundredThousand + QStringLiteral(" ROWS_MADE"));
        // Every order has two colours.
        Db.Exec(QStringLiteral("INSERT INTO ORD_MNF_COLORS (ID_ORD_MNF, NM_COLOR, CD_COLOR) "
                               "SELECT LPAD(N, 32, '0'), C.D + 1, IIF(C.D = 0, 'WHT', 'BLK') FROM ") +
                HundredThousand + QStringLiteral(" ROWS_MADE, BENCH_DIGITS C WHERE C.D < 2"));
        // The first 50 orders of the list carry 50 lines and 10 states each.
        Db.Exec(QStringLiteral("INSERT INTO LIN_ORD_MNF (ID_ORD_MNF, LN_ORD_MNF, CD_ITEM, DESCRIPTION, "
                               "QTY_QUANTITY, PRI_UNIT, IMP_NET, WHICH_DRAW, APPLY_SURCHARGE, OK, ANNULLED, "
                               "CD_COLOR) SELECT LPAD(Q.N, 32, '0'), L.N + 1, 'TOP', 'Line ' || L.N, "
                               "1 + MOD(L.N, 4), 10, 10, '1', 'N', 'N', 'N', 'WHT' FROM ") +
                Hundred + QStringLiteral(" Q, ") + Hundred +
                QStringLiteral(" L WHERE Q.N < 50 AND L.N < 50"));
        Db.Exec(
            QStringLiteral("INSERT INTO ORD_MNF_STATES (ID_ORD_MNF, DTT_CHANGE, CD_DOC_STATE, CD_USER) "
                           "SELECT LPAD(Q.N, 32, '0'), DATEADD(S.D HOUR TO TIMESTAMP '2024-01-01 08:00'), "
                           "IIF(MOD(S.D, 2) = 0, 'IN_COURSE', 'READY'), 'U1' FROM ") +
            Hundred + QStringLiteral(" Q, BENCH_DIGITS S WHERE Q.N < 50"));
        // The search texts kept for the list, as start-up makes them.
        SynchronizeSearchTexts(Db.DB(), {OrdersMnfSearchTextSource()});
        System = CreateSystemDatabase();
        Setup = AdminSetup(*System, Db.OpenController());
        Setup->SetLanguage(TLanguageLocation::en_GB);
    }
    OrdersMnfDatabase Db;
    std::unique_ptr<TestDatabase> System;
    std::unique_ptr<TSetup> Setup;
    TControllersManager Manager;
};

TFilledDatabase& Filled() {
    static TFilledDatabase database;
    return database;
}

TOrdersMnfController& Open() {
    TFilledDatabase& database = Filled();
    return static_cast<TOrdersMnfController&>(
        OpenScreen(database.Manager, *database.Setup, QStringLiteral("TOrdersMnfController")));
}

void Close(TOrdersMnfController& AScreen) {
    AScreen.OnClick_BtnClearFilter();
    AScreen.DocumentView()->close();
    FlushDeletes();
}

// Opening the screen until its first list and order are shown.
void BM_OpenTheScreenOn100000Orders(benchmark::State& state) {
    Filled();
    int rows = 0;
    for (auto _ : state) {
        TOrdersMnfController& screen = Open();
        state.PauseTiming();
        rows = screen.ListRows()->rowCount();
        Close(screen);
        state.ResumeTiming();
    }
    state.counters["rows shown"] = rows;
}
BENCHMARK(BM_OpenTheScreenOn100000Orders)->Unit(benchmark::kMillisecond)->Iterations(10);

void SearchTheList(benchmark::State& state, const QString& AText, bool AToTheEnd) {
    TOrdersMnfController& screen = Open();
    RefreshTheDocumentList(state, screen, AText, AToTheEnd);
    state.counters["rows shown"] = screen.ListRows()->rowCount();
    Close(screen);
}

void BM_OpenTheListOf100000Orders(benchmark::State& state) {
    SearchTheList(state, QString(), false);
}
BENCHMARK(BM_OpenTheListOf100000Orders)->Unit(benchmark::kMillisecond);

// Three words, read to the end of what they find.
void BM_ThreeWordSearchOver100000Orders(benchmark::State& state) {
    SearchTheList(state, QStringLiteral("customer 17 north"), true);
}
BENCHMARK(BM_ThreeWordSearchOver100000Orders)->Unit(benchmark::kMillisecond);

// The same three words as the user sees them: the list's first rows shown.
void BM_ThreeWordSearchShownOver100000Orders(benchmark::State& state) {
    SearchTheList(state, QStringLiteral("customer 17 north"), false);
}
BENCHMARK(BM_ThreeWordSearchShownOver100000Orders)->Unit(benchmark::kMillisecond);

// The filter panel applied (as on closing it) with customer K17, in course and from number
// 50,000: the filter to the model, the list searched and its first order shown; then the
// same with the list read to its end.
void ApplyAThreeCriterionFilter(benchmark::State& state, bool AToTheEnd) {
    TOrdersMnfController& screen = Open();
    SetThreeDocumentCriteria(screen, QStringLiteral("K17"));
    ApplyTheDocumentFilter(state, screen, AToTheEnd);
    Close(screen);
}

void BM_ApplyAThreeCriterionFilter(benchmark::State& state) {
    ApplyAThreeCriterionFilter(state, false);
}
BENCHMARK(BM_ApplyAThreeCriterionFilter)->Unit(benchmark::kMillisecond);

void BM_ThreeCriterionFilterReadToTheEnd(benchmark::State& state) {
    ApplyAThreeCriterionFilter(state, true);
}
BENCHMARK(BM_ThreeCriterionFilterReadToTheEnd)->Unit(benchmark::kMillisecond);

// One cursor move: the next order (50 lines, 10 states, 2 colours) becomes the shown one.
void BM_MoveTheCursorOn50LineOrders(benchmark::State& state) {
    TOrdersMnfController& screen = Open();
    MoveTheDocumentCursor(state, screen);
    state.counters["lines"] = static_cast<double>(screen.ShowDocument()->LineCount());
    state.counters["colours"] = screen.TreeViewColors->topLevelItemCount();
    Close(screen);
}
BENCHMARK(BM_MoveTheCursorOn50LineOrders)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunScreenBenchmarks(argc, argv, [] { RegisterOrderScreens(); });
}
