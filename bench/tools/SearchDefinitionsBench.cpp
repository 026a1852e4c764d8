// The default search definitions on embedded Firebird with 22 registered list
// queries: the clean-up and regeneration, a start with nothing to write, and the
// search configuration screen opening with its sixteen tabs filled.
#include "BenchEnvironment.h"
#include "ConfigSearchsTabs.h"
#include "ControllerConfigSearchs.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.Setup.h"
#include "EnterpriseTables.h"
#include "ModelToolsSearchs.h"
#include "ProfileFixture.h"
#include "ReportStoreFixture.h"
#include "ToolsControllers.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

const char* const SearchCodes[] = {
    "DISCOUNTS",
    "FAMILIES",
    "ITEMS",
    "TRANSPORTS",
    "CUSTOMERS",
    "SUPPLIERS",
    "AGENTS",
    "WORKERS",
    "BUDGETS_SLS",
    "ORDERS_SLS",
    "ORDERS_MNF",
    "DELIVERYN_SLS",
    "INVOICES_SLS",
    "BUDGETS_PRS",
    "ORDERS_PRS",
    "DELIVERYN_PRS",
    "INVOICES_PRS",
    "EVENTS_COLLECTION",
    "SETTLE_COMMISSIONS",
    "REMITTANCES_SLS",
    "SHIPMENTS",
    "BATCHES",
};

// A list query of 18 select-list columns, 16 of them declared, with a joined name and a sub-select.
TListQuery ListQuery(const QString& ACode) {
    TListQuery query{ACode, {}, {QStringLiteral("SELECT")}, {}};
    for (int column = 1; column <= 14; ++column) {
        const QString name = QStringLiteral("%1_%2")
                                 .arg(column % 3 ? QStringLiteral("DS") : QStringLiteral("IMP"))
                                 .arg(column);
        query.SQL << QStringLiteral("  MAIN.%1,").arg(name);
        query.Fields << TListQueryField{name, column % 3 ? ftWideString : ftFMTBcd};
    }
    query.SQL << QStringLiteral("  MAIN.CD_ITEM, MAIN.CD_CUSTOMER, PAR.DS_CUSTOMER DS_PARENT,")
              << QStringLiteral(
                     "  (SELECT COUNT(*) FROM LINES LIN WHERE LIN.ID_DOC = MAIN.ID_DOC) AS NM_LINES")
              << QStringLiteral("FROM %1 MAIN LEFT JOIN CUSTOMERS PAR ON PAR.CD_CUSTOMER = MAIN.CD_CUSTOMER")
                     .arg(ACode);
    query.Fields << TListQueryField{QStringLiteral("CD_ITEM"), ftWideString}
                 << TListQueryField{QStringLiteral("CD_CUSTOMER"), ftWideString};
    return query;
}

TListQueryRegistry& Registry() {
    static TListQueryRegistry registry = [] {
        TListQueryRegistry filled;
        for (const char* code : SearchCodes)
            filled.Register(ListQuery(QLatin1String(code)));
        return filled;
    }();
    return registry;
}

std::unique_ptr<EnterpriseTables> Database() {
    auto db = std::make_unique<EnterpriseTables>(
        QStringList{QStringLiteral("CONTROL"), QStringLiteral("INTL_TABLES"), QStringLiteral("INTL_FIELDS"),
                    QStringLiteral("USERS"), QStringLiteral("SEARCHS"), QStringLiteral("LAYOUTS")});
    for (const char* user : {"DEFAULT", "ANA"})
        db->Exec(QStringLiteral("INSERT INTO USERS (CD_USER) VALUES (:prmU)"),
                 {{QStringLiteral("prmU"), QLatin1String(user)}});
    return db;
}

void BM_CleanupAndCheckWith22ListQueries(benchmark::State& state) {
    auto db = Database();
    TToolsSearchsModel model(db->DB(), TDisplayFormats(), false, Registry());
    for (auto _ : state)
        model.RegenerateDefaults();
    state.counters["rows"] =
        static_cast<double>(db->Count(QStringLiteral("SELECT COUNT(1) FROM SEARCH_FIELDS")));
}
BENCHMARK(BM_CleanupAndCheckWith22ListQueries)->Unit(benchmark::kMillisecond);

void BM_StartWithNothingToWrite(benchmark::State& state) {
    auto db = Database();
    CheckSearchDefinitionsAtStartUp(db->DB(), TDisplayFormats(), Registry());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            TToolsSearchsModel(db->DB(), TDisplayFormats(), false, Registry()).CheckEmptySearchInformation());
}
BENCHMARK(BM_StartWithNothingToWrite)->Unit(benchmark::kMillisecond);

// Argument 1: the user has no copies yet, so opening copies the sixteen defaults first.
void BM_OpenScreenWithSixteenTabs(benchmark::State& state) {
    auto db = Database();
    ListQueries() = Registry();
    CheckSearchDefinitionsAtStartUp(db->DB(), TDisplayFormats());
    TSetup setup;
    setup.SetLanguage(TLanguageLocation::en_GB);
    setup.SetDBController(db->NewController());
    setup.DBController()->SetUserLogged(QStringLiteral("ANA"));
    setup.SetUserLogged(ReportStoreFixture::User(QStringLiteral("ANA"), QStringLiteral("Ana")));
    TOptionList options;
    for (const TConfigSearchsTab& tab : ConfigSearchsTabs())
        options.push_back(ProfileFixture::Option(tab.Option, "Y", "Y"));
    setup.SetProfileOptions(std::move(options));
    const TControllerClass screen = TControllerClass::Named(QStringLiteral("TConfigSearchsController"));
    for (auto _ : state) {
        state.PauseTiming();
        if (state.range(0)) {
            db->Exec(QStringLiteral("DELETE FROM SEARCH_FIELDS WHERE CD_USER = 'ANA'"));
            db->Exec(QStringLiteral("DELETE FROM SEARCHS WHERE CD_USER = 'ANA'"));
        }
        TControllersManager manager;
        state.ResumeTiming();
        manager.Instantiate(screen, setup, false);
        QCoreApplication::processEvents();
        state.PauseTiming();
        manager.Controllers(0).CloseView();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    ListQueries().Clear();
}
BENCHMARK(BM_OpenScreenWithSixteenTabs)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    TFormCustomView::SetAnimationTimeScale(0);
    RegisterToolsControllers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
