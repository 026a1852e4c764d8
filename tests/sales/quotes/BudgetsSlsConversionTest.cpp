// The conversions of a quote through a registered test converter: the blocking checks,
// the questions, the ready state, the converted state with its history row in the
// conversion's transaction, and the refusals that write nothing.
#include "ControllerWorkflows.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "DocumentsDatabase.h"
#include "ModelBudgetsSls.h"
#include "ModelBudgetsSlsConversions.h"
#include "ModelWorkflows.h"

#include <gtest/gtest.h>

namespace {

// Writes an order line of the quote, as a real conversion does, and tells what it made.
class TTestConverter : public TDocumentConverter {
public:
    TIdDocument Convert(TDBController& ADB, const QString& AIdSource) override {
        Called << AIdSource;
        ExecOn(ADB,
               "INSERT INTO LIN_ORD_SLS (ID_ORD_SLS, LN_ORD_SLS, ID_BDG_SLS, LN_BDG_SLS, APPLY_SURCHARGE) "
               "VALUES ('O-' || :prmI, 1, :prmI, 1, 'N')",
               {{"prmI", AIdSource}});
        if (Fail) throw Exception(QStringLiteral("The order was refused"));
        TIdDocument made;
        made.ID_DOC_ORIGIN = AIdSource;
        made.ID_DOC_TARGET = QStringLiteral("O-") + AIdSource;
        made.CD_SERIE_TARGET = QStringLiteral("O1");
        made.NUMBER_TARGET = 7;
        return made;
    }
    QStringList Called;
    bool Fail = false;
};

const TDisplayFormats Formats;

} // namespace

class BudgetsSlsConversionTest : public ::testing::Test {
protected:
    BudgetsSlsConversionTest() {
        Db.AddQuote("Q1", "A", 1, "READY");
        Workflow.SetDocumentType("BDG_SLS");
        for (const char* name : {"BudgetSlsToOrderSls", "BudgetSlsToOrderMnf", "BudgetSlsToDeliveryNSls",
                                 "BudgetSlsToInvoiceSls"})
            DocumentConversions::Register(QLatin1String(name), Converter);
    }
    ~BudgetsSlsConversionTest() override {
        for (const char* name : {"BudgetSlsToOrderSls", "BudgetSlsToOrderMnf", "BudgetSlsToDeliveryNSls",
                                 "BudgetSlsToInvoiceSls"})
            DocumentConversions::Register(QLatin1String(name), nullptr);
    }

    TBudgetsSlsConversion Conversion(TBudgetSlsTarget ATarget) { return {Model, Workflow, ATarget}; }
    QString StateOf(const char* AId) {
        return Db.Column("SELECT CD_DOC_STATE FROM BUDGETS_SLS WHERE ID_BDG_SLS = :i", {{"i", AId}}).value(0);
    }
    qint64 History() { return Db.Count("SELECT COUNT(*) FROM BDG_SLS_STATES"); }
    qint64 OrderLines() { return Db.Count("SELECT COUNT(*) FROM LIN_ORD_SLS"); }

    DocumentsDatabase Db;
    std::unique_ptr<TSetup> Setup = Db.NewSetup("U1");
    TWorkflowsController Workflow{*Setup};
    TBudgetsSlsModel Model{*Setup->DBController(), Formats, true};
    std::shared_ptr<TTestConverter> Converter = std::make_shared<TTestConverter>();
};

TEST_F(BudgetsSlsConversionTest, ChecksBlockAskAndRequireTheReadyState) {
    TBudgetsSlsConversion order = Conversion(TBudgetSlsTarget::btOrder);
    TBudgetsSlsConversion deliveryNote = Conversion(TBudgetSlsTarget::btDeliveryNote);
    EXPECT_EQ(order.BlockingMessage("Q1"), "");
    EXPECT_TRUE(order.Questions("Q1").isEmpty());
    EXPECT_EQ(order.NotReadyMessage("READY"), "");
    EXPECT_EQ(order.NotReadyMessage("IN_COURSE"), "Para generar el PEDIDO el estado debe ser Ready.");
    // No ready state for delivery notes: any state will do.
    EXPECT_EQ(deliveryNote.NotReadyMessage("IN_COURSE"), "");

    Db.Exec("INSERT INTO LIN_ORD_SLS (ID_ORD_SLS, LN_ORD_SLS, ID_BDG_SLS, LN_BDG_SLS, APPLY_SURCHARGE) "
            "VALUES ('O9', 1, 'Q1', 1, 'N')");
    EXPECT_EQ(deliveryNote.BlockingMessage("Q1"),
              "Ya existen líneas de este PRESUPUESTO en algún PEDIDO. No es posible continuar.");
    EXPECT_EQ(order.BlockingMessage("Q1"), "");
    EXPECT_EQ(order.Questions("Q1"),
              QStringList{"Ya existen líneas de este PRESUPUESTO en algún PEDIDO ¿Continuar?"});
    EXPECT_EQ(Conversion(TBudgetSlsTarget::btInvoice).BlockingMessage("Q1"),
              "Ya existen líneas de este PRESUPUESTO en algún PEDIDO. No es posible continuar.");
    EXPECT_THROW(deliveryNote.Convert("Q1", "READY"), Exception);
    EXPECT_EQ(Converter->Called, QStringList());
}

TEST_F(BudgetsSlsConversionTest, ConvertsAndWritesTheConvertedStateOnce) {
    TBudgetsSlsConversion order = Conversion(TBudgetSlsTarget::btOrder);
    const TIdDocument made = order.Convert("Q1", "READY");
    EXPECT_EQ(made.ID_DOC_TARGET, "O-Q1");
    EXPECT_EQ(made.NUMBER_TARGET, 7);
    EXPECT_EQ(StateOf("Q1"), "CONVERTED");
    EXPECT_EQ(Db.Column("SELECT CD_DOC_STATE || ' ' || CD_USER FROM BDG_SLS_STATES"),
              QStringList{"READY U1"});
    EXPECT_EQ(OrderLines(), 1);
    // A second order asks first, then stops at the ready state.
    EXPECT_EQ(order.Questions("Q1").size(), 1);
    EXPECT_EQ(order.NotReadyMessage("CONVERTED"), "Para generar el PEDIDO el estado debe ser Ready.");

    // Delivery notes: neither ready nor converted state; the quote keeps its state.
    Db.AddQuote("Q2", "A", 2, "IN_COURSE");
    Conversion(TBudgetSlsTarget::btDeliveryNote).Convert("Q2", "IN_COURSE");
    EXPECT_EQ(StateOf("Q2"), "IN_COURSE");
    EXPECT_EQ(History(), 1);
}

TEST_F(BudgetsSlsConversionTest, RefusalsWriteNothing) {
    TBudgetsSlsConversion order = Conversion(TBudgetSlsTarget::btOrder);
    // Another user moved the quote after it was shown.
    auto other = Db.NewSetup("U2");
    TWorkflowsController theirs(*other);
    theirs.SetDocumentType("BDG_SLS");
    ASSERT_TRUE(theirs.ChangeStateTo("READY", "Q1", "ACCEPTED"));
    EXPECT_THROW(order.Convert("Q1", "READY"), EcvDocumentChangedByAnotherUser);
    EXPECT_TRUE(Converter->Called.isEmpty());
    EXPECT_EQ(History(), 1);
    EXPECT_EQ(StateOf("Q1"), "ACCEPTED");

    // The target fails after writing: its line and the state go back.
    ASSERT_TRUE(theirs.ChangeStateTo("ACCEPTED", "Q1", "READY"));
    Converter->Fail = true;
    EXPECT_THROW(order.Convert("Q1", "READY"), Exception);
    EXPECT_EQ(OrderLines(), 0);
    EXPECT_EQ(StateOf("Q1"), "READY");
    EXPECT_EQ(History(), 2);

    // Without a registered converter the conversion is not offered.
    DocumentConversions::Register(QStringLiteral("BudgetSlsToOrderSls"), nullptr);
    EXPECT_FALSE(order.Available());
    EXPECT_TRUE(Conversion(TBudgetSlsTarget::btInvoice).Available());
    EXPECT_THROW(order.Convert("Q1", "READY"), Exception);
}
