// The receivables: 100,000 pure plans (dates and amounts), the 12 receivables of one
// invoice written in one transaction, and a three-word search with a four-field filter
// over 20,000 receivables.
#include "ControllerEventsCreator.h"
#include "Corvelan.ListQueries.h"
#include "Corvelan.Query.h"
#include "FinanceSearchTexts.h"
#include "ModelEventsCollection.h"
#include "ModelToolsSearchs.h"
#include "ORMPaymentForm.h"
#include "ReceivablesTestData.h"
#include "TestTemplates.h"

#include <benchmark/benchmark.h>

namespace {

void PurePlans100000(benchmark::State& state) {
    const TDisplayFormats formats;
    TPaymentFormOrm form(formats);
    form.New();
    form.FCD_PAYMENT_FORM->SetAsString("P3");
    form.FDS_PAYMENT_FORM->SetAsString("Three");
    form.FPROMPT_PAYMENT->SetAsString("N");
    form.FREMITTANCES->SetAsString("N");
    form.FQTY_PAYMENTS->SetAsInteger(3);
    form.FFIRST_PAYMENT->SetAsInteger(30);
    form.FRATE_OF_PAYMENT->SetAsInteger(30);
    form.FPRC_DOWN_PAYMENT->SetAsFixed(TFixed::FromInteger(10));
    form.FPRC_FINANCING->SetAsFixed(TFixed::FromInteger(2));
    form.Post();
    TCustomerPayConditions conditions;
    conditions.PayDay1 = 5;
    conditions.PayDay2 = 20;
    conditions.MonthWithoutPayment1 = 8;
    const QDate first(2025, 1, 1);
    qint64 cents = 0;
    for (auto _ : state) {
        for (int i = 0; i < 100000; ++i) {
            TEventPlan plan = TEventsCreatorController::GetDueDates(first.addDays(i % 365), form);
            TEventsCreatorController::DisplaceDates(plan, conditions);
            TEventsCreatorController::AssignImports(plan, form, TFixed::FromRaw(1000000 + i * 137));
            cents += plan.last().Import.Raw();
        }
    }
    benchmark::DoNotOptimize(cents);
}
BENCHMARK(PurePlans100000)->Unit(benchmark::kMillisecond);

struct TReceivables {
    EnterpriseCopy Db;
    std::unique_ptr<TSetup> Setup = NewReceivablesSetup(Db);
};

void TwelveReceivablesOfOneInvoice(benchmark::State& state) {
    TReceivables data;
    AddTestCustomer(data.Db, "C1", "Customer one", "5", "NULL");
    AddTestPaymentForm(data.Db, "P12", "12", "30", "30", "NULL");
    AddTestInvoiceSeries(data.Db);
    TEventsCreatorController planner(*data.Setup);
    int invoice = 0;
    qsizetype made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString id = QStringLiteral("I%1").arg(++invoice);
        AddTestInvoice(data.Db, id, "C1", "P12", "1234.56");
        state.ResumeTiming();
        made = planner.InvoiceSlsToEventCollection(id).size();
    }
    state.counters["receivables"] = static_cast<double>(made);
}
BENCHMARK(TwelveReceivablesOfOneInvoice)->Unit(benchmark::kMillisecond);

void SearchOf20000WithAFilter(benchmark::State& state) {
    TReceivables data;
    data.Db.Exec("CREATE TABLE BENCH_DIGITS (D INTEGER)");
    for (int d = 0; d < 10; ++d)
        data.Db.Exec(QStringLiteral("INSERT INTO BENCH_DIGITS VALUES (%1)").arg(d));
    data.Db.Exec(
        "INSERT INTO EVENTS_COLLECTION (ID_EVT_COL, CD_SERIES, NM_EVT_COL, DTE_EVT_COL, DTE_DUE, "
        "CD_DOC_STATE, "
        "CD_CUSTOMER, DS_CUSTOMER, CITY, IBAN, IMP_EVENT) "
        "SELECT LPAD(N, 32, '0'), IIF(MOD(N, 2) = 0, 'ES1', 'ES2'), N + 1, DATE '2025-01-01' + MOD(N, 300), "
        "DATE '2025-02-01' + MOD(N, 300), 'IN_COURSE', 'C' || MOD(N, 50), "
        "IIF(MOD(N, 7) = 0, 'Maderas del Norte ', 'Muebles Sur ') || N, IIF(MOD(N, 3) = 0, 'Burgos', "
        "'Soria'), "
        "'ES' || MOD(N, 20), 10 + MOD(N, 90) FROM (SELECT A.D + 10 * B.D + 100 * C.D + 1000 * E.D + "
        "10000 * F.D AS N FROM BENCH_DIGITS A, BENCH_DIGITS B, BENCH_DIGITS C, BENCH_DIGITS E, BENCH_DIGITS "
        "F) Q "
        "WHERE N < 20000");
    // The default search and the kept search texts, as start-up makes them.
    RegisterEventsCollectionListQuery();
    CheckSearchDefinitionsAtStartUp(data.Db.DB(), data.Setup->DisplayFormats());
    SynchronizeFinanceSearchTexts(data.Db.DB());

    TEventsColModel model(*data.Setup->DBController(), data.Setup->DisplayFormats(), true);
    auto filter = std::make_unique<TFilterDocsSlsOrm>(data.Setup->DisplayFormats());
    filter->Edit();
    filter->FCD_SERIES->SetAsString("ES1");
    filter->FCD_DOC_STATE->SetAsString("IN_COURSE");
    filter->FCD_CUSTOMER->SetAsString("C14");
    filter->FCD_HIS_BANK->SetAsString("ES14");
    filter->Post();
    model.SetFilter(std::move(filter));
    qint64 rows = 0;
    for (auto _ : state) {
        model.ExecuteSearch("maderas norte burgos");
        rows = 0;
        for (TQuery& list = model.List(); !list.Eof(); list.Next())
            ++rows;
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(SearchOf20000WithAFilter)->Unit(benchmark::kMillisecond);

} // namespace
