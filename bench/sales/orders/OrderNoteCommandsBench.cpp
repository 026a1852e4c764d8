// The sales order's and the delivery note's own part of a conversion (the screen's checks,
// then the locked state read, the checks again, a test converter that makes nothing, the
// converted state and its history row), and a state change with its history row, on a
// copy of the documents template. The targets are under 30 ms and 20 ms.
#include "ControllerWorkflows.h"
#include "Corvelan.Setup.h"
#include "DocumentsDatabase.h"
#include "ModelDeliveryNSls.h"
#include "ModelDeliveryNSlsConversions.h"
#include "ModelOrdersSls.h"
#include "ModelOrdersSlsConversions.h"
#include "OrderNoteTestData.h"
#include "QuoteTestData.h"
#include "SalesDocumentTestData.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const TDisplayFormats Formats;

class TNothingMade : public TDocumentConverter {
public:
    TIdDocument Convert(TDBController&, const QString& AIdSource) override {
        TIdDocument made;
        made.ID_DOC_ORIGIN = AIdSource;
        return made;
    }
};

// A stored order or note "S1" in READY, whose slot goes from READY to CONVERTED.
struct TSource {
    explicit TSource(const QString& ADocType) : DocType(ADocType) {
        CreateQuoteLineTables(Db);
        AddTestWorkflow(Db, ADocType);
        Db.Exec(
            QStringLiteral("UPDATE DOC_TYPES SET CD_STATE_READY_FOR_01 = 'READY', CD_STATE_CONVERTED_01 = "
                           "'CONVERTED' WHERE CD_DOC_TYPE = :t"),
            {{"t", ADocType}});
        StoreTestDocument(Db.DB(), ADocType, QStringLiteral("S1"), QStringLiteral("X"), 1,
                          QStringLiteral("READY"));
        Workflow.SetDocumentType(ADocType);
    }
    std::unique_ptr<TPricedDocumentsModel> NewModel() {
        if (DocType == QLatin1String("ORD_SLS"))
            return std::make_unique<TOrdSlsModel>(*Setup->DBController(), Formats, true);
        return std::make_unique<TDlnSlsModel>(*Setup->DBController(), Formats, true);
    }

    QString DocType;
    DocumentsDatabase Db;
    std::unique_ptr<TSetup> Setup = Db.NewSetup();
    TWorkflowsController Workflow{*Setup};
};

void ConversionOwnPart(benchmark::State& state, const QString& ADocType,
                       const TDocumentConversionKind& AKind) {
    TSource source(ADocType);
    auto model = source.NewModel();
    DocumentConversions::Register(AKind.Converter, std::make_shared<TNothingMade>());
    TKindDocumentConversion conversion(*model, source.Workflow, AKind);
    for (auto _ : state) {
        if (!conversion.BlockingMessage(QStringLiteral("S1")).isEmpty() ||
            !conversion.Questions(QStringLiteral("S1")).isEmpty() ||
            !conversion.NotReadyMessage(QStringLiteral("READY")).isEmpty())
            state.SkipWithError("the checks refused the conversion");
        conversion.Convert(QStringLiteral("S1"), QStringLiteral("READY"));
        state.PauseTiming(); // ready again for the next conversion
        source.Workflow.ChangeStateTo(QStringLiteral("CONVERTED"), QStringLiteral("S1"),
                                      QStringLiteral("READY"));
        state.ResumeTiming();
    }
    DocumentConversions::Register(AKind.Converter, nullptr);
}

void OrderToDeliveryNoteOwnPart(benchmark::State& state) {
    ConversionOwnPart(state, QStringLiteral("ORD_SLS"),
                      OrderSlsConversionKind(TOrderSlsTarget::otDeliveryNote));
}
BENCHMARK(OrderToDeliveryNoteOwnPart)->Unit(benchmark::kMillisecond);

void DeliveryNoteToInvoiceOwnPart(benchmark::State& state) {
    ConversionOwnPart(state, QStringLiteral("DLN_SLS"), DeliveryNSlsToInvoiceConversionKind());
}
BENCHMARK(DeliveryNoteToInvoiceOwnPart)->Unit(benchmark::kMillisecond);

// Back and forth between two states, each move with its history row, as the next-state
// menu does it.
void StateChange(benchmark::State& state, const QString& ADocType) {
    TSource source(ADocType);
    bool ready = true;
    for (auto _ : state) {
        const QString from = ready ? QStringLiteral("READY") : QStringLiteral("ACCEPTED");
        const QString to = ready ? QStringLiteral("ACCEPTED") : QStringLiteral("READY");
        if (!source.Workflow.ChangeStateTo(from, QStringLiteral("S1"), to))
            state.SkipWithError("state not changed");
        ready = !ready;
    }
}

void OrderStateChange(benchmark::State& state) {
    StateChange(state, QStringLiteral("ORD_SLS"));
}
BENCHMARK(OrderStateChange)->Unit(benchmark::kMillisecond);

void DeliveryNoteStateChange(benchmark::State& state) {
    StateChange(state, QStringLiteral("DLN_SLS"));
}
BENCHMARK(DeliveryNoteStateChange)->Unit(benchmark::kMillisecond);

} // namespace
