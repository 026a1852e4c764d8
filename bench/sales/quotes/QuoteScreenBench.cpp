// The quote screen (or, built with BENCH_ORDERS, BENCH_INVOICES or BENCH_NOTES, the order,
// the invoice or the delivery-note screen) over 100,000 documents: opening the list, a search
// of three words beside the plain list (also over 10,000 and 1,000,000 documents), moving the
// cursor through documents of 50 lines and 10 states, and accepting a new one of 20 or 200
// lines over 10,000 or 100,000 documents, from the key to the saved document shown. The
// delivery notes also open with a filter of three criteria restored from the saved layout,
// and apply their filter panel; the orders accept an order of 200 lines typed in the line
// window. Every database writes with forced writes on.
#include "BenchDigits.h"
#include "BenchDocumentScreen.h"
#include "BenchEnvironment.h"
#include "ControllerBudgetsSls.h"
#include "ControllerDeliveryNSls.h"
#include "ControllerInvoicesSls.h"
#include "ControllerLinBdgSls.h"
#include "ControllerOrdersSls.h"
#include "ControllerPricedLines.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomViewLayout.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.Setup.h"
#include "DB_Invoicing_Create_Constraints.h"
#include "DB_TableEmitter.h"
#include "InvoicedNoteMarks.h"
#include "QuotesDatabase.h"
#include "ViewDocumentLines.h"
#include "ViewFilterDocsSls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>

namespace {

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The kind is made on first use, once the schema's tables are known.
#ifdef BENCH_ORDERS
const TDocumentKind& Kind() {
    return OrdSlsKind();
}
const QString ScreenClass = QStringLiteral("TOrdersSlsController");
#elif defined(BENCH_NOTES)
const TDocumentKind& Kind() {
    return DlnSlsKind();
}
const QString ScreenClass = QStringLiteral("TDeliveryNSlsController");
#elif defined(BENCH_INVOICES)
const TDocumentKind& Kind() {
    return InvSlsKind();
}
const QString ScreenClass = QStringLiteral("TInvoicesSlsController");
#else
const TDocumentKind& Kind() {
    return BdgSlsKind();
}
const QString ScreenClass = QStringLiteral("TBudgetsSlsController");
#endif

// The statement with the kind's tables and columns in place of the quote's.
QString OfKind(const QString& ASql) {
    QString sql = ASql;
    return sql.replace(QStringLiteral("BUDGETS_SLS"), Kind().HeaderTable())
        .replace(QStringLiteral("BDG_SLS"), Kind().Code());
}

constexpr int HundredThousand = 100000;

struct TFilledDatabase {
    // ADocuments: 10,000, 100,000 or 1,000,000, numbers from the cross join of four to six tables
    // of digits.
    explicit TFilledDatabase(int ADocuments) {
        CreateBenchDigits(Db);
        Db.Exec(OfKind(
            QStringLiteral(
                "INSERT INTO BUDGETS_SLS (ID_BDG_SLS, CD_SERIES, NM_BDG_SLS, DTE_BDG_SLS, "
                "CD_DOC_STATE, CD_CUSTOMER, DS_CUSTOMER, ID_FISCAL, PHONE_1, EMAIL, ACCOUNT_BLOCKED, "
                "SURCHARGE, IS_EXPORT, PRICE_TYPE, WITHHOLDING_PAYED, VAT_REGIME, IMP_NET, IMP_TOTAL) "
                "SELECT LPAD(N, 32, '0'), 'A', N + 1, DATEADD(MOD(N, 900) DAY TO DATE '2024-01-01'), "
                "'IN_COURSE', 'C' || MOD(N, 500), 'Customer ' || MOD(N, 500) || ' of the ' || "
                "IIF(MOD(N, 3) = 0, 'north', 'south') || ' zone', 'B' || N, '600' || N, 'c' || N || "
                "'@example.com', 'N', 'N', 'N', 'N', 'N', 'N', MOD(N, 1000), MOD(N, 1000) * 1.21 FROM ") +
            BenchNumbers(int(std::lround(std::log10(ADocuments)))) + QStringLiteral(" ROWS_MADE")));
        // The first 50 quotes of the list carry 50 lines and 10 states each.
        Db.Exec(OfKind(
            QStringLiteral(
                "INSERT INTO LIN_BDG_SLS (ID_BDG_SLS, LN_BDG_SLS, CD_ITEM, DESCRIPTION, "
                "QTY_QUANTITY, PRI_UNIT, IMP_NET, APPLY_SURCHARGE) SELECT LPAD(Q.N, 32, '0'), L.N + 1, "
                "'I1', 'Line ' || L.N, 1 + MOD(L.N, 4), 10, 10, 'N' FROM ") +
            QStringLiteral("(SELECT A.D + 10 * B.D AS N FROM BENCH_DIGITS A, BENCH_DIGITS B) Q, "
                           "(SELECT A.D + 10 * B.D AS N FROM BENCH_DIGITS A, BENCH_DIGITS B) L "
                           "WHERE Q.N < 50 AND L.N < 50")));
        Db.Exec(OfKind(QStringLiteral(
            "INSERT INTO BDG_SLS_STATES (ID_BDG_SLS, DTT_CHANGE, CD_DOC_STATE, CD_USER) "
            "SELECT LPAD(Q.N, 32, '0'), DATEADD(S.D HOUR TO TIMESTAMP '2024-01-01 08:00'), "
            "IIF(MOD(S.D, 2) = 0, 'IN_COURSE', 'READY'), 'ADMIN' FROM "
            "(SELECT A.D + 10 * B.D AS N FROM BENCH_DIGITS A, BENCH_DIGITS B) Q, BENCH_DIGITS S "
            "WHERE Q.N < 50")));
        // The keys and indexes that the enterprise build gives the quote's tables, and
        // stand-ins for the indexes of the foreign keys that the screen's reads use.
        const QStringList tables{Kind().HeaderTable(), Kind().LinesTable, Kind().StatesTable(),
                                 Kind().FilesTable};
        for (const QList<TTableKey>* keys :
             {&TDB_Invoicing_Constraints::UniqueConstraints(), &TDB_Invoicing_Constraints::PrimaryKeys(),
              &TDB_Invoicing_Constraints::Indexes()})
            for (const TTableKey& key : *keys)
                if (tables.contains(key.Table))
                    Db.Exec(AddKeyStatement(key.Table, key.Key, TSqlDialect::Firebird));
        for (const char* index : {"CREATE INDEX IDX_BENCH_BDG_SLS_SERIES ON BUDGETS_SLS (CD_SERIES)",
                                  "CREATE INDEX IDX_BENCH_BDG_SLS_STATE ON BUDGETS_SLS (CD_DOC_STATE)",
                                  "CREATE INDEX IDX_BENCH_FILES_BDG_SLS ON FILES_BDG_SLS (ID_BDG_SLS)"})
            Db.Exec(OfKind(QLatin1String(index)));
#if defined(BENCH_ORDERS) || defined(BENCH_NOTES)
        Db.Exec(
            OfKind(QStringLiteral("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE) VALUES "
                                  "('BDG_SLS', 'Sales documents', 'IN_COURSE')")));
        Db.Exec(
            OfKind(QStringLiteral("INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) SELECT "
                                  "'BDG_SLS', CD_DOC_STATE, NM_STEP FROM WORKFLOWS WHERE CD_DOC_TYPE = ")) +
            QStringLiteral("'BDG_SLS'"));
#endif
#ifdef BENCH_NOTES
        // The template's series serve the other kinds; a new note takes this one.
        Db.Exec(
            QStringLiteral("INSERT INTO SERIES (CD_SERIES, DS_SERIES, DOCUMENT, ACTIVE, PRIORITY, IS_MANUAL) "
                           "VALUES ('D1', 'Delivery notes', 'DLN_SLS', 'Y', 1, 'N')"));
#endif
#ifdef BENCH_INVOICES
        Db.Exec(QStringLiteral("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE) VALUES "
                               "('INV_SLS', 'Sales invoices', 'IN_COURSE')"));
        Db.Exec(QStringLiteral("INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) SELECT 'INV_SLS', "
                               "CD_DOC_STATE, NM_STEP FROM WORKFLOWS WHERE CD_DOC_TYPE = 'BDG_SLS'"));
#endif
        // The search texts kept for the list and the delivery notes' marks of invoice lines,
        // as start-up makes them.
        SynchronizeSalesSearchTexts(Db.DB());
        KeepInvoicedNoteMarks(Db.DB());
        Lines = Db.Count(QStringLiteral("SELECT COUNT(*) FROM ") + Kind().LinesTable);
        // Filled without waiting for the disk; measured as a workshop's database writes.
        WriteThroughToTheDisk(Db.DB());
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
    qint64 Lines = 0;
    std::unique_ptr<TestDatabase> System;
    std::unique_ptr<TSetup> Setup;
    TControllersManager Manager;
};

// By number of documents; emptied before the application ends, since their screens need it.
std::map<int, std::unique_ptr<TFilledDatabase>>& Databases() {
    static std::map<int, std::unique_ptr<TFilledDatabase>> databases;
    return databases;
}

TFilledDatabase& Filled(int ADocuments = HundredThousand) {
    std::unique_ptr<TFilledDatabase>& database = Databases()[ADocuments];
    if (!database) database = std::make_unique<TFilledDatabase>(ADocuments);
    return *database;
}

TSalesDocumentsController& Open(int ADocuments = HundredThousand) {
    TFilledDatabase& database = Filled(ADocuments);
    const int index =
        database.Manager.Instantiate(TControllerClass::Named(ScreenClass), *database.Setup, true);
    return static_cast<TSalesDocumentsController&>(database.Manager.Controllers(index));
}

void Close(TSalesDocumentsController& AScreen) {
    AScreen.DocumentView()->close();
    FlushDeletes();
}

// The list searched again (the refresh button) with the text given.
void SearchTheList(benchmark::State& state, const QString& AText) {
    TSalesDocumentsController& screen = Open();
    RefreshTheDocumentList(state, screen, AText, false);
    state.counters["rows shown"] = screen.ListRows()->rowCount();
    Close(screen);
}

void BM_OpenTheListOf100000Quotes(benchmark::State& state) {
    SearchTheList(state, QString());
}
BENCHMARK(BM_OpenTheListOf100000Quotes)->Unit(benchmark::kMillisecond);

// The model's list alone, opened at its first row.
void BM_TheModelOpensTheListOf100000Quotes(benchmark::State& state) {
    TSalesDocumentsController& screen = Open();
    for (auto _ : state)
        screen.PricedModel().ExecuteSearch(QString());
    Close(screen);
}
BENCHMARK(BM_TheModelOpensTheListOf100000Quotes)->Unit(benchmark::kMillisecond);

// The plain list read to its end, as a scan of every row.
void BM_ScanTheWholeListOf100000Quotes(benchmark::State& state) {
    TSalesDocumentsController& screen = Open();
    screen.DocumentView()->EditSearch->clear();
    for (auto _ : state) {
        screen.DocumentView()->ImageRefresh->click();
        screen.ListRows()->FetchAll();
    }
    state.counters["rows"] = screen.ListRows()->rowCount();
    Close(screen);
}
BENCHMARK(BM_ScanTheWholeListOf100000Quotes)->Unit(benchmark::kMillisecond);

// Three words, read to the end of what they find.
void BM_ThreeWordSearchOver100000Quotes(benchmark::State& state) {
    TSalesDocumentsController& screen = Open();
    RefreshTheDocumentList(state, screen, QStringLiteral("customer 17 north"), true);
    state.counters["rows"] = screen.ListRows()->rowCount();
    Close(screen);
}
BENCHMARK(BM_ThreeWordSearchOver100000Quotes)->Unit(benchmark::kMillisecond);

// The same three words as the user sees them: the list's first rows shown.
void BM_ThreeWordSearchShownOver100000Quotes(benchmark::State& state) {
    TSalesDocumentsController& screen = Open();
    RefreshTheDocumentList(state, screen, QStringLiteral("customer 17 north"), false);
    state.counters["rows shown"] = screen.ListRows()->rowCount();
    Close(screen);
}
BENCHMARK(BM_ThreeWordSearchShownOver100000Quotes)->Unit(benchmark::kMillisecond);

// The same three words over 10,000 and 1,000,000 quotes, read to the end or shown: the time
// follows what they find, not the list.
void BM_ThreeWordSearchOverQuotes(benchmark::State& state) {
    TSalesDocumentsController& screen = Open(int(state.range(0)));
    const bool toTheEnd = state.range(1) != 0;
    RefreshTheDocumentList(state, screen, QStringLiteral("customer 17 north"), toTheEnd);
    state.counters[toTheEnd ? "rows" : "rows shown"] = screen.ListRows()->rowCount();
    Close(screen);
}
BENCHMARK(BM_ThreeWordSearchOverQuotes)
    ->ArgsProduct({{10000, 1000000}, {1, 0}})
    ->ArgNames({"documents", "searched"})
    ->Unit(benchmark::kMillisecond);

// One cursor move: the next quote (50 lines, 10 states) becomes the shown one.
void BM_SyncListGridOn50LineQuotes(benchmark::State& state) {
    TSalesDocumentsController& screen = Open();
    MoveTheDocumentCursor(state, screen);
    state.counters["lines"] = static_cast<double>(screen.ShowDocument()->LineCount());
    state.counters["stored lines"] = static_cast<double>(Filled().Lines);
    Close(screen);
}
BENCHMARK(BM_SyncListGridOn50LineQuotes)->Unit(benchmark::kMillisecond);

// The refresh button while the tenth quote is shown: the list searched again and the
// same quote shown once more.
void BM_RefreshStandingOnTheTenthQuote(benchmark::State& state) {
    TSalesDocumentsController& screen = Open();
    ShowThePlainList(screen);
    for (int move = 0; move < 9; ++move)
        screen.DocumentView()->BtnNext->click();
    const QString shown = screen.ShownId();
    for (auto _ : state)
        screen.DocumentView()->ImageRefreshRow->click();
    if (screen.ShownId() != shown) state.SkipWithError("the refresh moved off the shown quote");
    Close(screen);
}
BENCHMARK(BM_RefreshStandingOnTheTenthQuote)->Unit(benchmark::kMillisecond);

// One change of state of the shown quote, as its menu does it: the state with its history
// row, then the quote shown again from the list searched again.
void BM_ChangeStateOfTheShownQuote(benchmark::State& state) {
    TSalesDocumentsController& screen = Open();
    ShowThePlainList(screen);
    bool ready =
        screen.ShowDocument()->Field(QStringLiteral("CD_DOC_STATE")).AsString() == QStringLiteral("READY");
    for (auto _ : state) {
        screen.OnClick_ChangeState(ready ? QStringLiteral("IN_COURSE") : QStringLiteral("READY"));
        ready = !ready;
    }
    state.counters["history rows"] = static_cast<double>(
        Filled().Db.Count(QStringLiteral("SELECT COUNT(*) FROM ") + Kind().StatesTable()));
    Close(screen);
}
BENCHMARK(BM_ChangeStateOfTheShownQuote)->Unit(benchmark::kMillisecond);

// The language switched as the View menu does it, Spanish and English in turn.
void SwitchTheLanguage(benchmark::State& state) {
    TFilledDatabase& database = Filled();
    bool spanish = false;
    for (auto _ : state) {
        spanish = !spanish;
        database.Setup->SetLanguage(spanish ? TLanguageLocation::es_ES : TLanguageLocation::en_GB);
        database.Manager.BroadcastMessage(0, TControllersManager::MsgLanguageChanged);
    }
    database.Setup->SetLanguage(TLanguageLocation::en_GB);
}

// The language switched (as the View menu broadcasts it) while a quote is edited with its
// line window open: both windows take the new texts.
void BM_SwitchTheLanguageWithTheLineWindowOpen(benchmark::State& state) {
    TSalesDocumentsController& screen = Open();
    TDocumentView* view = screen.DocumentView();
    view->BtnGoEdition->click();
    view->BtnNew->click();
    screen.EditCD_CUSTOMER_H->setText(QStringLiteral("C1"));
    screen.OnValidate_CD_CUSTOMER();
    view->BtnNewLine->click();
    if (!screen.PricedLineWindow() || !screen.PricedLineWindow()->IsOpen()) {
        state.SkipWithError("the line window did not open");
        return;
    }
    SwitchTheLanguage(state);
    screen.PricedLineWindow()->CloseIt();
    view->BtnCancel->click();
    Close(screen);
}
BENCHMARK(BM_SwitchTheLanguageWithTheLineWindowOpen)->Unit(benchmark::kMillisecond);

// The same on the shown quote: the list is read again in the new language.
void BM_SwitchTheLanguageOnTheShownQuote(benchmark::State& state) {
    TSalesDocumentsController& screen = Open();
    ShowThePlainList(screen);
    SwitchTheLanguage(state);
    Close(screen);
}
BENCHMARK(BM_SwitchTheLanguageOnTheShownQuote)->Unit(benchmark::kMillisecond);

// Accept of a new document of 20 or 200 lines typed through the line editing, over the plain
// list of 10,000 or 100,000 documents (whatever search an earlier benchmark left): from F9 to
// the saved document shown in the list and on the edit page (header, lines and number stored
// in one transaction, the list given its row).
void BM_AcceptANewDocument(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(1));
    TSalesDocumentsController& screen = Open(static_cast<int>(state.range(0)));
    TDocumentView* view = screen.DocumentView();
    ShowThePlainList(screen);
    view->BtnGoEdition->click();
    for (auto _ : state) {
        state.PauseTiming();
        view->BtnNew->click();
        screen.EditCD_CUSTOMER_H->setText(QStringLiteral("C1"));
        screen.OnValidate_CD_CUSTOMER();
        for (int n = 0; n < lines; ++n) {
            TCustomOrm& line = screen.LinesEditing()->NewLine();
            line.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("I1"));
            line.Field(QStringLiteral("DESCRIPTION")).SetAsString(QStringLiteral("Line %1").arg(n));
            line.Field(QStringLiteral("QTY_QUANTITY")).SetAsString(QString::number(1 + n % 4));
            line.Field(QStringLiteral("PRI_UNIT")).SetAsString(QStringLiteral("10"));
            screen.LinesEditing()->Accept();
        }
        screen.LinesChanged();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (const QString refusal = AcceptAndShowTheSavedDocument(screen); !refusal.isEmpty()) {
            state.SkipWithError(refusal.toUtf8().constData());
            break;
        }
    }
    state.SetLabel(ForcedWritesLabel(Filled(static_cast<int>(state.range(0))).Db.DB()));
    Close(screen);
}
BENCHMARK(BM_AcceptANewDocument)
    ->ArgsProduct({{10000, HundredThousand}, {20, 200}})
    ->ArgNames({"documents", "lines"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

#ifdef BENCH_ORDERS
// Characters typed into the editor, as the keyboard sends them.
void TypeText(QWidget* ATarget, const QString& AText) {
    ATarget->setFocus();
    for (const QChar character : AText) {
        QWidget* target = ATarget;
        const int key = character.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(character));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(character));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
}

// One line as a user types it in the line window: Insert on the lines, the item's code and
// Enter, the quantity, F9 on the line. (The items screen, the picker, needs tables this
// database lacks.) The reason when it went otherwise, else empty.
QString TypeALine(TSalesDocumentsController& AScreen, int ALine) {
    TDocumentView* view = AScreen.DocumentView();
    view->BtnNewLine->click();
    TPricedLinesController* lines = AScreen.PricedLineWindow();
    if (!lines || !lines->IsOpen()) return QStringLiteral("the line window did not open");
    TDocumentLinesView* form = lines->View();
    TypeText(form->EditCD_ITEM, ALine % 2 == 0 ? QStringLiteral("I1") : QStringLiteral("I2"));
    PressKey(*form->EditCD_ITEM, Qt::Key_Return);
    form->EditQTY_QUANTITY->selectAll();
    TypeText(form->EditQTY_QUANTITY, QString::number(1 + ALine % 4));
    PressKey(*form->EditQTY_QUANTITY, Qt::Key_F9);
    if (AScreen.EditDocument()->LineCount() != ALine + 1)
        return QStringLiteral("the line was not accepted: ") + form->StatusText();
    return {};
}

// The acceptance case: over 100,000 orders, an order of 200 lines typed in the line window,
// from F9 to the saved order shown.
void BM_AcceptAn200LineOrderTypedByKeys(benchmark::State& state) {
    TSalesDocumentsController& screen = Open();
    TDocumentView* view = screen.DocumentView();
    ShowThePlainList(screen);
    view->BtnGoEdition->click();
    for (auto _ : state) {
        state.PauseTiming();
        PressKey(*view, Qt::Key_F4);
        TypeText(screen.EditCD_CUSTOMER_H, QStringLiteral("C1"));
        PressKey(*screen.EditCD_CUSTOMER_H, Qt::Key_Return);
        for (int n = 0; n < 200; ++n)
            if (const QString refusal = TypeALine(screen, n); !refusal.isEmpty()) {
                state.SkipWithError(refusal.toUtf8().constData());
                return;
            }
        view->activateWindow();
        view->TreeViewLines->setFocus();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        if (const QString refusal = AcceptAndShowTheSavedDocument(screen); !refusal.isEmpty()) {
            state.SkipWithError(refusal.toUtf8().constData());
            break;
        }
    }
    state.counters["lines"] = static_cast<double>(screen.ShowDocument()->LineCount());
    state.SetLabel(ForcedWritesLabel(Filled().Db.DB()));
    Close(screen);
}
BENCHMARK(BM_AcceptAn200LineOrderTypedByKeys)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

#ifdef BENCH_NOTES
// The layout a user left: customer C17, in course, from number 50,000.
void SaveAFilteredLayout() {
    TModuleMng layouts(*Filled().Setup);
    layouts.SetAppModule(TAppModule::amDeliveryNSls);
    layouts.SetAppGroup(TAppGroup::agInvoicing);
    layouts.SetOnSaveViewLayout([](TCustomViewLayout& ALayout) {
        ALayout.Width = 1000;
        ALayout.Height = 700;
        ALayout.FilterCD_CUSTOMER = QStringLiteral("C17");
        ALayout.FilterCD_DOC_STATE = QStringLiteral("IN_COURSE");
        ALayout.FilterNM_DOC_SINCE = 50000;
    });
    layouts.SaveCurrentViewLayout();
}

// The screen closed with its filter cleared, so the layout saved holds none.
void CloseUnfiltered(TSalesDocumentsController& AScreen) {
    AScreen.OnClick_BtnClearFilter();
    Close(AScreen);
}

// Opening until the first list is shown, with the saved filter and order applied.
void BM_OpenWithARestoredThreeCriterionFilter(benchmark::State& state) {
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SaveAFilteredLayout();
        state.ResumeTiming();
        TSalesDocumentsController& screen = Open();
        state.PauseTiming();
        rows = screen.ListRows()->rowCount();
        CloseUnfiltered(screen);
        state.ResumeTiming();
    }
    state.counters["rows shown"] = rows;
}
BENCHMARK(BM_OpenWithARestoredThreeCriterionFilter)->Unit(benchmark::kMillisecond)->Iterations(10);

// The filter panel applied (as on closing it): the filter to the model and the list searched.
void BM_ApplyTheFilterPanel(benchmark::State& state) {
    TSalesDocumentsController& screen = Open();
    SetThreeDocumentCriteria(screen, QStringLiteral("C17"));
    ApplyTheDocumentFilter(state, screen, false);
    CloseUnfiltered(screen);
}
BENCHMARK(BM_ApplyTheFilterPanel)->Unit(benchmark::kMillisecond);

// One cursor move in the list the restored filter shows.
void BM_SyncListGridInTheFilteredList(benchmark::State& state) {
    SaveAFilteredLayout();
    TSalesDocumentsController& screen = Open();
    bool forward = true;
    for (auto _ : state) {
        (forward ? screen.DocumentView()->BtnNext : screen.DocumentView()->BtnPrior)->click();
        forward = !forward;
    }
    state.counters["rows shown"] = screen.ListRows()->rowCount();
    CloseUnfiltered(screen);
}
BENCHMARK(BM_SyncListGridInTheFilteredList)->Unit(benchmark::kMillisecond);
#endif

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    TFormCustomView::SetAnimationTimeScale(0);
    RegisterSalesControllers();
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("forced writes", "on for every database, checked as it is filled");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Databases().clear();
    FlushDeletes();
    return 0;
}
