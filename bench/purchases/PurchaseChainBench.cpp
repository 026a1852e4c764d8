// A purchase order of 500 lines converted into a delivery note: from the order screen's
// convert menu to the order shown again in its converted state with the note in the window
// of created documents, and the conversion alone in its transaction (the checks again, the
// note stored, the order's converted state with its history row). On a database with
// forced writes on and the enterprise's keys of the purchase tables. The target is 300 ms.
#include "BenchDocumentScreen.h"
#include "BenchEnvironment.h"
#include "ControllerOrdersPrs.h"
#include "ControllerWorkflows.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.Setup.h"
#include "DB_Invoicing_Create_Constraints.h"
#include "DB_TableEmitter.h"
#include "DocumentsControllers.h"
#include "EnterpriseTables.h"
#include "ModelOrdersPrsConversions.h"
#include "ORMDeliveryNPrs.h"
#include "ORMInvoicePrs.h"
#include "PurchaseQuoteTestData.h"
#include "PurchasesControllers.h"
#include "QuotesDatabase.h"
#include "SalesConversions.h"
#include "SalesDocumentTestData.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

const TDisplayFormats Formats;
const QString OrderId = QStringLiteral("O-1");

// Order O-1 of supplier P1 with 500 lines, ready to become a delivery note of series PD.
struct TOrderOf500Lines {
    TOrderOf500Lines() {
        CreateEnterpriseTables(Db.DB(), {QStringLiteral("SUPPLIERS")});
        InsertRow(Db.DB(), QStringLiteral("SUPPLIERS"),
                  {{"CD_SUPPLIER", "P1"}, {"DS_SUPPLIER", "Oak timber"}});
        for (const char* type : {"ORD_PRS", "DLN_PRS"}) {
            const QVariantMap t{{"t", QLatin1String(type)}};
            Db.Exec("INSERT INTO DOC_TYPES (CD_DOC_TYPE, DS_DOC_TYPE, INITIAL_STATE, CD_STATE_READY_FOR_01, "
                    "CD_STATE_CONVERTED_01) VALUES (:t, :t, 'IN_COURSE', 'READY', 'CONVERTED')",
                    t);
            for (const char* state : {"IN_COURSE", "READY", "CONVERTED"})
                Db.Exec("INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP) VALUES (:t, :s, 1)",
                        {{"t", QLatin1String(type)}, {"s", QLatin1String(state)}});
        }
        Db.Exec(
            "INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, PRIORITY, COUNTER, IS_MANUAL, VAT_REGIME, "
            "ACTIVE, CD_SERIES_DELIVERYN) VALUES ('PO', 'ORD_PRS', 'Orders', 1, 0, 'N', 'N', 'Y', 'PD')");
        Db.Exec(
            "INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, PRIORITY, COUNTER, IS_MANUAL, VAT_REGIME, "
            "ACTIVE) VALUES ('PD', 'DLN_PRS', 'Notes', 1, 0, 'N', 'N', 'Y')");
        AddPurchaseKeys();
        Setup = SetupOf(System, Db.NewController(), QStringLiteral("ADMIN"), TLanguageLocation::en_GB);
        TOrderPrsOrm order(Formats);
        FillTestPurchaseHeader(order, OrdPrsKind(), OrderId, QStringLiteral("PO"), 1);
        for (int i = 1; i <= 500; ++i)
            AddTestSalesLine(order, QStringLiteral("Oak board %1").arg(i), QString::number(i % 7 + 1),
                             QStringLiteral("%1.25").arg(i % 90 + 10));
        CalculateTestDocument(order, OrdPrsKind());
        TOrdPrsModel(*Setup->DBController(), Formats, true).InsertDocument(order);
        WriteThroughToTheDisk(Db.DB());
        Ready();
    }

    // The keys the enterprise build gives the purchase tables, foreign keys among them.
    void AddPurchaseKeys() {
        QStringList tables;
        for (const TDocumentKind* kind : {&BdgPrsKind(), &OrdPrsKind(), &DlnPrsKind(), &InvPrsKind()})
            tables << kind->HeaderTable() << kind->LinesTable << kind->StatesTable();
        for (const QList<TTableKey>* keys :
             {&TDB_Invoicing_Constraints::PrimaryKeys(), &TDB_Invoicing_Constraints::UniqueConstraints(),
              &TDB_Invoicing_Constraints::ForeignKeys(), &TDB_Invoicing_Constraints::Indexes()})
            for (const TTableKey& key : *keys)
                if (tables.contains(key.Table) &&
                    (key.Key.RefTable.isEmpty() || tables.contains(key.Key.RefTable)))
                    Db.Exec(AddKeyStatement(key.Table, key.Key, TSqlDialect::Firebird));
    }

    // The order back in READY with no delivery note.
    void Ready() {
        Db.Exec("DELETE FROM LIN_DLN_PRS");
        Db.Exec("DELETE FROM DELIVERYN_PRS");
        Db.Exec("UPDATE ORDERS_PRS SET CD_DOC_STATE = 'READY'");
    }
    QString OrderState() { return Db.Column("SELECT CD_DOC_STATE FROM ORDERS_PRS").value(0); }

    TestDatabase System{QStringLiteral("CORVELAN")};
    QuotesDatabase Db;
    std::unique_ptr<TSetup> Setup;
};

TOrderOf500Lines& Order() {
    static TOrderOf500Lines order;
    return order;
}

// "Convertir en Albarán" clicked, and the wait until the screen shows the order converted
// and the note in the window of created documents.
void BM_OrderOf500LinesToDeliveryNoteFromTheMenu(benchmark::State& state) {
    TOrderOf500Lines& order = Order();
    TControllersManager manager;
    const int index = manager.Instantiate(TControllerClass::Named(QStringLiteral("TOrdersPrsController")),
                                          *order.Setup, true);
    auto& screen = static_cast<TCustomDocumentsController&>(manager.Controllers(index));
    TDocumentView* view = screen.DocumentView();
    view->ShowEditPage();
    QAction* convert = nullptr;
    for (QAction* item : view->PopupMenuConvert->actions())
        if (item->objectName() == QLatin1String("MenuItemConvertToDeliveryN")) convert = item;
    for (auto _ : state) {
        convert->trigger();
        QCoreApplication::processEvents();
        view->repaint();
        state.PauseTiming();
        if (view->EditDS_DOC_STATE->text() != QLatin1String("Converted") || order.OrderState() != "CONVERTED")
            state.SkipWithError("the order was not converted");
        order.Ready();
        view->ImageRefreshRow->click();
        state.ResumeTiming();
    }
    state.SetLabel(ForcedWritesLabel(order.Db.DB()));
    state.counters["lines"] = static_cast<double>(screen.ShowDocument()->LineCount());
    view->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_OrderOf500LinesToDeliveryNoteFromTheMenu)->Unit(benchmark::kMillisecond)->Iterations(20);

// The conversion alone, as the menu runs it once its checks passed.
void BM_OrderOf500LinesToDeliveryNoteInItsTransaction(benchmark::State& state) {
    TOrderOf500Lines& order = Order();
    TOrdPrsModel model(*order.Setup->DBController(), Formats, true);
    TWorkflowsController workflow(*order.Setup);
    workflow.SetDocumentType(DocumentTypes::OrdPrs);
    TKindDocumentConversion conversion(model, workflow,
                                       OrderPrsConversionKind(TOrderPrsTarget::otDeliveryNote));
    for (auto _ : state) {
        benchmark::DoNotOptimize(conversion.Convert(OrderId, QStringLiteral("READY")));
        state.PauseTiming();
        if (order.OrderState() != "CONVERTED") state.SkipWithError("the order was not converted");
        order.Ready();
        state.ResumeTiming();
    }
    state.SetLabel(ForcedWritesLabel(order.Db.DB()));
}
BENCHMARK(BM_OrderOf500LinesToDeliveryNoteInItsTransaction)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareTestEnvironment();
    EndOnTerminationSignals(TestProgramFolder());
    TFormCustomView::SetAnimationTimeScale(0);
    RegisterDocumentsControllers();
    RegisterPurchasesControllers();
    RegisterPurchaseConversions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
