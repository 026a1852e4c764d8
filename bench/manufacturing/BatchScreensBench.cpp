// The orders picker's search over 5,000 ready orders and the add of 500 of them to a
// batch; the batches screen opened on 2,000 batches and the move from one batch to the next;
// the factory reports screen opened on one order among 100,000 component rows.
#include "BenchEnvironment.h"
#include "BenchScreenClose.h"
#include "ControllerBatches.h"
#include "ControllerFactoryReports.h"
#include "ControllerListOrdersForBatches.h"
#include "Corvelan.CustomView.h"
#include "FactoryReportsDatabase.h"
#include "ManufacturingControllers.h"
#include "ManufacturingListQueries.h"
#include "MastersScreens.h"
#include "ModelBatches.h"
#include "ModelOrdersMnf.h"
#include "ModelToolsSearchs.h"
#include "ORMHeader.h"
#include "TestTemplates.h"
#include "ViewFactoryReports.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int ReadyOrders = 5000;
constexpr int Batches = 2000;

struct TBatchData {
    TBatchData() {
        db.Exec(QStringLiteral("INSERT INTO USERS (CD_USER) VALUES ('ADMIN')"));
        db.Exec(QStringLiteral(
            "INSERT INTO CUSTOMERS (CD_CUSTOMER, DS_CUSTOMER, ACCOUNT_BLOCKED, ACTIVE, VERIFIED_DATA, "
            "NEWS_LETTERS, OUR_ADVERTISING, OFFERS, COMMUNICATE_BY, BILLING_PERIOD, GROUPING_RULE, "
            "BILL_TO_HEADER, APPLY_SURCHARGE, APPLY_RETENTION, RETENTION_TYPE, NCOPIES_BDG_SLS, "
            "NCOPIES_ORD_SLS, NCOPIES_ORD_MNF, NCOPIES_DLN_SLS, NCOPIES_INV_SLS, NCOPIES_REC_SLS, "
            "SHOW_REMARK, SHOW_DS_TECHNICAL, SHOW_DS_EXPLAINED, PWD_VERIFIED) VALUES ('C1', 'C', 'N', "
            "'Y', 'Y', 'N', 'N', 'N', 'E', 'M', 'A', 'N', 'N', 'N', 'A', 2, 2, 2, 2, 2, 2, 'Y', 'Y', "
            "'Y', 'N')"));
        TTransaction transaction(db.DB());
        auto order = db.DB().GetQuery({QStringLiteral(
            "INSERT INTO ORDERS_MNF (ID_ORD_MNF, CD_SERIES, NM_ORD_MNF, DTE_ORD_MNF, CD_DOC_STATE, "
            "CD_CUSTOMER, "
            "DS_CUSTOMER, CITY, ACCOUNT_BLOCKED, IS_CLAIM, IS_EXPORT, IS_URGENT, PRICE_TYPE, SURCHARGE, "
            "WITHHOLDING_PAYED, IMP_RAW, IMP_TOTAL) VALUES (:prmID, 'OM1', :prmN, CURRENT_TIMESTAMP, "
            "'ACCEPTED', 'C1', :prmD, 'Soria', 'N', 'N', 'N', 'N', 'S', 'N', 'N', 100.5, 121.6)")});
        auto line = db.DB().GetQuery({QStringLiteral(
            "INSERT INTO LIN_ORD_MNF (ID_ORD_MNF, LN_ORD_MNF, ANNULLED, APPLY_SURCHARGE, OK, WHICH_DRAW, "
            "QTY_QUANTITY) VALUES (:prmID, 1, 'N', 'N', 'N', 1, 2)")});
        for (int n = 1; n <= ReadyOrders; ++n) {
            const QString id = QStringLiteral("ORD%1").arg(n, 5, 10, QLatin1Char('0'));
            order->SetParams({{QStringLiteral("prmID"), id},
                              {QStringLiteral("prmN"), n},
                              {QStringLiteral("prmD"), QStringLiteral("Carpintería número %1").arg(n)}});
            order->ExecSQL();
            line->SetParam(QStringLiteral("prmID"), id);
            line->ExecSQL();
        }
        auto batch = db.DB().GetQuery({QStringLiteral(
            "INSERT INTO BATCHES (ID_BATCH, NM_BATCH, DTE_START, COLOR_CODE, UID_BATCH, CD_DOC_STATE) VALUES "
            "(:prmID, :prmN, CURRENT_DATE, 1, :prmID, 'IN_COURSE')")});
        for (int n = 1; n <= Batches; ++n) {
            batch->SetParams(
                {{QStringLiteral("prmID"), QStringLiteral("B%1").arg(n)}, {QStringLiteral("prmN"), n}});
            batch->ExecSQL();
        }
        order.reset();
        line.reset();
        batch.reset();
        transaction.Commit();
        if (db.Count(QStringLiteral("SELECT COUNT(*) FROM SEARCH_FIELDS WHERE CD_SEARCH = 'ORDERS_MNF'")) ==
            0)
            TToolsSearchsModel(db.DB(), TDisplayFormats(), true).CheckEmptySearchInformation();
        setup = AdminSetup(*system, db.OpenController());
        TFormCustomView::SetAnimationTimeScale(0);
    }

    std::unique_ptr<TestDatabase> system = CreateSystemDatabase();
    EnterpriseCopy db;
    std::unique_ptr<TSetup> setup;
};

TBatchData& Data() {
    static TBatchData data;
    return data;
}

void PickerSearchOver5000ReadyOrders(benchmark::State& state) {
    TBatchData& data = Data();
    TControllersManager manager;
    auto& picker = static_cast<TListOrdersForBatchesController&>(
        OpenScreen(manager, *data.setup, QStringLiteral("TListOrdersForBatchesController")));
    for (auto _ : state) {
        picker.Search();
        picker.View()->repaint();
    }
    state.counters["rows"] = picker.Model().Table().RowCount();
    picker.View()->close();
    FlushDeletes();
}
BENCHMARK(PickerSearchOver5000ReadyOrders)->Unit(benchmark::kMillisecond)->Iterations(10);

// What the picker's add does for each marked order, with one batches model for the add.
void Adding500MarkedOrders(benchmark::State& state) {
    TBatchData& data = Data();
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        data.db.Exec(QStringLiteral("UPDATE ORDERS_MNF SET ID_BATCH = NULL, DTE_BATCH_INCL = NULL"));
        data.db.Exec(QStringLiteral("UPDATE LIN_ORD_MNF SET ID_BATCH = NULL"));
        state.ResumeTiming();
        TBatchesModel model(data.db.DB(), TDisplayFormats(), TLanguageLocation::en_GB, true);
        added = 0;
        for (int n = 1; n <= 500; ++n)
            added += model.IncludeFreeOrder(QStringLiteral("ORD%1").arg(n * 7, 5, 10, QLatin1Char('0')),
                                            QStringLiteral("B1"), QStringLiteral("ACCEPTED"),
                                            QDate::currentDate());
    }
    state.counters["added"] = added;
}
BENCHMARK(Adding500MarkedOrders)->Unit(benchmark::kMillisecond)->Iterations(3);

void BatchesScreenOpensOn2000Batches(benchmark::State& state) {
    TBatchData& data = Data();
    int rows = 0;
    for (auto _ : state) {
        TControllersManager manager;
        auto& screen = static_cast<TBatchesController&>(
            OpenScreen(manager, *data.setup, QStringLiteral("TBatchesController")));
        screen.View()->repaint();
        rows = screen.ListModel().rowCount();
        CloseOffTheClock(state, *screen.View());
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BatchesScreenOpensOn2000Batches)->Unit(benchmark::kMillisecond)->Iterations(10);

void MovingToAnotherBatch(benchmark::State& state) {
    TBatchData& data = Data();
    TControllersManager manager;
    auto& screen = static_cast<TBatchesController&>(
        OpenScreen(manager, *data.setup, QStringLiteral("TBatchesController")));
    int row = 0;
    for (auto _ : state) {
        screen.GoTo(++row % 50);
        screen.View()->repaint();
    }
    screen.View()->close();
    FlushDeletes();
}
BENCHMARK(MovingToAnotherBatch)->Unit(benchmark::kMillisecond)->Iterations(50);

// 5,000 orders of 20 component rows each over 8 stations: 100,000 rows.
struct TComponentData {
    TComponentData() {
        db.Exec(QStringLiteral("INSERT INTO USERS (CD_USER) VALUES ('ADMIN')"));
        FactoryReportsDatabase::AddCustomer(db);
        TTransaction transaction(db.DB());
        for (int s = 1; s <= Stations; ++s)
            FactoryReportsDatabase::AddStation(db, Station(s), Station(s));
        auto component = db.DB().GetQuery({QStringLiteral(
            "INSERT INTO CMP_ORD_MNF (ID_ORD_MNF, LN_ORD_MNF, LN_COMPOSITION, LN_PARENT, CD_COMPONENT, "
            "QTY_QUANTITY, ANNULLED, CD_MNF_STATION) VALUES (:prmID, 1, :prmC, -1, 'TAB19', 2, 'N', "
            ":prmS)")});
        for (int n = 1; n <= ReadyOrders; ++n) {
            const QString id = QStringLiteral("ORD%1").arg(n, 5, 10, QLatin1Char('0'));
            FactoryReportsDatabase::AddOrder(db, id, n);
            for (int c = 2; c < 22; ++c) {
                component->SetParams({{QStringLiteral("prmID"), id},
                                      {QStringLiteral("prmC"), c},
                                      {QStringLiteral("prmS"), Station((n + c) % Stations + 1)}});
                component->ExecSQL();
            }
        }
        component.reset();
        transaction.Commit();
        setup = AdminSetup(*system, db.OpenController());
    }

    static constexpr int Stations = 8;
    static QString Station(int AIndex) { return QStringLiteral("S%1").arg(AIndex); }

    std::unique_ptr<TestDatabase> system = CreateSystemDatabase();
    EnterpriseCopy db;
    std::unique_ptr<TSetup> setup;
};

// From the order screen's button: the screen opened and the stations of one order shown,
// in an enterprise of 100,000 component rows.
void FactoryReportsOnOneOrderOf100000Rows(benchmark::State& state) {
    static TComponentData data;
    const std::unique_ptr<TOrderMnfOrm> order =
        TOrdersMnfModel(data.db.DB(), TDisplayFormats(), true).LoadDocument(QStringLiteral("ORD02500"));
    int tiles = 0;
    for (auto _ : state) {
        TControllersManager manager;
        auto& screen = static_cast<TFactoryReportsController&>(
            OpenScreen(manager, *data.setup, QStringLiteral("TFactoryReportsController")));
        screen.SetOrder(*order);
        screen.View()->repaint();
        tiles = screen.FactoryView()->TileCount();
        CloseOffTheClock(state, *screen.View());
    }
    state.counters["tiles"] = tiles;
}
BENCHMARK(FactoryReportsOnOneOrderOf100000Rows)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareBenchEnvironment();
    RegisterManufacturingControllers();
    RegisterManufacturingListQueries();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
