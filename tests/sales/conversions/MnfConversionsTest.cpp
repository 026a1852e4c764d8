// The conversions from and into manufacturing orders on a copy of the documents template:
// the unit price from the line's net amount, the line taxes kept under any regime, a line
// without quantity that stores nothing, the quote's order series numbering manufacturing
// orders among their own, and the quote's convert command once they are registered.
#include "ControllerConversions.h"
#include "ControllerSeries.h"
#include "ControllerWorkflows.h"
#include "ConversionsTestData.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "DocumentConversions.h"
#include "DocumentsDatabase.h"
#include "InvoiceReceivables.h"
#include "ModelBudgetsSls.h"
#include "ModelBudgetsSlsConversions.h"
#include "ModelOrdersMnf.h"
#include "NumbersByHand.h"
#include "QtPrinters.h"
#include "QuoteTestData.h"
#include "SalesConversions.h"
#include "SalesDocumentTestData.h"
#include "TestFailures.h"

#include <gtest/gtest.h>

namespace {

const TDisplayFormats Formats;

// Due dates that name the customer and the payment form they were planned for.
class TNamedDueDates final : public IInvoiceReceivables {
public:
    QList<TIdDocument> InvoiceSlsToEventCollection(TSetup&, const QString&,
                                                   const TShowMessageEvent&) override {
        return {};
    }
    QString GetDS_DUE_DATES(TSetup&, const QString& ACustomer, const QDateTime&, const QString& APaymentForm,
                            const TShowMessageEvent&) override {
        return APaymentForm.isEmpty() ? QString() : ACustomer + QLatin1Char(':') + APaymentForm;
    }
};

} // namespace

class MnfConversionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrepareConversionsDatabase(Db);
        Db.AddNumberKey(DocumentTypes::OrdMnf);
        // MF numbers manufacturing orders made into notes D and invoices F; ME into notes
        // DE of regime "E".
        AddConversionSeries(Db, "MF", "ORD_MNF", "", "D", "F");
        AddConversionSeries(Db, "ME", "ORD_MNF", "", "DE", "F");
        AddConversionSeries(Db, "DE", "DLN_SLS");
        Db.Exec("UPDATE SERIES SET VAT_REGIME = 'E' WHERE CD_SERIES = 'DE'");
        Setup = Db.NewSetup();
        Series = std::make_unique<TSeriesController>(*Setup);
        Service = std::make_unique<TConversionsController>(*Setup);
    }

    // A stored manufacturing order of customer C1 whose lines have these quantities at a
    // unit price of 10, tax G 21 %; the first line names a quote line.
    void StoreOrder(const QString& AId, const QString& ASeries, const QStringList& AQuantities,
                    int ANumber = 1, TNumbering ANumbering = TNumbering::nmFix) {
        TOrderMnfOrm order(Formats);
        FillTestOrderMnfHeader(order, AId, ASeries, ANumber);
        for (qsizetype i = 0; i < AQuantities.size(); ++i) {
            TLinOrdMnfOrm& line =
                AddTestOrderMnfLine(order, QStringLiteral("Made %1").arg(i + 1), AQuantities.at(i), "10");
            if (i > 0) continue;
            line.Edit();
            line.Field(QStringLiteral("ANNULLED")).SetAsString(QStringLiteral("Y"));
            line.Field(QStringLiteral("ID_BDG_SLS")).SetAsString(QStringLiteral("QUOTE-0"));
            line.Field(QStringLiteral("LN_BDG_SLS")).SetAsInteger(7);
            line.Post();
        }
        CalculateTestDocument(order, OrdMnfKind());
        TOrdersMnfModel model(*Setup->DBController(), Formats, true);
        if (ANumbering == TNumbering::nmFix)
            model.SaveDocument(*Series, order, ANumbering, true);
        else
            WithNumbersByHand(*Setup->DBController(), ASeries,
                              [&] { model.SaveDocument(*Series, order, ANumbering, true); });
    }

    QString Text(const QString& ASQL, const QVariantMap& AParams = {}) {
        return Db.Column(ASQL, AParams).join(QLatin1Char('|'));
    }
    qint64 Counter(const char* ASeries) {
        return Db.Count("SELECT COUNTER FROM SERIES WHERE CD_SERIES = :s", {{"s", ASeries}});
    }
    qint64 Rows(const QString& ATable) { return Db.Count("SELECT COUNT(*) FROM " + ATable); }

    DocumentsDatabase Db;
    std::unique_ptr<TSetup> Setup;
    std::unique_ptr<TSeriesController> Series;
    std::unique_ptr<TConversionsController> Service;
};

// The unit price is the net over the quantity, exact to four decimals with ties to even;
// the lines name the manufacturing order and its lines, not the quote the first came from.
TEST_F(MnfConversionsTest, TheUnitPriceIsTheLinesNetOverItsQuantity) {
    StoreOrder("MNF-1", "MF", {"7", "3", "4", "20", "20"});
    // 90 / 7 = 12.857142..., 100 / 3 = 33.3333..., 100 / 4 = 25; 0.001 / 20 = 0.00005 and
    // 0.003 / 20 = 0.00015 are ties, rounded to the even digit.
    for (const auto& [line, net] :
         QList<std::pair<int, const char*>>{{1, "90"}, {2, "100"}, {3, "100"}, {4, "0.001"}, {5, "0.003"}})
        Db.Exec("UPDATE LIN_ORD_MNF SET IMP_NET = :n WHERE LN_ORD_MNF = :l", {{"n", net}, {"l", line}});

    const TIdDocument made = Service->OrderMnfToInvoiceSls("MNF-1");
    EXPECT_EQ(
        Text("SELECT LN_INV_SLS || ':' || PRI_UNIT || '/' || QTY_QUANTITY || '/' || ID_ORD_MNF || '/' || "
             "LN_ORD_MNF || '/' || COALESCE(ID_BDG_SLS, '-') || '/' || COALESCE(LN_BDG_SLS, 0) "
             "FROM LIN_INV_SLS ORDER BY LN_INV_SLS"),
        "1:12.8571000/7.000/MNF-1/1/-/0|2:33.3333000/3.000/MNF-1/2/-/0|3:25.0000000/4.000/MNF-1/3/-/0|"
        "4:0.0000000/20.000/MNF-1/4/-/0|5:0.0002000/20.000/MNF-1/5/-/0");
    EXPECT_EQ(
        Text("SELECT ID_ORD_MNF || '/' || COALESCE(ID_BDG_SLS, '-') || '/' || COALESCE(ID_ORD_SLS, '-') || "
             "'/' || COALESCE(DS_DUE_DATES, '-') FROM INVOICES_SLS"),
        "MNF-1/-/-/-");
    EXPECT_EQ(made.TYPE_ORIGIN, "Pedido Manufacturing");
    EXPECT_EQ(made.MODULE_ORIGIN, TAppModule::amOrdersMnf);
    EXPECT_EQ(made.TEXT_ORIGIN, "MF/0000001");
    EXPECT_EQ(made.TYPE_TARGET, "Factura (vta)");
    EXPECT_EQ(made.DS_DOCUMENT, "(C1)  ");
}

// Under a regime "E" series the delivery-note lines keep the order lines' taxes; the
// header takes the regime and names only the manufacturing order.
TEST_F(MnfConversionsTest, TheLineTaxesStayUnderAnyRegime) {
    StoreOrder("MNF-1", "ME", {"2", "1"});
    const TIdDocument made = Service->OrderMnfToDeliveryNSls("MNF-1");
    const auto taxes = [this](const char* ATable) {
        return Text(QStringLiteral("SELECT COALESCE(CD_TAX, '-') || '/' || COALESCE(PRC_TAX, 0) || '/' || "
                                   "COALESCE(PRC_SURCHARGE, 0) || '/' || APPLY_SURCHARGE FROM %1 ORDER BY 1")
                        .arg(QLatin1String(ATable)));
    };
    EXPECT_EQ(taxes("LIN_DLN_SLS"), "G/21.000/0.000/N|G/21.000/0.000/N");
    EXPECT_EQ(taxes("LIN_DLN_SLS"), taxes("LIN_ORD_MNF"));
    EXPECT_EQ(Text("SELECT VAT_REGIME || '/' || ID_ORD_MNF || '/' || COALESCE(ID_BDG_SLS, 'null') || '/' || "
                   "CD_SERIES FROM DELIVERYN_SLS"),
              "E/MNF-1/null/DE");
    EXPECT_EQ(made.TYPE_TARGET, "Albarán (vta)");
    EXPECT_EQ(made.MODULE_TARGET, TAppModule::amDeliveryNSls);
}

// A line without quantity stops the conversion before anything is stored, naming the
// order and the line, in the user's language.
TEST_F(MnfConversionsTest, ALineWithoutQuantityStoresNothing) {
    StoreOrder("MNF-1", "MF", {"2", "1"});
    Db.Exec("UPDATE LIN_ORD_MNF SET QTY_QUANTITY = 0 WHERE LN_ORD_MNF = 2");
    EXPECT_EQ(MessageOf([&] { Service->OrderMnfToInvoiceSls("MNF-1"); }),
              "The line 2 of MF/0000001 has no quantity.");
    Db.Exec("UPDATE LIN_ORD_MNF SET QTY_QUANTITY = NULL WHERE LN_ORD_MNF = 2");
    Setup->SetLanguage(TLanguageLocation::es_ES);
    EXPECT_EQ(MessageOf([&] { Service->OrderMnfToDeliveryNSls("MNF-1"); }),
              "La línea 2 de MF/0000001 no tiene cantidad.");
    EXPECT_EQ(Rows("INVOICES_SLS") + Rows("LIN_INV_SLS") + Rows("DELIVERYN_SLS") + Rows("LIN_DLN_SLS"), 0);
    EXPECT_EQ(Counter("F") + Counter("D"), 0);
}

// The quote's order series P numbers the manufacturing order among the manufacturing
// orders: P/12 is taken there, so the new one is P/13 and the counter follows; the sales
// orders stay as they were.
TEST_F(MnfConversionsTest, AQuoteBecomesAManufacturingOrderNumberedAmongItsOwnKind) {
    AddConversionSeries(Db, "QP", "BDG_SLS", "P", "D", "F");
    StoreOrder("MNF-12", "P", {"1"}, 12, TNumbering::nmKeep);
    Db.Exec("UPDATE SERIES SET COUNTER = 11 WHERE CD_SERIES = 'P'");
    auto quote = NewTestQuote("QUOTE-1", "QP");
    SetTestText(*quote, "DS_CUSTOMER", "Oak & Co");
    SetTestText(*quote, "PRICE_TYPE", "P");
    SetTestText(*quote, "PRI_POINT_VALUE", "2");
    SetTestText(*quote, "WITHHOLDING_PAYED", "Y");
    for (int i = 1; i <= 2; ++i) {
        TCustomOrm& line =
            AddTestSalesLine(*quote, QStringLiteral("Quoted %1").arg(i), QString::number(i), "10");
        SetTestText(line, "PRC_DISC", "10");
        SetTestText(line, "PRI_POINTS", "15");
    }
    CalculateTestDocument(*quote, BdgSlsKind());
    TBudgetsSlsModel quotes(*Setup->DBController(), Formats, true);
    quotes.SaveDocument(*Series, *quote, TNumbering::nmFix, true);
    const qint64 salesOrders = Rows("ORDERS_SLS") + Rows("LIN_ORD_SLS");

    const TIdDocument made = Service->BudgetSlsToOrderMnf("QUOTE-1");
    EXPECT_EQ(made.NUMBER_TARGET, 13);
    EXPECT_EQ(made.TEXT_TARGET, "P/0000013");
    EXPECT_EQ(made.TYPE_TARGET, "Pedido (Manufacturing)");
    EXPECT_EQ(made.MODULE_TARGET, TAppModule::amOrdersMnf);
    EXPECT_EQ(Counter("P"), 13);
    EXPECT_EQ(Rows("ORDERS_SLS") + Rows("LIN_ORD_SLS"), salesOrders);
    EXPECT_EQ(
        Text("SELECT ID_BDG_SLS || '/' || PRICE_TYPE || '/' || PRI_POINT_VALUE || '/' || WITHHOLDING_PAYED "
             "|| '/' || CD_DOC_STATE FROM ORDERS_MNF WHERE ID_ORD_MNF = :i",
             {{"i", made.ID_DOC_TARGET}}),
        "QUOTE-1/P/2.0000000/N/IN_COURSE");
    // Points 15 at 2 each: 30 a unit, no discount.
    EXPECT_EQ(Text("SELECT LN_ORD_MNF || ':' || ID_BDG_SLS || '/' || LN_BDG_SLS || '/' || PRI_UNIT || '/' || "
                   "IMP_NET FROM LIN_ORD_MNF WHERE ID_ORD_MNF = :i ORDER BY LN_ORD_MNF",
                   {{"i", made.ID_DOC_TARGET}}),
              "1:QUOTE-1/1/30.0000000/30.000|2:QUOTE-1/2/30.0000000/60.000");
    EXPECT_EQ(
        Db.Count("SELECT COUNT(*) FROM CMP_ORD_MNF") + Db.Count("SELECT COUNT(*) FROM LIN_ORD_MNF_PROPS"), 0);
}

// The quote's payment form travels through its manufacturing order and that order's note
// into the invoice, which plans its due dates from it.
TEST_F(MnfConversionsTest, TheInvoiceOfAManufacturingOrdersNotePlansItsDueDates) {
    AddConversionSeries(Db, "QP", "BDG_SLS", "P", "D", "F");
    auto quote = NewTestQuote("QUOTE-1", "QP");
    SetTestText(*quote, "CD_PAYMENT_FORM", "30");
    AddTestSalesLine(*quote, QStringLiteral("Quoted"), "2", "10");
    CalculateTestDocument(*quote, BdgSlsKind());
    TBudgetsSlsModel quotes(*Setup->DBController(), Formats, true);
    quotes.SaveDocument(*Series, *quote, TNumbering::nmFix, true);

    const TIdDocument order = Service->BudgetSlsToOrderMnf("QUOTE-1");
    const TIdDocument note = Service->OrderMnfToDeliveryNSls(order.ID_DOC_TARGET);
    SetInvoiceReceivables(std::make_shared<TNamedDueDates>());
    const TIdDocument invoice = Service->DeliveryNSlsToInvoiceSls(note.ID_DOC_TARGET);
    SetInvoiceReceivables(nullptr);
    EXPECT_EQ(Text("SELECT CD_PAYMENT_FORM || ' ' || COALESCE(DS_DUE_DATES, 'null') FROM INVOICES_SLS "
                   "WHERE ID_INV_SLS = :i",
                   {{"i", invoice.ID_DOC_TARGET}}),
              "30 C1:30");
}

// Only the quote-to-manufacturing-order member takes a series of another kind: every
// other member refuses it, storing nothing.
TEST_F(MnfConversionsTest, OnlyTheManufacturingOrderTakesASeriesOfAnotherKind) {
    AddConversionSeries(Db, "MX", "ORD_MNF", "", "F", "D");
    StoreOrder("MNF-1", "MX", {"1"});
    AddConversionSeries(Db, "QX", "BDG_SLS", "F", "D", "F");
    auto quote = NewTestQuote("QUOTE-1", "QX");
    AddTestSalesLine(*quote, "Quoted", "1", "10");
    CalculateTestDocument(*quote, BdgSlsKind());
    TBudgetsSlsModel quotes(*Setup->DBController(), Formats, true);
    quotes.SaveDocument(*Series, *quote, TNumbering::nmFix, true);
    const qint64 counters = Db.Count("SELECT SUM(COUNTER) FROM SERIES");

    EXPECT_EQ(MessageOf([&] { Service->OrderMnfToDeliveryNSls("MNF-1"); }),
              "The series F numbers documents of type INV_SLS, not of type DLN_SLS.");
    EXPECT_EQ(MessageOf([&] { Service->OrderMnfToInvoiceSls("MNF-1"); }),
              "The series D numbers documents of type DLN_SLS, not of type INV_SLS.");
    EXPECT_EQ(MessageOf([&] { Service->BudgetSlsToOrderMnf("QUOTE-1"); }),
              "The series F numbers documents of type INV_SLS, not of type ORD_MNF.");
    EXPECT_EQ(MessageOf([&] { Service->BudgetSlsToOrderSls("QUOTE-1"); }),
              "The series F numbers documents of type INV_SLS, not of type ORD_SLS.");
    EXPECT_EQ(Rows("DELIVERYN_SLS") + Rows("INVOICES_SLS") + Rows("ORDERS_SLS"), 0);
    EXPECT_EQ(Rows("ORDERS_MNF"), 1);
    EXPECT_EQ(Db.Count("SELECT SUM(COUNTER) FROM SERIES"), counters);
    EXPECT_EQ(MessageOf([&] { Service->OrderMnfToInvoiceSls("NONE"); }), "Original document not found! NONE");
}

// Once the manufacturing conversions are registered, the quote's "Convertir en Ped.
// Manufacturing" is offered and its command stores the order with the quote converted.
TEST_F(MnfConversionsTest, TheQuotesCommandOffersTheManufacturingOrderOnceRegistered) {
    Db.Exec("UPDATE DOC_TYPES SET CD_STATE_READY_FOR_01 = 'READY', CD_STATE_CONVERTED_01 = 'CONVERTED' "
            "WHERE CD_DOC_TYPE = 'BDG_SLS'");
    TWorkflowsController workflow(*Setup);
    workflow.SetDocumentType(DocumentTypes::BdgSls);
    TBudgetsSlsModel quotes(*Setup->DBController(), Formats, true);
    TBudgetsSlsConversion toOrderMnf(quotes, workflow, TBudgetSlsTarget::btOrderMnf);
    EXPECT_FALSE(toOrderMnf.Available());
    RegisterManufacturingConversions();
    EXPECT_EQ(toOrderMnf.MenuText(), "Convertir en Ped. Manufacturing");
    EXPECT_TRUE(toOrderMnf.Available());
    for (const char* name : {"OrderMnfToDeliveryNSls", "OrderMnfToInvoiceSls"})
        EXPECT_NE(DocumentConversions::Find(QLatin1String(name)), nullptr) << name;

    auto quote = NewTestQuote("QUOTE-1", "Q");
    SetTestText(*quote, "CD_DOC_STATE", "READY");
    AddTestSalesLine(*quote, "Quoted", "2", "10");
    CalculateTestDocument(*quote, BdgSlsKind());
    quotes.SaveDocument(*Series, *quote, TNumbering::nmFix, true);
    const TIdDocument made = toOrderMnf.Convert("QUOTE-1", "READY");
    EXPECT_EQ(Text("SELECT CD_SERIES || '/' || NM_ORD_MNF || '/' || IMP_NET FROM ORDERS_MNF"), "O/1/20.000");
    EXPECT_EQ(Text("SELECT CD_DOC_STATE FROM BUDGETS_SLS"), "CONVERTED");
    EXPECT_EQ(made.TEXT_TARGET, "O/0000001");

    for (const TConversionMember& member : ManufacturingConversionMembers())
        DocumentConversions::Register(member.Name, nullptr);
}
