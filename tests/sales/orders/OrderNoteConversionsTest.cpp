// The conversions of a sales order (into a delivery note or an invoice) and of a delivery
// note (into an invoice) through a registered test converter that stores a line of its
// target: each row's refusal, question and ready state, the converted state with its
// history row in the conversion's transaction, and the failures that leave nothing.
#include "ControllerWorkflows.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "DocumentsDatabase.h"
#include "ModelDeliveryNSls.h"
#include "ModelDeliveryNSlsConversions.h"
#include "ModelOrdersSls.h"
#include "ModelOrdersSlsConversions.h"
#include "OrderNoteTestData.h"
#include "QuoteTestData.h"
#include "SalesDocumentTestData.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

const TDisplayFormats Formats;

using TKindOf = const TDocumentConversionKind& (*)();

// One row of the conversions: the source kind, what the converter writes, the kind
// whose lines refuse it (none for the note) and the texts the user reads.
struct TRow {
    const char* Name;
    TKindOf Kind;
    const char* DocType;
    const char* Header;
    const char* SourceId;
    const char* Converter;
    const char* TargetLines;
    const char* TargetId;
    const char* OtherLines; // null: nothing refuses
    const char* OtherId;
    const char* Question;
    const char* Refusal;
    const char* NotReady;
    int Slot;
};

const TRow Rows[] = {
    {"OrderToDeliveryNote",
     []() -> const TDocumentConversionKind& {
         return OrderSlsConversionKind(TOrderSlsTarget::otDeliveryNote);
     },
     "ORD_SLS", "ORDERS_SLS", "ID_ORD_SLS", "OrderSlsToDeliveryNSls", "LIN_DLN_SLS", "ID_DLN_SLS",
     "LIN_INV_SLS", "ID_INV_SLS", "Ya existen líneas de este PEDIDO en algún ALBARÁN ¿Continuar?",
     "Ya existen líneas de este PEDIDO en alguna FACTURA. No es posible continuar.",
     "Para generar la ALBARÁN el estado debe ser Ready.", 1},
    {"OrderToInvoice",
     []() -> const TDocumentConversionKind& { return OrderSlsConversionKind(TOrderSlsTarget::otInvoice); },
     "ORD_SLS", "ORDERS_SLS", "ID_ORD_SLS", "OrderSlsToInvoiceSls", "LIN_INV_SLS", "ID_INV_SLS",
     "LIN_DLN_SLS", "ID_DLN_SLS", "Ya existen líneas de este PEDIDO en alguna FACTURA ¿Continuar?",
     "Ya existen líneas de este PEDIDO en algun ALBARÁN. No es posible continuar.",
     "Para generar la FACTURA el estado debe ser Ready.", 2},
    {"DeliveryNoteToInvoice", &DeliveryNSlsToInvoiceConversionKind, "DLN_SLS", "DELIVERYN_SLS", "ID_DLN_SLS",
     "DeliveryNSlsToInvoiceSls", "LIN_INV_SLS", "ID_INV_SLS", nullptr, nullptr,
     "Ya existen líneas de este ALBARÁN en alguna FACTURA ¿Continuar?", "",
     "Para generar la FACTURA el estado debe ser Ready.", 1},
};

void PrintTo(const TRow& ARow, std::ostream* AOut) {
    *AOut << ARow.Name;
}

class OrderNoteConversionsTest : public ::testing::TestWithParam<TRow> {
protected:
    OrderNoteConversionsTest() {
        CreateQuoteLineTables(Db);
        AddTestWorkflow(Db, QLatin1String(Row().DocType));
        StoreTestDocument(Db.DB(), QLatin1String(Row().DocType), QStringLiteral("S1"), QStringLiteral("X"), 1,
                          QStringLiteral("READY"));
        Workflow.SetDocumentType(QLatin1String(Row().DocType));
        DocumentConversions::Register(QLatin1String(Row().Converter), Converter);
    }
    ~OrderNoteConversionsTest() override {
        DocumentConversions::Register(QLatin1String(Row().Converter), nullptr);
    }

    static const TRow& Row() { return GetParam(); }
    std::unique_ptr<TPricedDocumentsModel> NewModel() {
        if (QLatin1String(Row().DocType) == QLatin1String("ORD_SLS"))
            return std::make_unique<TOrdSlsModel>(*Setup->DBController(), Formats, true);
        return std::make_unique<TDlnSlsModel>(*Setup->DBController(), Formats, true);
    }
    void SetSlot(const char* AReady, const char* AConverted) {
        Db.Exec(
            QStringLiteral("UPDATE DOC_TYPES SET CD_STATE_READY_FOR_0%1 = :r, CD_STATE_CONVERTED_0%1 = :c "
                           "WHERE CD_DOC_TYPE = :t")
                .arg(Row().Slot),
            {{"r", AReady ? QVariant(QLatin1String(AReady)) : QVariant()},
             {"c", AConverted ? QVariant(QLatin1String(AConverted)) : QVariant()},
             {"t", QLatin1String(Row().DocType)}});
    }
    // A line of a kind naming the source, stored on a connection of its own.
    void AddLineOn(TDBController& ADB, const char* ATable, const char* AId) {
        ExecOn(ADB,
               QStringLiteral("INSERT INTO %1 (%2, %3, %4, APPLY_SURCHARGE) VALUES ('OTHER', 9, 'S1', 'N')")
                   .arg(QLatin1String(ATable), QLatin1String(AId),
                        QString(QLatin1String(AId)).replace(QStringLiteral("ID_"), QStringLiteral("LN_")),
                        QLatin1String(Row().SourceId)));
    }
    QString State() {
        return Db.Column(QStringLiteral("SELECT CD_DOC_STATE FROM %1").arg(QLatin1String(Row().Header)))
            .value(0);
    }
    QStringList History() {
        return Db.Column(QStringLiteral("SELECT CD_DOC_STATE || ' ' || CD_USER FROM %1_STATES")
                             .arg(QLatin1String(Row().DocType)));
    }
    qint64 TargetLines() {
        return Db.Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 STARTING WITH 'T-'")
                            .arg(QLatin1String(Row().TargetLines), QLatin1String(Row().TargetId)));
    }

    DocumentsDatabase Db;
    std::unique_ptr<TSetup> Setup = Db.NewSetup("U1");
    TWorkflowsController Workflow{*Setup};
    std::unique_ptr<TPricedDocumentsModel> Model = NewModel();
    std::shared_ptr<TStoringConverter> Converter =
        std::make_shared<TStoringConverter>(QLatin1String(Row().TargetLines), QLatin1String(Row().TargetId),
                                            QLatin1String(Row().SourceId), TAppModule::amInvoicesSls);
    TKindDocumentConversion Conversion{*Model, Workflow, Row().Kind()};
};

// A line of the target's kind asks; one of the other kind refuses; the ready state is
// compared exactly.
TEST_P(OrderNoteConversionsTest, ChecksAskRefuseAndRequireTheReadyState) {
    EXPECT_TRUE(Conversion.BlockingMessage("S1").isEmpty());
    EXPECT_TRUE(Conversion.Questions("S1").isEmpty());
    EXPECT_TRUE(Conversion.NotReadyMessage("IN_COURSE").isEmpty());
    AddLineOn(Db.DB(), Row().TargetLines, Row().TargetId);
    EXPECT_EQ(Conversion.Questions("S1"), QStringList{QString::fromUtf8(Row().Question)});
    EXPECT_TRUE(Conversion.BlockingMessage("S1").isEmpty());
    if (Row().OtherLines) {
        AddLineOn(Db.DB(), Row().OtherLines, Row().OtherId);
        EXPECT_EQ(Conversion.BlockingMessage("S1"), QString::fromUtf8(Row().Refusal));
        EXPECT_THROW(Conversion.Convert("S1", "READY"), Exception);
        EXPECT_TRUE(Converter->Called.isEmpty());
    }
    SetSlot("READY", "CONVERTED");
    EXPECT_TRUE(Conversion.NotReadyMessage("READY").isEmpty());
    EXPECT_EQ(Conversion.NotReadyMessage("IN_COURSE"), QString::fromUtf8(Row().NotReady));
    EXPECT_EQ(Conversion.NotReadyMessage("ready"), QString::fromUtf8(Row().NotReady));
}

// The converted state and its history row with the target; without slots the source
// keeps its state and no history row is written.
TEST_P(OrderNoteConversionsTest, ConvertsWithTheConvertedStateOrWithoutSlots) {
    TIdDocument made = Conversion.Convert("S1", "READY");
    EXPECT_EQ(made.ID_DOC_TARGET, "T-1");
    EXPECT_EQ(State(), "READY");
    EXPECT_TRUE(History().isEmpty());
    SetSlot("READY", "CONVERTED");
    made = Conversion.Convert("S1", "READY");
    EXPECT_EQ(made.ID_DOC_TARGET, "T-2");
    EXPECT_EQ(State(), "CONVERTED");
    EXPECT_EQ(History(), QStringList{"READY U1"});
    EXPECT_EQ(TargetLines(), 2);
    EXPECT_EQ(Converter->Called, (QStringList{"S1", "S1"}));
}

// A target that fails once stored, a source another user moved, a state no longer ready
// and a refusing line stored by another connection after the screen's checks: nothing
// is written.
TEST_P(OrderNoteConversionsTest, EveryFailureLeavesNeitherTargetNorState) {
    SetSlot("READY", "CONVERTED");
    Converter->Fail = true;
    EXPECT_THROW(Conversion.Convert("S1", "READY"), Exception);
    EXPECT_EQ(Converter->Called.size(), 1);
    Converter->Fail = false;

    auto other = Db.NewSetup("U2");
    TWorkflowsController theirs(*other);
    theirs.SetDocumentType(QLatin1String(Row().DocType));
    ASSERT_TRUE(theirs.ChangeStateTo("READY", "S1", "ACCEPTED"));
    EXPECT_THROW(Conversion.Convert("S1", "READY"), EcvDocumentChangedByAnotherUser);
    // Shown again as stored, it is not in the ready state.
    EXPECT_THROW(Conversion.Convert("S1", "ACCEPTED"), Exception);
    EXPECT_EQ(Converter->Called.size(), 1);
    ASSERT_TRUE(theirs.ChangeStateTo("ACCEPTED", "S1", "READY"));

    if (Row().OtherLines) {
        ASSERT_TRUE(Conversion.BlockingMessage("S1").isEmpty());
        AddLineOn(*other->DBController(), Row().OtherLines, Row().OtherId);
        try {
            Conversion.Convert("S1", "READY");
            ADD_FAILURE() << "converted";
        } catch (const Exception& refused) {
            EXPECT_EQ(refused.Message(), QString::fromUtf8(Row().Refusal));
        }
        EXPECT_EQ(Converter->Called.size(), 1);
    }
    EXPECT_EQ(TargetLines(), 0);
    EXPECT_EQ(State(), "READY");
    QStringList history = History();
    history.sort();
    EXPECT_EQ(history, (QStringList{"ACCEPTED U2", "READY U2"}));
}

INSTANTIATE_TEST_SUITE_P(Rows, OrderNoteConversionsTest, ::testing::ValuesIn(Rows),
                         [](const ::testing::TestParamInfo<TRow>& AInfo) { return AInfo.param.Name; });

// The menu texts and converters of the rows, in the order of the menus.
TEST(OrderNoteConversionRowsTest, TheRowsNameTheirMenuTextsAndConverters) {
    const TDocumentConversionKind& toNote = OrderSlsConversionKind(TOrderSlsTarget::otDeliveryNote);
    const TDocumentConversionKind& toInvoice = OrderSlsConversionKind(TOrderSlsTarget::otInvoice);
    const TDocumentConversionKind& noteToInvoice = DeliveryNSlsToInvoiceConversionKind();
    EXPECT_EQ(toNote.MenuText, "Convertir en Albarán");
    EXPECT_EQ(toInvoice.MenuText, "Convertir en Factura");
    EXPECT_EQ(noteToInvoice.MenuText, "Convertir en Factura");
    EXPECT_EQ(toNote.Converter, "OrderSlsToDeliveryNSls");
    EXPECT_EQ(toInvoice.Converter, "OrderSlsToInvoiceSls");
    EXPECT_EQ(noteToInvoice.Converter, "DeliveryNSlsToInvoiceSls");
    EXPECT_TRUE(noteToInvoice.Blocking.isEmpty());
}

} // namespace
