// The purchase orders, delivery notes and invoices on the priced-document model: the
// insert of a new order of 500 lines, the load of a delivery note of 1,000 lines, and the
// opening of the list over 100,000 invoices.
#include "BenchDigits.h"
#include "ControllerSeries.h"
#include "DB_Invoicing_Create_Constraints.h"
#include "DB_TableEmitter.h"
#include "DocumentsDatabase.h"
#include "ModelDeliveryNPrs.h"
#include "ModelInvoicesPrs.h"
#include "ModelOrdersPrs.h"
#include "PurchaseQuoteTestData.h"
#include "PurchasesListQueries.h"
#include "SalesDocumentTestData.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

const TDisplayFormats Formats;

template <class THeader>
std::unique_ptr<THeader> NewDocument(const TDocumentKind& AKind, int ANumber, int ALines) {
    auto document = std::make_unique<THeader>(Formats);
    FillTestPurchaseHeader(*document, AKind, QStringLiteral("D%1").arg(ANumber), QStringLiteral("P1"),
                           ANumber);
    for (int i = 1; i <= ALines; ++i) {
        TCustomOrm& line =
            AddTestSalesLine(*document, QStringLiteral("Oak board %1").arg(i), QString::number(i % 7 + 1),
                             QStringLiteral("%1.25").arg(i % 90 + 10));
        WriteInEdit(line, [&] { line.Field(AKind.LineNumberColumn).SetAsInteger(-1); });
    }
    CalculateTestDocument(*document, AKind);
    return document;
}

struct TPurchases {
    explicit TPurchases(const QString& ACode) {
        Db.AddNumberKey(ACode);
        CreatePurchaseQuoteTables(Db);
        AddTestWorkflow(Db, ACode);
        Setup = Db.NewSetup();
    }
    DocumentsDatabase Db;
    std::unique_ptr<TSetup> Setup;
};

void InsertOrderOf500Lines(benchmark::State& state) {
    TPurchases purchases(DocumentTypes::OrdPrs);
    TOrdPrsModel model(*purchases.Setup->DBController(), Formats, true);
    int n = 0;
    for (auto _ : state) {
        auto order = NewDocument<TOrderPrsOrm>(OrdPrsKind(), ++n, 500);
        QElapsedTimer timer;
        timer.start();
        model.InsertDocument(*order);
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(InsertOrderOf500Lines)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void LoadDeliveryNoteOf1000Lines(benchmark::State& state) {
    TPurchases purchases(DocumentTypes::DlnPrs);
    TDlnPrsModel model(*purchases.Setup->DBController(), Formats, true);
    auto stored = NewDocument<TDeliveryNPrsOrm>(DlnPrsKind(), 1, 1000);
    model.InsertDocument(*stored);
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
BENCHMARK(LoadDeliveryNoteOf1000Lines)->Unit(benchmark::kMillisecond);

// 100,000 invoices of 200 suppliers with the keys and indexes the enterprise build gives
// their table, their list opened with no search text.
struct TFilledInvoices {
    TFilledInvoices() {
        CreateBenchDigits(Db);
        AddTestWorkflow(Db, DocumentTypes::InvPrs);
        Db.Exec(
            QStringLiteral("INSERT INTO INVOICES_PRS (ID_INV_PRS, CD_SERIES, NM_INV_PRS, DTE_INV_PRS, "
                           "CD_DOC_STATE, CD_SUPPLIER, DS_SUPPLIER, SURCHARGE, IS_EXPORT, PRICE_TYPE, "
                           "WITHHOLDING_PAYED) SELECT LPAD(N, 32, '0'), 'P1', N + 1, "
                           "DATEADD(MOD(N, 900) DAY TO DATE '2024-01-01'), 'IN_COURSE', 'P' || MOD(N, 200), "
                           "'Maderas ' || MOD(N, 200), 'N', 'N', 'N', 'N' FROM ") +
            Numbers + QStringLiteral(" ROWS_MADE WHERE N < 100000"));
        for (const QList<TTableKey>* keys :
             {&TDB_Invoicing_Constraints::UniqueConstraints(), &TDB_Invoicing_Constraints::PrimaryKeys(),
              &TDB_Invoicing_Constraints::Indexes()})
            for (const TTableKey& key : *keys)
                if (key.Table == InvPrsKind().HeaderTable())
                    Db.Exec(AddKeyStatement(key.Table, key.Key, TSqlDialect::Firebird));
        Db.DefineDefaultSearch(QStringLiteral("INVOICES_PRS"), QStringLiteral("CAB"),
                               {"DS_SUPPLIER", "HIS_DOCUMENT"}, {"CD_SERIES"});
        SynchronizePurchasesSearchTexts(Db.DB());
    }
    const QString Numbers = BenchNumbers(5);
    DocumentsDatabase Db;
};

void OpenListOf100000Invoices(benchmark::State& state) {
    static TFilledInvoices invoices;
    TInvPrsModel model(invoices.Db.DB(), Formats, true);
    for (auto _ : state) {
        model.ExecuteSearch(QString());
        benchmark::DoNotOptimize(model.List().Eof());
    }
}
BENCHMARK(OpenListOf100000Invoices)->Unit(benchmark::kMillisecond);

} // namespace
