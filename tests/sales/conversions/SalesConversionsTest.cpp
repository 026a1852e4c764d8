// The sales conversions on a copy of the documents template: the chain of references on
// the lines, the target series' tax regime, numbering and its refusals, the delivery note
// into an invoice with the customer file's address and the planned due dates, a failure
// that stores nothing, the quote's convert command through the registered converters, the
// lines of a note added to a stored invoice, and two workstations numbering one series.
#include "SalesConversions.h"
#include "ControllerConversions.h"
#include "ControllerSeries.h"
#include "ControllerWorkflows.h"
#include "ConversionsTestData.h"
#include "Corvelan.Clock.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "DocumentConversions.h"
#include "DocumentsDatabase.h"
#include "InvoiceReceivables.h"
#include "ModelBudgetsSls.h"
#include "ModelBudgetsSlsConversions.h"
#include "ModelDeliveryNSls.h"
#include "ModelInvoicesSls.h"
#include "ModelOrdersSls.h"
#include "NumbersByHand.h"
#include "QtPrinters.h"
#include "QuoteTestData.h"
#include "SalesDocumentTestData.h"
#include "TestFailures.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

const TDisplayFormats Formats;

class TFixedClock : public TClock {
public:
    QDateTime Now() const override { return QDateTime(QDate(2026, 3, 20), QTime(16, 45)); }
    std::unique_ptr<TClockTimer> CreateTimer() override { return nullptr; }
};

// Due dates thirty days after the document date, for a payment form.
class TThirtyDays final : public IInvoiceReceivables {
public:
    QList<TIdDocument> InvoiceSlsToEventCollection(TSetup&, const QString&,
                                                   const TShowMessageEvent&) override {
        return {};
    }
    QString GetDS_DUE_DATES(TSetup&, const QString& ACustomer, const QDateTime& ADate,
                            const QString& APaymentForm, const TShowMessageEvent&) override {
        if (APaymentForm.isEmpty()) return {};
        return ACustomer + QLatin1Char(':') + ADate.addDays(30).toString("dd/MM/yyyy");
    }
};

void SetDate(TCustomOrm& ARecord, const char* AColumn, QDate ADate) {
    ARecord.Edit();
    ARecord.Field(QLatin1String(AColumn)).SetAsDateTime(QDateTime(ADate, QTime(0, 0)));
    ARecord.Post();
}

} // namespace

class SalesConversionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrepareConversionsDatabase(Db);
        Setup = Db.NewSetup();
        Series = std::make_unique<TSeriesController>(*Setup);
        Service = std::make_unique<TConversionsController>(*Setup);
    }
    void AddSeries(const char* ACode, const char* AType) { AddConversionSeries(Db, ACode, AType); }

    // Stores a new document of the kind with its totals, under the first free number.
    template <class TModel, class THeader> void Store(THeader& ADocument) {
        TModel model(*Setup->DBController(), Formats, true);
        CalculateTestDocument(ADocument, model.Kind());
        model.SaveDocument(*Series, ADocument, TNumbering::nmFix, true);
    }

    // A quote of customer C1 in series Q with three lines, tax G.
    void StoreQuote(const QString& AId, const QString& AState = "READY") {
        auto quote = NewTestQuote(AId, "Q");
        SetTestText(*quote, "CD_DOC_STATE", AState);
        SetTestText(*quote, "DS_CUSTOMER", "Oak & Co");
        for (int i = 1; i <= 3; ++i)
            AddTestSalesLine(*quote, QStringLiteral("Quoted %1").arg(i), QString::number(i), "10.5");
        Store<TBudgetsSlsModel>(*quote);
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

// Order lines 4 and 9, made from quote lines 2 and 3, give invoice lines 1 and 2 that name
// both; the invoice's header names only the order and starts in its type's initial state.
TEST_F(SalesConversionsTest, AnOrderBecomesAnInvoiceWhoseLinesCarryTheChain) {
    TOrderSlsOrm order(Formats);
    FillTestSalesHeader(order, OrdSlsKind(), "ORD-1", "P");
    SetTestText(order, "ID_BDG_SLS", "QUOTE-1");
    SetTestText(order, "DS_CUSTOMER", "Oak & Co");
    SetTestText(order, "REMARK", "Not carried");
    for (const auto& [number, quoteLine] : QList<QPair<int, int>>{{4, 2}, {9, 3}}) {
        TCustomOrm& line = AddTestSalesLine(order, QStringLiteral("Line %1").arg(number), "2", "100");
        SetTestText(line, "ID_BDG_SLS", "QUOTE-1");
        SetTestText(line, "LN_BDG_SLS", QString::number(quoteLine));
        SetTestText(line, "PRC_DISC", "10");
    }
    Store<TOrdSlsModel>(order);
    Db.Exec("UPDATE LIN_ORD_SLS SET LN_ORD_SLS = CASE LN_ORD_SLS WHEN 1 THEN 4 ELSE 9 END");

    const TIdDocument made = Service->OrderSlsToInvoiceSls("ORD-1");
    EXPECT_EQ(
        Text("SELECT LN_INV_SLS || ' ' || ID_ORD_SLS || ' ' || LN_ORD_SLS || ' ' || ID_BDG_SLS || ' ' || "
             "LN_BDG_SLS || ' ' || PRC_DISC || ' ' || CD_TAX || ' ' || IMP_NET FROM LIN_INV_SLS ORDER BY 1"),
        "1 ORD-1 4 QUOTE-1 2 10.000 G 180.000|2 ORD-1 9 QUOTE-1 3 10.000 G 180.000");
    EXPECT_EQ(
        Text("SELECT ID_ORD_SLS || ' ' || COALESCE(ID_BDG_SLS, 'null') || ' ' || CD_DOC_STATE || ' ' || "
             "CD_SERIES || ' ' || NM_INV_SLS || ' ' || COALESCE(REMARK, 'null') || ' ' || IMP_TOTAL "
             "FROM INVOICES_SLS"),
        "ORD-1 null IN_COURSE F 1 null 435.600");
    EXPECT_EQ(made.DS_DOCUMENT, "(C1)  Oak & Co");
    EXPECT_EQ(QStringList({made.TYPE_ORIGIN, made.ID_DOC_ORIGIN, made.TEXT_ORIGIN, made.TYPE_TARGET,
                           made.CD_SERIE_TARGET, made.TEXT_TARGET}),
              (QStringList{"Pedido (vta)", "ORD-1", "P/0000001", "Factura (vta)", "F", "F/0000001"}));
    EXPECT_EQ(made.MODULE_ORIGIN, TAppModule::amOrdersSls);
    EXPECT_EQ(made.MODULE_TARGET, TAppModule::amInvoicesSls);
    EXPECT_EQ(made.ID_DOC_TARGET, Text("SELECT ID_INV_SLS FROM INVOICES_SLS"));
    EXPECT_EQ(made.IMP_NET_TARGET, TFixed::Parse(u"360"));
    EXPECT_EQ(made.IMP_TOTAL_TARGET, TFixed::Parse(u"435.6"));
    // The order is only read.
    EXPECT_EQ(Text("SELECT CD_DOC_STATE FROM ORDERS_SLS"), "IN_COURSE");
}

// Only the regime "N", exactly, keeps the lines' taxes; the header takes the series' regime.
TEST_F(SalesConversionsTest, TheTargetSeriesRegimeDecidesTheLinesTaxes) {
    StoreQuote("QUOTE-1");
    const struct {
        QVariant Regime;
        QString Lines;
        QString Header;
    } cases[] = {{"N", "G 21.000 N 2.205", "N 13.230"},
                 {"n", "null null N null", "n null"},
                 {QVariant(), "null null N null", "null null"}};
    for (const auto& c : cases) {
        Db.Exec("UPDATE SERIES SET VAT_REGIME = :r WHERE CD_SERIES = 'D'", {{"r", c.Regime}});
        const TIdDocument made = Service->BudgetSlsToDeliveryNSls("QUOTE-1");
        const QVariantMap id{{"i", made.ID_DOC_TARGET}};
        EXPECT_EQ(
            Text(
                "SELECT COALESCE(CD_TAX, 'null') || ' ' || COALESCE(CAST(PRC_TAX AS VARCHAR(20)), 'null') || "
                "' ' || "
                "APPLY_SURCHARGE || ' ' || COALESCE(CAST(IMP_TAX AS VARCHAR(20)), 'null') FROM LIN_DLN_SLS "
                "WHERE ID_DLN_SLS = :i AND LN_DLN_SLS = 1",
                id),
            c.Lines)
            << c.Regime.toString().toStdString();
        EXPECT_EQ(Text("SELECT COALESCE(VAT_REGIME, 'null') || ' ' || COALESCE(CAST(IMP_TAX AS VARCHAR(20)), "
                       "'null') FROM DELIVERYN_SLS "
                       "WHERE ID_DLN_SLS = :i",
                       id),
                  c.Header);
    }
    // Each conversion of the same quote is a note of its own.
    EXPECT_EQ(Text("SELECT LIST(NM_DLN_SLS) FROM (SELECT NM_DLN_SLS FROM DELIVERYN_SLS ORDER BY 1)"),
              "1,2,3");
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM LIN_DLN_SLS WHERE ID_BDG_SLS = 'QUOTE-1'"), 9);
}

// The number is the first free one from the counter up, and the counter follows it.
TEST_F(SalesConversionsTest, TheNumberStepsPastAStoredOneAndTheCounterFollows) {
    StoreQuote("QUOTE-1");
    Db.Exec("UPDATE SERIES SET COUNTER = 9 WHERE CD_SERIES = 'F'");
    auto stored = std::make_unique<TInvoiceSlsOrm>(Formats);
    FillTestSalesHeader(*stored, InvSlsKind(), "INV-10", "F");
    SetTestText(*stored, "NM_INV_SLS", "10");
    CalculateTestDocument(*stored, InvSlsKind());
    WithNumbersByHand(*Setup->DBController(), QStringLiteral("F"), [&] {
        TInvSlsModel(*Setup->DBController(), Formats, true)
            .SaveDocument(*Series, *stored, TNumbering::nmKeep, true);
    });

    const TIdDocument made = Service->BudgetSlsToInvoiceSls("QUOTE-1");
    EXPECT_EQ(made.NUMBER_TARGET, 11);
    EXPECT_EQ(made.TEXT_TARGET, "F/0000011");
    EXPECT_EQ(Counter("F"), 11);
    EXPECT_EQ(Text("SELECT NM_INV_SLS FROM INVOICES_SLS WHERE ID_INV_SLS = :i", {{"i", made.ID_DOC_TARGET}}),
              "11");
    EXPECT_EQ(made.DTE_TARGET, QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_EQ(Text("SELECT LIST(LN_INV_SLS || '/' || LN_BDG_SLS) FROM (SELECT * FROM LIN_INV_SLS "
                   "WHERE ID_INV_SLS = :i ORDER BY LN_INV_SLS)",
                   {{"i", made.ID_DOC_TARGET}}),
              "1/1,2/2,3/3");
}

// A delivery note becomes an invoice of its own date, with the address the customer file
// holds now and the due dates the receivables plan; without a planner none are written.
TEST_F(SalesConversionsTest, ANoteBecomesAnInvoiceOfItsDateWithTheCustomersAddressAndDueDates) {
    TClock::Set(std::make_shared<TFixedClock>());
    TDeliveryNSlsOrm note(Formats);
    FillTestSalesHeader(note, DlnSlsKind(), "DLN-1", "D");
    SetDate(note, "DTE_DLN_SLS", QDate(2026, 3, 5));
    SetTestText(note, "CD_PAYMENT_FORM", "30");
    SetTestText(note, "ID_ORD_SLS", "ORD-1");
    SetTestText(note, "ADDR_LINE_1", "Old street 1");
    SetTestText(note, "CITY", "Old town");
    TCustomOrm& line = AddTestSalesLine(note, "Delivered", "2", "50");
    for (const auto& [column, value] : QList<QPair<const char*, QString>>{
             {"ID_ORD_SLS", "ORD-1"}, {"LN_ORD_SLS", "7"}, {"ID_BDG_SLS", "QUOTE-1"}, {"LN_BDG_SLS", "3"}})
        SetTestText(line, column, value);
    Store<TDlnSlsModel>(note);
    Db.Exec("UPDATE CUSTOMERS SET ADDR_LINE_1 = 'New street 9', EMAIL = 'oak@example.com' WHERE CD_CUSTOMER "
            "= 'C1'");

    const TIdDocument unplanned = Service->DeliveryNSlsToInvoiceSls("DLN-1");
    SetInvoiceReceivables(std::make_shared<TThirtyDays>());
    const TIdDocument planned = Service->DeliveryNSlsToInvoiceSls("DLN-1");
    SetInvoiceReceivables(nullptr);

    const QString header =
        "SELECT CAST(DTE_INV_SLS AS DATE) || ' ' || ID_DLN_SLS || ' ' || COALESCE(ID_ORD_SLS, "
        "'null') || ' ' || ADDR_LINE_1 || ' ' || COALESCE(CITY, 'null') || ' ' || EMAIL || ' ' "
        "|| COALESCE(DS_DUE_DATES, 'null') FROM INVOICES_SLS WHERE ID_INV_SLS = :i";
    EXPECT_EQ(Text(header, {{"i", unplanned.ID_DOC_TARGET}}),
              "2026-03-05 DLN-1 null New street 9 null oak@example.com null");
    EXPECT_EQ(Text(header, {{"i", planned.ID_DOC_TARGET}}),
              "2026-03-05 DLN-1 null New street 9 null oak@example.com C1:04/04/2026");
    EXPECT_EQ(planned.DTE_TARGET, QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
    EXPECT_EQ(
        Text("SELECT ID_DLN_SLS || ' ' || LN_DLN_SLS || ' ' || ID_ORD_SLS || ' ' || LN_ORD_SLS || ' ' || "
             "ID_BDG_SLS || ' ' || LN_BDG_SLS || ' ' || COALESCE(ID_ORD_MNF, 'null') FROM LIN_INV_SLS "
             "WHERE ID_INV_SLS = :i",
             {{"i", planned.ID_DOC_TARGET}}),
        "DLN-1 1 ORD-1 7 QUOTE-1 3 null");
    EXPECT_EQ(planned.TYPE_ORIGIN, "Albarán (vta)");
    EXPECT_EQ(planned.TEXT_ORIGIN, "D/0000001");

    // Converted into an order, a quote is dated today by the clock.
    StoreQuote("QUOTE-2");
    EXPECT_EQ(Service->BudgetSlsToOrderSls("QUOTE-2").DTE_TARGET, QDateTime(QDate(2026, 3, 20), QTime(0, 0)));
    TClock::Set(nullptr);
}

// A conversion that cannot be numbered or stored leaves neither rows nor a moved counter:
// a source series naming no target series or a blank one, and a target series of another
// kind, for each member.
TEST_F(SalesConversionsTest, ASeriesThatCannotNumberTheTargetStopsBeforeAnythingIsStored) {
    StoreQuote("QUOTE-1");
    AddSeries("Q2", "BDG_SLS");
    Db.Exec("UPDATE BUDGETS_SLS SET CD_SERIES = 'Q2'");
    EXPECT_EQ(MessageOf([&] { Service->BudgetSlsToInvoiceSls("QUOTE-1"); }),
              "No se ha asignado una serie de Facturas para la serie Q2.");
    // A blank target series has no number to give: the message is shown and the save refuses.
    QStringList shown;
    Service->SetShowMessage([&shown](const QString& AText) { shown << AText; });
    Db.Exec("UPDATE SERIES SET CD_SERIES_INVOICES = ' ' WHERE CD_SERIES = 'Q2'");
    EXPECT_EQ(MessageOf([&] { Service->BudgetSlsToInvoiceSls("QUOTE-1"); }),
              "Debe configurar convenientemente las series de documentos");
    EXPECT_EQ(shown, QStringList{"Debe configurar convenientemente las series de documentos"});
    EXPECT_EQ(Rows("INVOICES_SLS") + Rows("LIN_INV_SLS"), 0);
    Db.Exec("UPDATE BUDGETS_SLS SET CD_SERIES = 'Q'");

    TOrderSlsOrm order(Formats);
    FillTestSalesHeader(order, OrdSlsKind(), "ORD-1", "P");
    AddTestSalesLine(order, "Ordered", "1", "10");
    Store<TOrdSlsModel>(order);
    TDeliveryNSlsOrm note(Formats);
    FillTestSalesHeader(note, DlnSlsKind(), "DLN-1", "D");
    AddTestSalesLine(note, "Delivered", "1", "10");
    Store<TDlnSlsModel>(note);
    // Each source series names, for the member's target kind, a series of another kind.
    AddSeries("WO", "INV_SLS");
    AddSeries("WD", "INV_SLS");
    AddSeries("WF", "DLN_SLS");
    Db.Exec(
        "UPDATE SERIES SET CD_SERIES_ORDERS = 'WO', CD_SERIES_DELIVERYN = 'WD', CD_SERIES_INVOICES = 'WF' "
        "WHERE CD_SERIES IN ('Q', 'P', 'D')");
    const qint64 counters = Db.Count("SELECT SUM(COUNTER) FROM SERIES");
    const qint64 documents = Rows("ORDERS_SLS") + Rows("DELIVERYN_SLS") + Rows("INVOICES_SLS");
    const qint64 lines = Rows("LIN_ORD_SLS") + Rows("LIN_DLN_SLS") + Rows("LIN_INV_SLS");
    const struct {
        const char* Member;
        const char* Source;
        QString Refusal;
    } cases[] = {{"BudgetSlsToOrderSls", "QUOTE-1",
                  "The series WO numbers documents of type INV_SLS, not of type ORD_SLS."},
                 {"BudgetSlsToDeliveryNSls", "QUOTE-1",
                  "The series WD numbers documents of type INV_SLS, not of type DLN_SLS."},
                 {"BudgetSlsToInvoiceSls", "QUOTE-1",
                  "The series WF numbers documents of type DLN_SLS, not of type INV_SLS."},
                 {"OrderSlsToDeliveryNSls", "ORD-1",
                  "The series WD numbers documents of type INV_SLS, not of type DLN_SLS."},
                 {"OrderSlsToInvoiceSls", "ORD-1",
                  "The series WF numbers documents of type DLN_SLS, not of type INV_SLS."},
                 {"DeliveryNSlsToInvoiceSls", "DLN-1",
                  "The series WF numbers documents of type DLN_SLS, not of type INV_SLS."}};
    for (const auto& c : cases) {
        const TConversionMember* member = FindSalesConversionMember(QLatin1String(c.Member));
        ASSERT_NE(member, nullptr) << c.Member;
        EXPECT_EQ(MessageOf([&] { Service->Convert(*member, QLatin1String(c.Source)); }), c.Refusal)
            << c.Member;
    }
    EXPECT_EQ(Db.Count("SELECT SUM(COUNTER) FROM SERIES"), counters);
    EXPECT_EQ(Rows("ORDERS_SLS") + Rows("DELIVERYN_SLS") + Rows("INVOICES_SLS"), documents);
    EXPECT_EQ(Rows("LIN_ORD_SLS") + Rows("LIN_DLN_SLS") + Rows("LIN_INV_SLS"), lines);
    EXPECT_EQ(MessageOf([&] { Service->OrderSlsToInvoiceSls("NONE"); }), "Original document not found! NONE");
}

// After the start-up registration the quote's convert menu offers the sales documents;
// its command converts in one transaction with the quote's converted state, and a
// failing line insert leaves no invoice, no number and the quote as it was.
TEST_F(SalesConversionsTest, TheQuotesConvertCommandRunsTheRegisteredConversionsInItsTransaction) {
    RegisterSalesConversions();
    TWorkflowsController workflow(*Setup);
    workflow.SetDocumentType(DocumentTypes::BdgSls);
    TBudgetsSlsModel quotes(*Setup->DBController(), Formats, true);
    const auto conversion = [&](TBudgetSlsTarget ATarget) {
        return TBudgetsSlsConversion(quotes, workflow, ATarget);
    };
    EXPECT_TRUE(conversion(TBudgetSlsTarget::btOrder).Available());
    EXPECT_TRUE(conversion(TBudgetSlsTarget::btDeliveryNote).Available());
    EXPECT_TRUE(conversion(TBudgetSlsTarget::btInvoice).Available());
    EXPECT_FALSE(conversion(TBudgetSlsTarget::btOrderMnf).Available());
    EXPECT_NE(DocumentConversions::FindLines("DeliveryNSlsAddLinesToInvoiceSls"), nullptr);

    StoreQuote("QUOTE-1");
    const TIdDocument order = conversion(TBudgetSlsTarget::btOrder).Convert("QUOTE-1", "READY");
    EXPECT_EQ(Text("SELECT CD_DOC_STATE FROM BUDGETS_SLS"), "CONVERTED");
    EXPECT_EQ(Text("SELECT ID_BDG_SLS || ' ' || CD_SERIES || ' ' || NM_ORD_SLS || ' ' || WITHHOLDING_PAYED "
                   "FROM ORDERS_SLS WHERE ID_ORD_SLS = :i",
                   {{"i", order.ID_DOC_TARGET}}),
              "QUOTE-1 O 1 N");
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM LIN_ORD_SLS WHERE ID_BDG_SLS = 'QUOTE-1'"), 3);
    EXPECT_EQ(order.TYPE_TARGET, "Pedido (vta)");

    StoreQuote("QUOTE-2", "ACCEPTED");
    Db.DB().ExecuteDirect("CREATE EXCEPTION E_INJECTED 'injected failure'");
    Db.DB().ExecuteDirect("CREATE TRIGGER FAIL_LINE FOR LIN_INV_SLS BEFORE INSERT AS BEGIN "
                          "IF (NEW.LN_INV_SLS = 2) THEN EXCEPTION E_INJECTED; END");
    const qint64 history = Rows("BDG_SLS_STATES");
    EXPECT_THROW(conversion(TBudgetSlsTarget::btInvoice).Convert("QUOTE-2", "ACCEPTED"), std::exception);
    EXPECT_EQ(Rows("INVOICES_SLS"), 0);
    EXPECT_EQ(Rows("LIN_INV_SLS"), 0);
    EXPECT_EQ(Counter("F"), 0);
    EXPECT_EQ(Text("SELECT CD_DOC_STATE FROM BUDGETS_SLS WHERE ID_BDG_SLS = 'QUOTE-2'"), "ACCEPTED");
    EXPECT_EQ(Rows("BDG_SLS_STATES"), history);
    EXPECT_FALSE(Setup->DBController()->InTransaction());

    for (const TConversionMember& member : SalesConversionMembers())
        DocumentConversions::Register(member.Name, nullptr);
    DocumentConversions::RegisterLines("DeliveryNSlsAddLinesToInvoiceSls", nullptr);
}

class NoteLinesIntoInvoiceTest : public SalesConversionsTest {
protected:
    void SetUp() override {
        SalesConversionsTest::SetUp();
        TInvoiceSlsOrm invoice(Formats);
        FillTestSalesHeader(invoice, InvSlsKind(), "INV-1", "F");
        for (int i = 1; i <= 3; ++i)
            AddTestSalesLine(invoice, QStringLiteral("Invoiced %1").arg(i), "1", "100");
        Store<TInvSlsModel>(invoice);
        TDeliveryNSlsOrm note(Formats);
        FillTestSalesHeader(note, DlnSlsKind(), "DLN-1", "D");
        SetDate(note, "DTE_DLN_SLS", QDate(2026, 3, 9));
        SetTestText(note, "HIS_DOCUMENT", "Their ref");
        for (const auto& [quantity, price] : QList<QPair<QString, QString>>{{"2", "50"}, {"4", "25"}}) {
            TCustomOrm& line = AddTestSalesLine(note, "Delivered " + quantity, quantity, price);
            SetTestText(line, "ID_ORD_SLS", "ORD-1");
            SetTestText(line, "LN_ORD_SLS", quantity);
        }
        Store<TDlnSlsModel>(note);
    }
    QString Invoice() {
        return Text(
            "SELECT CAST(DTE_INV_SLS AS DATE) || ' ' || NM_INV_SLS || ' ' || IMP_RAW || ' ' || IMP_TOTAL "
            "FROM INVOICES_SLS");
    }
    QString Lines() {
        return Text(
            "SELECT LIST(LN_INV_SLS || ':' || COALESCE(ID_DLN_SLS, '-') || '/' || COALESCE(LN_DLN_SLS, 0) "
            "|| '/' || COALESCE(ID_ORD_SLS, '-') || '/' || COALESCE(LN_ORD_SLS, 0), ' ') "
            "FROM (SELECT * FROM LIN_INV_SLS ORDER BY LN_INV_SLS)");
    }
};

// The note's lines follow the invoice's own, naming the note and the order; the invoice
// takes the note's date and its totals over all five lines, and keeps its number.
TEST_F(NoteLinesIntoInvoiceTest, TheNotesLinesFollowTheInvoicesOwnAndTheTotalsCoverAll) {
    const TIdDocument made = Service->DeliveryNSlsAddLinesToInvoiceSls("INV-1", "DLN-1");
    EXPECT_EQ(Lines(), "1:-/0/-/0 2:-/0/-/0 3:-/0/-/0 4:DLN-1/1/ORD-1/2 5:DLN-1/2/ORD-1/4");
    EXPECT_EQ(Invoice(), "2026-03-09 1 500.000 605.000");
    EXPECT_EQ(made.NUMBER_TARGET, 1);
    EXPECT_EQ(made.ID_DOC_TARGET, "INV-1");
    EXPECT_EQ(made.TEXT_ORIGIN, "D/0000001");
    EXPECT_EQ(made.IMP_TOTAL_TARGET, TFixed::Parse(u"605"));
    EXPECT_EQ(made.DTE_TARGET.date(), QDate(2026, 3, 9));
    EXPECT_EQ(Counter("F"), 1);
}

// The same note again, an invoice with a receivable or with a journal entry: refused
// before anything changes, in the user's language.
TEST_F(NoteLinesIntoInvoiceTest, AnInvoicedNoteAndAClosedInvoiceAreRefused) {
    Service->DeliveryNSlsAddLinesToInvoiceSls("INV-1", "DLN-1");
    const QString lines = Lines(), invoice = Invoice();
    EXPECT_EQ(MessageOf([&] { Service->DeliveryNSlsAddLinesToInvoiceSls("INV-1", "DLN-1"); }),
              "The delivery note D/0000001 is already invoiced.");
    EXPECT_EQ(Lines(), lines);
    EXPECT_EQ(Invoice(), invoice);
    Setup->SetLanguage(TLanguageLocation::es_ES);
    EXPECT_EQ(
        MessageOf([&] { TConversionsController(*Setup).DeliveryNSlsAddLinesToInvoiceSls("INV-1", "DLN-1"); }),
        "El albarán D/0000001 ya está facturado.");
    Setup->SetLanguage(TLanguageLocation::en_GB);

    // A note invoiced only in part may still be added.
    Db.Exec("UPDATE LIN_INV_SLS SET QTY_QUANTITY = 1 WHERE LN_INV_SLS = 4");
    Db.Exec("DELETE FROM LIN_INV_SLS WHERE LN_INV_SLS = 5");
    Db.Exec("UPDATE INVOICES_SLS SET ID_BOOK_ENTRY = 77");
    const QString closed = Lines();
    EXPECT_EQ(MessageOf([&] { Service->DeliveryNSlsAddLinesToInvoiceSls("INV-1", "DLN-1"); }),
              "The invoice has receivables or a journal entry; it cannot receive more lines.");
    Db.Exec("UPDATE INVOICES_SLS SET ID_BOOK_ENTRY = NULL");
    Db.DB().ExecuteDirect("DROP TABLE EVENTS_COLLECTION");
    Db.DB().ExecuteDirect("CREATE TABLE EVENTS_COLLECTION (ID_EVT_COL VARCHAR(32), ID_INV_SLS VARCHAR(32))");
    Db.Exec("INSERT INTO EVENTS_COLLECTION VALUES ('E-1', 'INV-1')");
    Setup->SetLanguage(TLanguageLocation::es_ES);
    EXPECT_EQ(
        MessageOf([&] { TConversionsController(*Setup).DeliveryNSlsAddLinesToInvoiceSls("INV-1", "DLN-1"); }),
        "La FACTURA tiene Eventos de Cobro o Asiento Contable; no admite más líneas.");
    EXPECT_EQ(Lines(), closed);
    Db.Exec("DELETE FROM EVENTS_COLLECTION");
    TConversionsController(*Setup).DeliveryNSlsAddLinesToInvoiceSls("INV-1", "DLN-1");
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM LIN_INV_SLS WHERE ID_DLN_SLS = 'DLN-1'"), 3);
}

// One workstation converting quotes into invoices of F while another saves invoices of F
// as the invoice screen does: every number once, without a gap.
TEST_F(SalesConversionsTest, AConversionAndAScreenNumberingOneSeriesTakeEveryNumberOnce) {
    constexpr int each = 200;
    StoreQuote("QUOTE-1");
    QStringList failures[2];
    std::thread converter([&] {
        auto setup = Db.NewSetup();
        TConversionsController service(*setup);
        for (int i = 0; i < each; ++i) {
            try {
                service.BudgetSlsToInvoiceSls("QUOTE-1");
            } catch (const std::exception& e) {
                failures[0] << QString::fromUtf8(e.what());
            }
        }
    });
    std::thread screen([&] {
        auto setup = Db.NewSetup();
        TSeriesController series(*setup);
        TInvSlsModel model(*setup->DBController(), Formats, true);
        for (int i = 0; i < each; ++i) {
            try {
                TInvoiceSlsOrm invoice(Formats);
                FillTestSalesHeader(invoice, InvSlsKind(), QStringLiteral("SCREEN-%1").arg(i), "F");
                AddTestSalesLine(invoice, "Line", "1", "10");
                CalculateTestDocument(invoice, InvSlsKind());
                TInvSlsModel::SetNewSerialNumber(series, invoice, "F");
                model.SaveDocument(series, invoice, TNumbering::nmFix, true);
            } catch (const std::exception& e) {
                failures[1] << QString::fromUtf8(e.what());
            }
        }
    });
    converter.join();
    screen.join();
    EXPECT_EQ(failures[0] + failures[1], QStringList());
    EXPECT_EQ(Db.Count("SELECT COUNT(DISTINCT NM_INV_SLS) FROM INVOICES_SLS"), 2 * each);
    EXPECT_EQ(Db.Count("SELECT MIN(NM_INV_SLS) FROM INVOICES_SLS"), 1);
    EXPECT_EQ(Db.Count("SELECT MAX(NM_INV_SLS) FROM INVOICES_SLS"), 2 * each);
    EXPECT_EQ(Counter("F"), 2 * each);
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM LIN_INV_SLS"), 3 * each + each);
}
