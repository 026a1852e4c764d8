// The conversions of the purchase chain on a copy of the documents template: the line
// references of every step, the header's single source, the copied header, the tax
// regime of the target series, a source line deleted meanwhile, and the purchase quote's
// convert command through the registered conversions.
#include "ControllerConversions.h"
#include "ControllerSeries.h"
#include "ControllerWorkflows.h"
#include "ConversionsTestData.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "DocumentConversions.h"
#include "DocumentsDatabase.h"
#include "ModelBudgetsPrs.h"
#include "ModelBudgetsPrsConversions.h"
#include "PurchaseQuoteTestData.h"
#include "QtPrinters.h"
#include "SalesConversions.h"
#include "SalesDocumentTestData.h"
#include "TestFailures.h"

#include <gtest/gtest.h>

namespace {

const TDisplayFormats Formats;

} // namespace

class PurchaseConversionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        CreatePurchaseQuoteTables(Db);
        for (const QString& type : {DocumentTypes::OrdPrs, DocumentTypes::DlnPrs, DocumentTypes::InvPrs}) {
            Db.AddNumberKey(type);
            AddTestWorkflow(Db, type);
        }
        // PQ numbers quotes made into orders PO, notes PD and invoices PF; PE into an
        // invoice series of regime "E".
        AddConversionSeries(Db, "PQ", "BDG_PRS", "PO", "PD", "PF");
        AddConversionSeries(Db, "PO", "ORD_PRS", "", "PD", "PF");
        AddConversionSeries(Db, "PD", "DLN_PRS", "", "", "PF");
        AddConversionSeries(Db, "PF", "INV_PRS");
        AddConversionSeries(Db, "PE", "BDG_PRS", "PO", "PD", "FE");
        AddConversionSeries(Db, "FE", "INV_PRS");
        Db.Exec("UPDATE SERIES SET VAT_REGIME = 'E' WHERE CD_SERIES = 'FE'");
        Setup = Db.NewSetup();
        Series = std::make_unique<TSeriesController>(*Setup);
        Service = std::make_unique<TConversionsController>(*Setup);
    }

    // A stored quote of supplier P1 with lines numbered 1, 2 and 5, tax G 21 %.
    void StoreQuote(const QString& AId, const QString& ASeries = "PQ", const QString& AState = "IN_COURSE") {
        auto quote = NewTestPurchaseQuote(AId, ASeries);
        SetTestText(*quote, "CD_DOC_STATE", AState);
        SetTestText(*quote, "DS_SUPPLIER", "Pine & Co");
        SetTestText(*quote, "CD_SUPPLIER_TYPE", "MAD");
        SetTestText(*quote, "WITHHOLDING_PAYED", "Y");
        SetTestText(*quote, "CITY", "Soria");
        const int numbers[] = {1, 2, 5};
        for (int number : numbers) {
            TCustomOrm& line = AddTestSalesLine(*quote, QStringLiteral("Board %1").arg(number), "2", "10");
            SetTestText(line, "LN_BDG_PRS", QString::number(number));
            SetTestText(line, "PRI_POINTS", "3");
        }
        CalculateTestDocument(*quote, BdgPrsKind());
        TBudgetsPrsModel quotes(*Setup->DBController(), Formats, true);
        quotes.SaveDocument(*Series, *quote, TNumbering::nmFix, true);
    }

    QString Text(const QString& ASQL, const QVariantMap& AParams = {}) {
        return Db.Column(ASQL, AParams).join(QLatin1Char('|'));
    }
    qint64 Rows(const QString& ATable) { return Db.Count("SELECT COUNT(*) FROM " + ATable); }

    DocumentsDatabase Db;
    std::unique_ptr<TSetup> Setup;
    std::unique_ptr<TSeriesController> Series;
    std::unique_ptr<TConversionsController> Service;
};

// Quote -> order -> delivery note -> invoice: each line names every earlier line of the
// chain, each header only its source; the header travels, "Y" withholding included, and
// the invoice is dated today.
TEST_F(PurchaseConversionsTest, TheChainCarriesEveryEarlierLineAndOnlyTheSourceOnTheHeader) {
    StoreQuote("QUOTE-1");
    const TIdDocument order = Service->BudgetPrsToOrderPrs("QUOTE-1");
    const TIdDocument note = Service->OrderPrsToDeliveryNPrs(order.ID_DOC_TARGET);
    const TIdDocument invoice = Service->DeliveryNPrsToInvoicePrs(note.ID_DOC_TARGET);
    const QVariantMap ids{{"o", order.ID_DOC_TARGET}, {"d", note.ID_DOC_TARGET}};

    EXPECT_EQ(Text("SELECT LN_ORD_PRS || ':' || ID_BDG_PRS || '/' || LN_BDG_PRS || '/' || PRI_POINTS "
                   "FROM LIN_ORD_PRS ORDER BY LN_ORD_PRS"),
              "1:QUOTE-1/1/3.0000000|2:QUOTE-1/2/3.0000000|3:QUOTE-1/5/3.0000000");
    EXPECT_EQ(Text("SELECT LN_DLN_PRS || ':' || ID_BDG_PRS || '/' || LN_BDG_PRS || '/' || IIF(ID_ORD_PRS = "
                   ":o, 'Y', 'N') || "
                   "'/' || LN_ORD_PRS FROM LIN_DLN_PRS ORDER BY LN_DLN_PRS",
                   ids),
              "1:QUOTE-1/1/Y/1|2:QUOTE-1/2/Y/2|3:QUOTE-1/5/Y/3");
    EXPECT_EQ(Text("SELECT LN_INV_PRS || ':' || ID_BDG_PRS || '/' || LN_BDG_PRS || '/' || IIF(ID_ORD_PRS = "
                   ":o, 'Y', 'N') || "
                   "'/' || LN_ORD_PRS || '/' || IIF(ID_DLN_PRS = :d, 'Y', 'N') || '/' || LN_DLN_PRS "
                   "|| '/' || PRI_UNIT "
                   "FROM LIN_INV_PRS ORDER BY LN_INV_PRS",
                   ids),
              "1:QUOTE-1/1/Y/1/Y/1/10.0000000|2:QUOTE-1/2/Y/2/Y/2/10.0000000|"
              "3:QUOTE-1/5/Y/3/Y/3/10.0000000");
    EXPECT_EQ(Text("SELECT ID_BDG_PRS FROM ORDERS_PRS"), "QUOTE-1");
    EXPECT_EQ(Text("SELECT COALESCE(ID_BDG_PRS, 'null') || '/' || IIF(ID_ORD_PRS = :o, 'Y', 'N') FROM "
                   "DELIVERYN_PRS",
                   ids),
              "null/Y");
    EXPECT_EQ(Text("SELECT COALESCE(ID_BDG_PRS, 'null') || '/' || COALESCE(ID_ORD_PRS, 'null') || '/' || "
                   "IIF(ID_DLN_PRS = :d, 'Y', 'N') FROM INVOICES_PRS",
                   ids),
              "null/null/Y");
    for (const char* table : {"ORDERS_PRS", "DELIVERYN_PRS", "INVOICES_PRS"})
        EXPECT_EQ(
            Text(QStringLiteral("SELECT WITHHOLDING_PAYED || '/' || CD_SUPPLIER || '/' || DS_SUPPLIER || "
                                "'/' || CD_SUPPLIER_TYPE || '/' || CITY || '/' || CD_DOC_STATE FROM ") +
                 QLatin1String(table)),
            "Y/P1/Pine & Co/MAD/Soria/IN_COURSE")
            << table;
    EXPECT_EQ(invoice.DTE_TARGET.date(), QDate::currentDate());
    EXPECT_EQ(Text("SELECT CAST(DTE_INV_PRS AS DATE) FROM INVOICES_PRS"),
              QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(invoice.TEXT_TARGET, "PF/0000001");
    EXPECT_EQ(invoice.IMP_NET_TARGET, TFixed::Parse(u"60"));
    EXPECT_EQ(Db.Count("SELECT COUNTER FROM SERIES WHERE CD_SERIES = 'PF'"), 1);
}

// The labels, modules and party of what each member tells.
TEST_F(PurchaseConversionsTest, EachMemberTellsItsKindsAndTheSupplier) {
    StoreQuote("QUOTE-1");
    const TIdDocument order = Service->BudgetPrsToOrderPrs("QUOTE-1");
    const TIdDocument note = Service->BudgetPrsToDeliveryNPrs("QUOTE-1");
    const struct {
        TIdDocument Made;
        const char* Origin;
        TAppModule OriginModule;
        const char* Target;
        TAppModule TargetModule;
    } cases[] = {
        {order, "Presupuesto (com)", TAppModule::amBudgetsPrs, "Pedido (com)", TAppModule::amOrdersPrs},
        {note, "Presupuesto (com)", TAppModule::amBudgetsPrs, "Albarán (com)", TAppModule::amDeliveryNPrs},
        {Service->BudgetPrsToInvoicePrs("QUOTE-1"), "Presupuesto (com)", TAppModule::amBudgetsPrs,
         "Factura (com)", TAppModule::amInvoicesPrs},
        {Service->OrderPrsToDeliveryNPrs(order.ID_DOC_TARGET), "Pedido (com)", TAppModule::amOrdersPrs,
         "Albarán (com)", TAppModule::amDeliveryNPrs},
        {Service->OrderPrsToInvoicePrs(order.ID_DOC_TARGET), "Pedido (com)", TAppModule::amOrdersPrs,
         "Factura (com)", TAppModule::amInvoicesPrs},
        {Service->DeliveryNPrsToInvoicePrs(note.ID_DOC_TARGET), "Albarán (com)", TAppModule::amDeliveryNPrs,
         "Factura (com)", TAppModule::amInvoicesPrs}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.Made.TYPE_ORIGIN, c.Origin) << c.Target;
        EXPECT_EQ(c.Made.MODULE_ORIGIN, c.OriginModule) << c.Target;
        EXPECT_EQ(c.Made.TYPE_TARGET, c.Target) << c.Origin;
        EXPECT_EQ(c.Made.MODULE_TARGET, c.TargetModule) << c.Origin;
        EXPECT_EQ(c.Made.DS_DOCUMENT, "(P1)  Pine & Co");
    }
    EXPECT_EQ(Rows("LIN_INV_PRS"), 9);
    // The 46 header columns copied: the supplier's, none of a customer.
    for (const TConversionMember& member : PurchaseConversionMembers()) {
        EXPECT_EQ(member.HeaderColumns.size(), 46) << member.Name.toStdString();
        EXPECT_TRUE(member.HeaderColumns.filter(QStringLiteral("CUSTOMER")).isEmpty());
        EXPECT_FALSE(member.HeaderColumns.contains(QStringLiteral("ACCOUNT_BLOCKED")));
        EXPECT_EQ(member.HeaderColumns.at(3), "CD_SUPPLIER");
        EXPECT_EQ(member.HeaderColumns.last(), "WITHHOLDING_PAYED");
    }
}

// An invoice series of regime "E" clears the line taxes; a target series of another kind
// is refused, storing nothing.
TEST_F(PurchaseConversionsTest, TheTargetSeriesDecidesTheTaxesAndMustBeOfTheTargetsKind) {
    StoreQuote("QUOTE-E", "PE");
    Service->BudgetPrsToInvoicePrs("QUOTE-E");
    EXPECT_EQ(Text("SELECT VAT_REGIME FROM INVOICES_PRS"), "E");
    EXPECT_EQ(Text("SELECT DISTINCT COALESCE(CD_TAX, '-') || '/' || COALESCE(CAST(PRC_TAX AS VARCHAR(20)), "
                   "'-') || '/' || "
                   "APPLY_SURCHARGE FROM LIN_INV_PRS"),
              "-/-/N");

    AddConversionSeries(Db, "PX", "BDG_PRS", "PF", "PF", "PO");
    StoreQuote("QUOTE-X", "PX");
    const qint64 counters = Db.Count("SELECT SUM(COUNTER) FROM SERIES");
    EXPECT_EQ(MessageOf([&] { Service->BudgetPrsToOrderPrs("QUOTE-X"); }),
              "The series PF numbers documents of type INV_PRS, not of type ORD_PRS.");
    EXPECT_EQ(MessageOf([&] { Service->BudgetPrsToInvoicePrs("QUOTE-X"); }),
              "The series PO numbers documents of type ORD_PRS, not of type INV_PRS.");
    EXPECT_EQ(Rows("ORDERS_PRS") + Rows("LIN_ORD_PRS"), 0);
    EXPECT_EQ(Rows("INVOICES_PRS"), 1);
    EXPECT_EQ(Db.Count("SELECT SUM(COUNTER) FROM SERIES"), counters);
    EXPECT_EQ(MessageOf([&] { Service->OrderPrsToInvoicePrs("NONE"); }), "Original document not found! NONE");
}

// A quote line another user deletes while the order is stored breaks the line's foreign
// key: the database's error reaches the caller and nothing of the order is stored.
TEST_F(PurchaseConversionsTest, ASourceLineDeletedMeanwhileStoresNothing) {
    StoreQuote("QUOTE-1");
    Db.DB().ExecuteDirect(
        "ALTER TABLE LIN_BDG_PRS ADD CONSTRAINT UK_LIN_BDG_PRS UNIQUE (ID_BDG_PRS, LN_BDG_PRS)");
    Db.DB().ExecuteDirect("ALTER TABLE LIN_ORD_PRS ADD CONSTRAINT FK_LIN_ORD_PRS_02 FOREIGN KEY (ID_BDG_PRS, "
                          "LN_BDG_PRS) REFERENCES LIN_BDG_PRS (ID_BDG_PRS, LN_BDG_PRS)");
    Db.DB().ExecuteDirect("CREATE TRIGGER OTHER_USER FOR ORDERS_PRS AFTER INSERT AS BEGIN "
                          "IN AUTONOMOUS TRANSACTION DO DELETE FROM LIN_BDG_PRS WHERE LN_BDG_PRS = 5; END");
    const qint64 counters = Db.Count("SELECT SUM(COUNTER) FROM SERIES");
    const QString failure = MessageOf([&] { Service->BudgetPrsToOrderPrs("QUOTE-1"); });
    EXPECT_TRUE(failure.contains("FK_LIN_ORD_PRS_02")) << failure.toStdString();
    EXPECT_EQ(Rows("ORDERS_PRS") + Rows("LIN_ORD_PRS"), 0);
    EXPECT_EQ(Db.Count("SELECT SUM(COUNTER) FROM SERIES"), counters);
    EXPECT_EQ(Rows("LIN_BDG_PRS"), 2);
    EXPECT_FALSE(Setup->DBController()->InTransaction());
}

// Once registered, the purchase quote's commands find their conversions by name and the
// order's conversion leaves the main window's invoice design shortcut in place.
TEST_F(PurchaseConversionsTest, TheQuotesCommandsFindTheRegisteredConversions) {
    Db.Exec("UPDATE DOC_TYPES SET CD_STATE_READY_FOR_01 = 'READY', CD_STATE_CONVERTED_01 = 'CONVERTED' "
            "WHERE CD_DOC_TYPE = 'BDG_PRS'");
    TWorkflowsController workflow(*Setup);
    workflow.SetDocumentType(DocumentTypes::BdgPrs);
    TBudgetsPrsModel quotes(*Setup->DBController(), Formats, true);
    const auto command = [&](TBudgetPrsTarget ATarget) {
        return TKindDocumentConversion(quotes, workflow, BudgetPrsConversionKind(ATarget));
    };
    EXPECT_FALSE(command(TBudgetPrsTarget::btOrder).Available());
    RegisterPurchaseConversions();
    for (TBudgetPrsTarget target :
         {TBudgetPrsTarget::btOrder, TBudgetPrsTarget::btDeliveryNote, TBudgetPrsTarget::btInvoice})
        EXPECT_TRUE(command(target).Available()) << command(target).MenuText().toStdString();
    for (const TConversionMember& member : PurchaseConversionMembers())
        EXPECT_NE(DocumentConversions::Find(member.Name), nullptr) << member.Name.toStdString();

    int designs = 0;
    Setup->SetOnInvReportDesign([&designs](TSetup&) { ++designs; });
    Setup->SetOnInvDocumentDesign([&designs](TSetup&) { designs += 10; });
    StoreQuote("QUOTE-1", "PQ", "READY");
    const TIdDocument made = command(TBudgetPrsTarget::btOrder).Convert("QUOTE-1", "READY");
    EXPECT_EQ(made.TEXT_TARGET, "PO/0000001");
    EXPECT_EQ(Text("SELECT CD_DOC_STATE FROM BUDGETS_PRS"), "CONVERTED");
    Setup->DoOnInvReportDesign();
    Setup->DoOnInvDocumentDesign();
    EXPECT_EQ(designs, 11);

    for (const TConversionMember& member : PurchaseConversionMembers())
        DocumentConversions::Register(member.Name, nullptr);
}
