// The series and document-states screens over 10,000 rows: rebuilding the list with the
// refresh button, and a search of five words over the states; the list of 2,000 order
// series; the invoice series screen opened on 500 series; and the reference check of a
// series with 100,000 rows in each document table.
#include "BenchDigits.h"
#include "BenchScreenClose.h"
#include "BenchScreenMain.h"
#include "ControllerDocStates.h"
#include "ControllerSeriesEditor.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "DB_Invoicing_Create_Constraints.h"
#include "DB_TableEmitter.h"
#include "DocumentsControllers.h"
#include "DocumentsDatabase.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

void FlushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// 10,000 numbers from the cross join of four tables of digits.
const QString TenThousand = BenchNumbers(4);

struct TFilledDatabase {
    TFilledDatabase() {
        CreateBenchDigits(Db);
        // Codes of three characters: the series take base-36 digits.
        Db.Exec(QStringLiteral(
                    "INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, PRIORITY, COUNTER, IS_MANUAL, "
                    "ACTIVE) SELECT SUBSTRING('0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ' FROM MOD(N / 1296, "
                    "36) + 1 FOR 1) || SUBSTRING('0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ' FROM MOD(N / 36, "
                    "36) + 1 FOR 1) || SUBSTRING('0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ' FROM MOD(N, 36) + "
                    "1 FOR 1), 'EVT_COL', 'Receivables ' || N || ' of the north zone', MOD(N, 7), N, "
                    "'N', 'Y' FROM ") +
                TenThousand + QStringLiteral(" ROWS_MADE WHERE N > 0"));
        Db.Exec(QStringLiteral(
                    "INSERT INTO DOC_STATES (CD_DOC_STATE, DS_DOC_STATE) SELECT 'ST' || LPAD(N, 5, '0'), "
                    "'State ' || N || ' of north zone' FROM ") +
                TenThousand + QStringLiteral(" ROWS_MADE"));
        // 2,000 order series after them, with their targets.
        Db.Exec(QStringLiteral(
                    "INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, PRIORITY, COUNTER, IS_MANUAL, "
                    "ACTIVE, VAT_REGIME, CD_SERIES_INVOICES) SELECT "
                    "SUBSTRING('0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ' "
                    "FROM MOD((N + 10000) / 1296, 36) + 1 FOR 1) || "
                    "SUBSTRING('0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ' "
                    "FROM MOD((N + 10000) / 36, 36) + 1 FOR 1) || "
                    "SUBSTRING('0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ' "
                    "FROM MOD(N + 10000, 36) + 1 FOR 1), 'ORD_SLS', 'Orders ' || N, MOD(N, 7), N, 'N', 'Y', "
                    "'N', 'F1' FROM ") +
                TenThousand + QStringLiteral(" ROWS_MADE WHERE N < 2000"));
        Setup = Db.NewSetup();
    }
    DocumentsDatabase Db;
    std::unique_ptr<TSetup> Setup;
    TControllersManager Manager;
};

TFilledDatabase& Filled() {
    static TFilledDatabase database;
    return database;
}

TMasterDataController& Open(const QString& AClass) {
    TFilledDatabase& database = Filled();
    const int index = database.Manager.Instantiate(TControllerClass::Named(AClass), *database.Setup, true);
    return static_cast<TMasterDataController&>(database.Manager.Controllers(index));
}

void RebuildTheList(benchmark::State& state, const QString& AClass) {
    TMasterDataController& screen = Open(AClass);
    for (auto _ : state)
        screen.MasterView()->ImageRefresh->click();
    state.counters["rows"] = screen.ListCount();
    screen.MasterView()->close();
    FlushDeletes();
}

void BM_RebuildTheListOf10000Series(benchmark::State& state) {
    RebuildTheList(state, QStringLiteral("TSeriesEvtColController"));
}
BENCHMARK(BM_RebuildTheListOf10000Series)->Unit(benchmark::kMillisecond);

void BM_RebuildTheListOf10000States(benchmark::State& state) {
    RebuildTheList(state, QStringLiteral("TDocStatesController"));
}
BENCHMARK(BM_RebuildTheListOf10000States)->Unit(benchmark::kMillisecond);

void FiveWordSearchOver10000States(benchmark::State& state, const QString& AText) {
    TMasterDataController& screen = Open(QStringLiteral("TDocStatesController"));
    screen.MasterView()->EditSearch->setText(AText);
    for (auto _ : state)
        screen.MasterView()->ImageRefresh->click();
    state.counters["rows"] = screen.ListCount();
    screen.MasterView()->close();
    FlushDeletes();
}

void BM_FiveWordSearchOver10000States(benchmark::State& state) {
    FiveWordSearchOver10000States(state, QStringLiteral("state 77 of north zone"));
}
BENCHMARK(BM_FiveWordSearchOver10000States)->Unit(benchmark::kMillisecond);

// Words that may overlap ("st" in "state") keep their orders as alternatives.
void BM_FiveOverlappingWordsOver10000States(benchmark::State& state) {
    FiveWordSearchOver10000States(state, QStringLiteral("state 77 north zone st"));
}
BENCHMARK(BM_FiveOverlappingWordsOver10000States)->Unit(benchmark::kMillisecond);

// The invoice series screen opened on 500 invoice series (and the three receivable series
// its combo offers), shown and closed again.
void BM_OpenTheInvoiceSeriesScreenWith500Series(benchmark::State& state) {
    DocumentsDatabase db;
    CreateBenchDigits(db);
    db.Exec(
        QStringLiteral(
            "INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, PRIORITY, COUNTER, IS_MANUAL, "
            "ACTIVE, VAT_REGIME, CD_SERIES_EVENTS) SELECT "
            "SUBSTRING('0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ' FROM MOD((N + 12000) / 1296, 36) + 1 FOR 1) || "
            "SUBSTRING('0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ' FROM MOD((N + 12000) / 36, 36) + 1 FOR 1) || "
            "SUBSTRING('0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ' FROM MOD(N + 12000, 36) + 1 FOR 1), 'INV_SLS', "
            "'Invoices ' || N, MOD(N, 7), N, 'N', 'Y', 'N', 'R1' FROM ") +
        TenThousand + QStringLiteral(" ROWS_MADE WHERE N < 500"));
    for (const char* code : {"R1", "R2", "R3"})
        db.Exec(
            QStringLiteral("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE) VALUES "
                           "('%1', 'EVT_COL', 'Receivables %1', 'N', 'Y')")
                .arg(QLatin1String(code)));
    auto setup = db.NewSetup();
    TControllersManager manager;
    int rows = 0;
    for (auto _ : state) {
        const int index = manager.Instantiate(
            TControllerClass::Named(QStringLiteral("TSeriesInvSlsController")), *setup, true);
        auto& screen = static_cast<TMasterDataController&>(manager.Controllers(index));
        rows = screen.ListCount();
        CloseOffTheClock(state, *screen.MasterView());
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_OpenTheInvoiceSeriesScreenWith500Series)->Unit(benchmark::kMillisecond);

void BM_RebuildTheListOf2000OrderSeries(benchmark::State& state) {
    RebuildTheList(state, QStringLiteral("TSeriesOrdSlsController"));
}
BENCHMARK(BM_RebuildTheListOf2000OrderSeries)->Unit(benchmark::kMillisecond);

// Fills a table with ARows rows from the digits, all of the series ASeries: every column
// that takes no null gets a value of its type, unique where it is text or a whole number.
void FillTable(DocumentsDatabase& ADb, const QString& ATable, const QString& ARows, const QString& ASeries) {
    auto query = ADb.DB().GetQuery({QStringLiteral(
        "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$CHARACTER_LENGTH, 0) "
        "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
        "WHERE RF.RDB$RELATION_NAME = :prmT AND (RF.RDB$NULL_FLAG = 1 OR F.RDB$NULL_FLAG = 1)")});
    query->SetParam(QStringLiteral("prmT"), ATable);
    query->Open();
    // Every document names its series.
    QStringList names{QStringLiteral("CD_SERIES")}, values{QStringLiteral("'%1'").arg(ASeries)};
    for (; !query->Eof(); query->Next()) {
        const QString name = query->Value(0).toString();
        if (name == QLatin1String("CD_SERIES")) continue;
        const int type = query->Value(1).toInt();
        const int length = query->Value(2).toInt();
        names << name;
        if (type == 14 || type == 37)
            values << (length >= 7 ? QStringLiteral("'K' || N") : QStringLiteral("'N'"));
        else if (type == 12)
            values << QStringLiteral("DATEADD(MOD(N, 1000) DAY TO DATE '2020-01-01')");
        else if (type == 35)
            values << QStringLiteral("DATEADD(N MINUTE TO TIMESTAMP '2020-01-01 00:00')");
        else
            values << QStringLiteral("N + 1");
    }
    ADb.Exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM ")
                 .arg(ATable, names.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))) +
             ARows + QStringLiteral(" ROWS_MADE"));
}

// Nine document tables of 100,000 rows each, all of series B, with the enterprise's indexes;
// filled once per program (a fill takes minutes), whatever repetitions ask for it.
DocumentsDatabase& HundredThousandDocumentsEachTable() {
    static std::unique_ptr<DocumentsDatabase> filled;
    if (filled) return *filled;
    filled = std::make_unique<DocumentsDatabase>();
    FreeAtBenchEnd([] { filled.reset(); });
    DocumentsDatabase& db = *filled;
    CreateBenchDigits(db);
    const QString hundredThousand = BenchNumbers(5);
    for (const char* table : {"BUDGETS_SLS", "BUDGETS_PRS", "ORDERS_SLS", "ORDERS_MNF", "ORDERS_PRS",
                              "DELIVERYN_SLS", "DELIVERYN_PRS", "INVOICES_SLS", "INVOICES_PRS"})
        FillTable(db, QLatin1String(table), hundredThousand, QStringLiteral("B"));
    // The enterprise database's own indexes of these tables, and the index of its key from
    // each to the series, built once the rows are in (far quicker than row by row).
    const auto ofTheDocuments = [](const TTableKey& AKey) {
        for (const char* prefix : {"BUDGETS_", "ORDERS_", "DELIVERYN_", "INVOICES_"})
            if (AKey.Table.startsWith(QLatin1String(prefix))) return true;
        return false;
    };
    for (const TTableKey& key : TDB_Invoicing_Constraints::Indexes())
        if (ofTheDocuments(key))
            db.DB().ExecuteDirect(AddKeyStatement(key.Table, key.Key, TSqlDialect::Firebird));
    for (const TTableKey& key : TDB_Invoicing_Constraints::ForeignKeys())
        if (ofTheDocuments(key) && key.Key.Columns == QStringList{QStringLiteral("CD_SERIES")})
            db.DB().ExecuteDirect(
                QStringLiteral("CREATE INDEX %1 ON %2 (CD_SERIES)").arg(key.Key.Name, key.Table));
    db.Exec("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE) VALUES ('P9', 'ORD_SLS', "
            "'Unused', 'N', 'Y')");
    return db;
}

// A series no document names: every reference is looked up before Delete may go on.
void BM_ReferenceCheckOver100000DocumentsEachTable(benchmark::State& state) {
    DocumentsDatabase& db = HundredThousandDocumentsEachTable();
    const TDisplayFormats formats;
    TSeriesOrdSlsModel model(db.DB(), formats, true);
    bool referenced = true;
    for (auto _ : state) {
        model.DBIntegrity()->ClearOriginalValues();
        model.DBIntegrity()->AddOriginalValue(QStringLiteral("P9"));
        referenced = model.DBIntegrity()->IsReferenced();
    }
    state.counters["referenced"] = referenced ? 1 : 0;
    state.counters["documents"] = static_cast<double>(db.Count("SELECT COUNT(*) FROM ORDERS_SLS"));
}
BENCHMARK(BM_ReferenceCheckOver100000DocumentsEachTable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunScreenBenchmarks(argc, argv, [] { RegisterDocumentsControllers(); });
}
