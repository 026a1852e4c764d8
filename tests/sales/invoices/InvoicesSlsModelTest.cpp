// The sales invoice on the priced-document model: its records with the delivery note read
// beside each line, exact amounts through save and reload, the number taken only by a
// save that commits, two users on one invoice, the due-dates text, the customer's point
// value and the filter of its list.
#include "ControllerSeries.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ListQueries.h"
#include "Corvelan.Setup.h"
#include "DocumentsDatabase.h"
#include "InvoiceReceivables.h"
#include "InvoiceTestData.h"
#include "ModelInvoicesSls.h"
#include "ModelSeriesEditor.h"
#include "ModelWorkflows.h"
#include "ORMCustomer.h"
#include "QuoteTestData.h"
#include "SalesDocumentTestData.h"
#include "SalesListQueries.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace {

const TDisplayFormats Formats;

std::unique_ptr<TInvoiceSlsOrm> NewInvoice(const QString& id, const QString& series = "F") {
    auto invoice = std::make_unique<TInvoiceSlsOrm>(Formats);
    FillTestSalesHeader(*invoice, InvSlsKind(), id, series);
    return invoice;
}

TEST(InvoicesSlsRecordsTest, TheRecordsHoldTheInvoiceTablesAndTheDeliveryNoteReadBesideALine) {
    const TInvoiceSlsOrm header(Formats);
    const TLinInvSlsOrm line(Formats);
    EXPECT_EQ(header.DataSet().FieldCount(), 111);
    EXPECT_EQ(line.DataSet().FieldCount(), 41);
    for (const char* name : {"SERIAL_NUMBER", "DS_EXPANDED", "DS_TECHNICAL", "PRI_POINTS"})
        EXPECT_EQ(line.FindField(name), nullptr) << name;
    for (const char* name : {"ID_BOOK_ENTRY", "DS_DUE_DATES", "ID_DLN_SLS", "DS_DOC_STATE", "ACCOUNTING"})
        EXPECT_NE(header.FindField(name), nullptr) << name;
    EXPECT_EQ(header.FindField("DTE_EXPECTED"), nullptr);
    // The four columns of the delivery note follow its line number and are never written.
    const QStringList fields = OrmColumnNames(InvSlsKind().LineFields);
    EXPECT_EQ(fields.mid(fields.indexOf("LN_DLN_SLS"), 5),
              (QStringList{"LN_DLN_SLS", "DLN_CD_SERIES", "NM_DLN_SLS", "HIS_DOCUMENT", "DTE_DLN_SLS"}));
    const QStringList stored = OrmColumnNames(InvSlsKind().LineColumns);
    for (const char* name : {"DLN_CD_SERIES", "NM_DLN_SLS", "HIS_DOCUMENT", "DTE_DLN_SLS"})
        EXPECT_FALSE(stored.contains(name)) << name;
    EXPECT_EQ(InvSlsKind().Caption, "Factura (vta)");
    EXPECT_EQ(InvSlsKind().FilesTable, "FILES_INV_SLS");

    auto source = NewInvoice("I-1");
    for (int i = 1; i <= 3; ++i) {
        TCustomOrm& added = AddTestSalesLine(*source, QStringLiteral("Line %1").arg(i), "1", "10");
        SetTestText(added, "LN_INV_SLS", QString::number(i));
    }
    auto clone = source->Clone();
    source.reset();
    ASSERT_EQ(clone->LineCount(), 3);
    EXPECT_EQ(TestText(clone->LineAt(2), "LN_INV_SLS"), "3");
    EXPECT_EQ(TestText(clone->LineAt(2), "DESCRIPTION"), "Line 3");
    EXPECT_EQ(TestText(*clone, "ID_BOOK_ENTRY"), "null");
    EXPECT_EQ(NewInvoice("I-2")->Clone()->LineCount(), 0);
}

// Receivables that plan one instalment per invoice, due on the date given.
class OneInstalment final : public IInvoiceReceivables {
public:
    QList<TIdDocument> InvoiceSlsToEventCollection(TSetup&, const QString& AIdInvoice,
                                                   const TShowMessageEvent&) override {
        TIdDocument made;
        made.ID_DOC_ORIGIN = AIdInvoice;
        return {made};
    }
    QString GetDS_DUE_DATES(TSetup&, const QString&, const QDateTime& ADate, const QString& APaymentForm,
                            const TShowMessageEvent&) override {
        return APaymentForm.trimmed().isEmpty() ? QString() : ADate.toString("dd/MM/yyyy");
    }
};

TEST(InvoiceReceivablesTest, TheReceivablesAreThereOnlyOnceTheProgramSetsThem) {
    EXPECT_FALSE(HasReceivables());
    EXPECT_EQ(InvoiceReceivables(), nullptr);
    SetInvoiceReceivables(std::make_shared<OneInstalment>());
    ASSERT_TRUE(HasReceivables());
    TSetup setup;
    EXPECT_EQ(InvoiceReceivables()->InvoiceSlsToEventCollection(setup, "I-1", {}).value(0).ID_DOC_ORIGIN,
              "I-1");
    EXPECT_EQ(
        InvoiceReceivables()->GetDS_DUE_DATES(setup, "C1", QDateTime(QDate(2026, 3, 2), QTime()), "30", {}),
        "02/03/2026");
    SetInvoiceReceivables(nullptr);
    EXPECT_FALSE(HasReceivables());
}

class InvoicesSlsModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Db.AddNumberKey(DocumentTypes::InvSls);
        CreateQuoteLineTables(Db);
        AddTestWorkflow(Db, DocumentTypes::InvSls);
        Db.Exec("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE, COUNTER) "
                "VALUES ('F', 'INV_SLS', 'Invoices', 'N', 'Y', 0)");
        Open();
    }
    void Open() {
        Setup = Db.NewSetup();
        Series = std::make_unique<TSeriesController>(*Setup);
        Model = std::make_unique<TInvSlsModel>(*Setup->DBController(), Formats, true);
    }
    // A new invoice in series F, its number fixed by the save.
    void SaveNew(TInvoiceSlsOrm& invoice) {
        CalculateTestDocument(invoice, InvSlsKind());
        TInvSlsModel::SetNewSerialNumber(*Series, invoice, "F");
        Model->SaveDocument(*Series, invoice, TNumbering::nmFix, true);
    }
    qint64 Counter() { return Db.Count("SELECT COUNTER FROM SERIES WHERE CD_SERIES = 'F'"); }

    DocumentsDatabase Db;
    std::unique_ptr<TSetup> Setup;
    std::unique_ptr<TSeriesController> Series;
    std::unique_ptr<TInvSlsModel> Model;
};

// Seven decimals of a price and of the point value survive; amounts are stored with their
// three decimals, half to even.
TEST_F(InvoicesSlsModelTest, PricesKeepTheirDecimalsAndAmountsAreRoundedHalfToEven) {
    auto invoice = NewInvoice("I-1");
    SetTestText(*invoice, "PRI_POINT_VALUE", "0.1234567");
    TCustomOrm& line = AddTestSalesLine(*invoice, "Oak", "1", "1234.5678901");
    SetTestText(line, "DIM_X", "37.0375");
    SetTestText(line, "DIM_Y", "37.0385");
    SaveNew(*invoice);
    EXPECT_EQ(Db.Column("SELECT PRI_UNIT || ' ' || DIM_X || ' ' || DIM_Y FROM LIN_INV_SLS"),
              QStringList{"1234.5678901 37.038 37.038"});

    auto loaded = Model->LoadDocument("I-1");
    EXPECT_EQ(TestText(*loaded, "PRI_POINT_VALUE"), "0.1234567");
    ASSERT_EQ(loaded->LineCount(), 1);
    EXPECT_EQ(TestText(loaded->LineAt(0), "PRI_UNIT"), "1234.5678901");

    try {
        Model->LoadDocument("NONE");
        ADD_FAILURE() << "loaded";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Original document not found! NONE");
    }
}

// A line reads the series, number, reference and date of the delivery note it came from;
// what a caller puts there is never written.
TEST_F(InvoicesSlsModelTest, ALineReadsItsDeliveryNoteAndNeverWritesIt) {
    Db.Exec(
        "INSERT INTO DELIVERYN_SLS (ID_DLN_SLS, CD_SERIES, NM_DLN_SLS, DTE_DLN_SLS, CD_DOC_STATE, "
        "HIS_DOCUMENT, ACCOUNT_BLOCKED, CD_CUSTOMER, SURCHARGE, IS_EXPORT, PRICE_TYPE, WITHHOLDING_PAYED) "
        "VALUES ('D-1', 'A', 7, '2026-02-27', 'READY', 'PED-3', 'N', 'C1', 'N', 'N', 'N', 'N')");
    auto invoice = NewInvoice("I-1");
    TCustomOrm& fromNote = AddTestSalesLine(*invoice, "Delivered", "2", "10");
    SetTestText(fromNote, "ID_DLN_SLS", "D-1");
    SetTestText(fromNote, "LN_DLN_SLS", "1");
    SetTestText(fromNote, "NM_DLN_SLS", "99");
    SetTestText(fromNote, "HIS_DOCUMENT", "typed");
    AddTestSalesLine(*invoice, "Own", "1", "5");
    SaveNew(*invoice);

    auto loaded = Model->LoadDocument("I-1");
    ASSERT_EQ(loaded->LineCount(), 2);
    const TCustomOrm& first = loaded->LineAt(0);
    EXPECT_EQ(QStringList({TestText(first, "DLN_CD_SERIES").trimmed(), TestText(first, "NM_DLN_SLS"),
                           TestText(first, "HIS_DOCUMENT"),
                           first.Field("DTE_DLN_SLS").AsDateTime().date().toString(Qt::ISODate)}),
              (QStringList{"A", "7", "PED-3", "2026-02-27"}));
    EXPECT_EQ(TestText(loaded->LineAt(1), "NM_DLN_SLS"), "null");

    // An edit of the loaded invoice is not refused by the columns read beside its lines.
    SetTestText(loaded->LineAt(1), "DESCRIPTION", "Changed");
    loaded->LineAt(1).LineState = rsModified;
    Model->UpdateDocument(*Series, *loaded);
    EXPECT_EQ(Db.Column("SELECT DESCRIPTION FROM LIN_INV_SLS ORDER BY LN_INV_SLS"),
              (QStringList{"Delivered", "Changed"}));
}

// A save that fails on its third line stores nothing and takes no number; the next save
// takes that number and its lines are numbered from 1.
TEST_F(InvoicesSlsModelTest, AFailedLineInsertStoresNothingAndTakesNoNumber) {
    Db.DB().ExecuteDirect("CREATE EXCEPTION E_INJECTED 'injected failure'");
    Db.DB().ExecuteDirect("CREATE TRIGGER FAIL_LINE FOR LIN_INV_SLS BEFORE INSERT AS BEGIN "
                          "IF (NEW.LN_INV_SLS = 3) THEN EXCEPTION E_INJECTED; END");
    Open();
    auto invoice = NewInvoice("I-1");
    for (const char* text : {"First", "Second", "Third"})
        AddTestSalesLine(*invoice, text, "1", "10");
    EXPECT_THROW(SaveNew(*invoice), std::exception);
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM INVOICES_SLS"), 0);
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM LIN_INV_SLS"), 0);
    EXPECT_EQ(Counter(), 0);

    Db.DB().ExecuteDirect("DROP TRIGGER FAIL_LINE");
    SaveNew(*invoice);
    EXPECT_EQ(Db.Column("SELECT NM_INV_SLS FROM INVOICES_SLS"), QStringList{"1"});
    EXPECT_EQ(Db.Column("SELECT LN_INV_SLS FROM LIN_INV_SLS ORDER BY LN_INV_SLS"),
              (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Counter(), 1);
}

// Two workstations saving invoices in one automatic series at once take every number
// once, without a gap.
TEST_F(InvoicesSlsModelTest, TwoWorkstationsSavingAtOnceTakeEveryNumberOnce) {
    constexpr int each = 300;
    const QStringList failures = SaveInvoicesFromTwoConnections(Db, each);
    EXPECT_EQ(failures, QStringList());
    EXPECT_EQ(Db.Count("SELECT COUNT(DISTINCT NM_INV_SLS) FROM INVOICES_SLS"), 2 * each);
    EXPECT_EQ(Db.Count("SELECT MIN(NM_INV_SLS) FROM INVOICES_SLS"), 1);
    EXPECT_EQ(Db.Count("SELECT MAX(NM_INV_SLS) FROM INVOICES_SLS"), 2 * each);
    EXPECT_EQ(Counter(), 2 * each);
}

TEST_F(InvoicesSlsModelTest, TheSecondOfTwoUsersUpdatingOneInvoiceIsRefused) {
    auto invoice = NewInvoice("I-1");
    AddTestSalesLine(*invoice, "Line", "1", "10");
    SaveNew(*invoice);
    auto otherSetup = Db.NewSetup(QStringLiteral("U2"));
    TSeriesController otherSeries(*otherSetup);
    TInvSlsModel otherModel(*otherSetup->DBController(), Formats, true);
    Model->Language = TLanguageLocation::en_GB;

    auto mine = Model->LoadDocument("I-1");
    auto theirs = otherModel.LoadDocument("I-1");
    SetTestText(*theirs, "REMARK", "theirs");
    otherModel.UpdateDocument(otherSeries, *theirs);
    SetTestText(*mine, "REMARK", "mine");
    try {
        Model->UpdateDocument(*Series, *mine);
        ADD_FAILURE() << "the later update was stored over the other";
    } catch (const EcvDocumentChangedByAnotherUser& e) {
        EXPECT_EQ(e.Message(),
                  "Another user has changed the document. It is shown again with its current state.");
    }
    EXPECT_EQ(Db.Column("SELECT REMARK FROM INVOICES_SLS"), QStringList{"theirs"});
}

// Only the series gives the numbers of an automatic series: a stored invoice renumbered
// through the model (9 typed over 1), or moved to a number another way, is refused with
// nothing stored; a series with manual numbering takes the number typed.
TEST_F(InvoicesSlsModelTest, AStoredInvoiceOfAnAutomaticSeriesKeepsTheNumberTheSeriesGave) {
    Series->Model().Language = TLanguageLocation::en_GB;
    auto invoice = NewInvoice("I-1");
    AddTestSalesLine(*invoice, "Line", "1", "10");
    SaveNew(*invoice);
    auto stored = Model->LoadDocument("I-1");
    SetTestText(*stored, "NM_INV_SLS", "9");
    try {
        Model->UpdateDocument(*Series, *stored);
        ADD_FAILURE() << "the number 9 was stored";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "The series F numbers its documents automatically: the number 9 was not given "
                               "by the series and cannot be stored. Only a series with manual numbering "
                               "takes the number typed.");
    }
    EXPECT_EQ(Db.Column("SELECT NM_INV_SLS FROM INVOICES_SLS"), QStringList{"1"});
    EXPECT_EQ(Counter(), 1);

    // A new invoice kept at the number it carries is no number of the series either.
    auto kept = NewInvoice("I-2");
    AddTestSalesLine(*kept, "Line", "1", "10");
    CalculateTestDocument(*kept, InvSlsKind());
    TInvSlsModel::SetNewSerialNumber(*Series, *kept, "F");
    SetTestText(*kept, "NM_INV_SLS", "5");
    EXPECT_THROW(Model->SaveDocument(*Series, *kept, TNumbering::nmKeep, true), Exception);
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM INVOICES_SLS"), 1);

    Db.Exec("UPDATE SERIES SET IS_MANUAL = 'Y' WHERE CD_SERIES = 'F'");
    auto manual = Model->LoadDocument("I-1");
    SetTestText(*manual, "NM_INV_SLS", "9");
    Model->UpdateDocument(*Series, *manual);
    EXPECT_EQ(Db.Column("SELECT NM_INV_SLS FROM INVOICES_SLS"), QStringList{"9"});
}

// The due dates are written one right after the other: a text too long keeps the whole
// dates that fit (twelve of the display format's ten characters).
TEST_F(InvoicesSlsModelTest, ADueDatesTextTooLongKeepsTheWholeDatesThatFit) {
    QStringList dates;
    for (int month = 1; month <= 13; ++month)
        dates << QDate(2026, 1, 1).addMonths(month - 1).toString("dd/MM/yyyy");
    auto invoice = NewInvoice("I-1");
    SetTestText(*invoice, "DS_DUE_DATES", dates.join(QString()));
    AddTestSalesLine(*invoice, "Line", "1", "10");
    SaveNew(*invoice);
    EXPECT_EQ(Db.Column("SELECT DS_DUE_DATES FROM INVOICES_SLS"),
              QStringList{dates.mid(0, 12).join(QString())});

    const QString twelve = dates.mid(0, 12).join(QString());
    EXPECT_EQ(TInvSlsModel::FitDueDates(twelve, Formats), twelve);
    EXPECT_EQ(TInvSlsModel::FitDueDates(QString(), Formats), QString());
    EXPECT_EQ(TInvSlsModel::FitDueDates(twelve + "01/0", Formats), twelve);
}

// The customer's point value keeps its seven decimals; a customer without one leaves none.
TEST_F(InvoicesSlsModelTest, TheCustomersPointValueKeepsItsDecimalsAndNullStaysNull) {
    auto invoice = NewInvoice("I-1");
    for (const QString& value : {QStringLiteral("0.1234567"), QString()}) {
        TCustomerOrm customer(Formats);
        customer.New();
        customer.Field("CD_CUSTOMER").SetAsString("C1");
        customer.Field("ACCOUNT_BLOCKED").SetAsString("N");
        customer.Field("APPLY_SURCHARGE").SetAsString("N");
        customer.Field("PRICE_TYPE").SetAsString("N");
        if (TOrmField* points = customer.FindField("PRI_POINT_VALUE"); points && !value.isNull())
            points->SetAsString(value);
        TInvSlsModel::SetDataToCustomer(*invoice, customer);
        EXPECT_EQ(TestText(*invoice, "PRI_POINT_VALUE"), value.isNull() ? "null" : value);
    }
}

TEST_F(InvoicesSlsModelTest, AReceivableOfTheInvoiceIsFound) {
    EXPECT_FALSE(Model->ExistsPreviousEVT_COL("I-1"));
    Db.DB().ExecuteDirect("DROP TABLE EVENTS_COLLECTION");
    Db.DB().ExecuteDirect("CREATE TABLE EVENTS_COLLECTION (ID_EVT_COL VARCHAR(32), ID_INV_SLS VARCHAR(32))");
    Db.Exec("INSERT INTO EVENTS_COLLECTION VALUES ('E-1', 'I-1')");
    EXPECT_TRUE(Model->ExistsPreviousEVT_COL("I-1"));
    EXPECT_FALSE(Model->ExistsPreviousEVT_COL("I-2"));
}

// Invoices stored directly with their customer and reference.
TEST_F(InvoicesSlsModelTest, TheListFiltersByReferencePatternAndCustomer) {
    const QList<std::tuple<int, const char*, const char*>> invoices{
        {1, "PED-1", "C1"}, {2, "PED-2", "C2"}, {3, "ALB-3", "C2"}, {4, "PED-44", "C2"}, {5, "XPED-5", "C2"}};
    for (const auto& [number, reference, customer] : invoices)
        Db.Exec("INSERT INTO INVOICES_SLS (ID_INV_SLS, CD_SERIES, NM_INV_SLS, DTE_INV_SLS, CD_DOC_STATE, "
                "HIS_DOCUMENT, ACCOUNT_BLOCKED, CD_CUSTOMER, SURCHARGE, IS_EXPORT, PRICE_TYPE, "
                "WITHHOLDING_PAYED) VALUES (:prmI, 'F', :prmN, '2026-03-02', 'READY', :prmH, 'N', :prmC, "
                "'N', 'N', 'N', 'N')",
                {{"prmI", QStringLiteral("I-%1").arg(number)},
                 {"prmN", number},
                 {"prmH", QLatin1String(reference)},
                 {"prmC", QLatin1String(customer)}});
    auto filter = std::make_unique<TFilterDocsSlsOrm>(Formats);
    filter->New();
    filter->Field("HIS_DOCUMENT").SetAsString("PED-%");
    filter->Field("CD_CUSTOMER").SetAsString("C2");
    filter->Post();
    Model->SetFilter(std::move(filter));
    Model->ExecuteSearch(QString());
    QStringList found;
    for (; !Model->List().Eof(); Model->List().Next())
        found << Model->List().AsString("NM_INV_SLS");
    EXPECT_EQ(found, (QStringList{"2", "4"}));
    EXPECT_TRUE(Model->Situate("I-4"));
    ListQueries().Clear();
    RegisterSalesListQueries();
    const TListQuery* list = ListQueries().Find("INVOICES_SLS");
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list->FindField("ID_DLN_SLS"), nullptr);
    EXPECT_EQ(list->FindField("DTE_EXPECTED"), nullptr);
    const TFilterDocsSlsLookups::TRows states{
        {"IN_COURSE", "In course   -0-"}, {"READY", "Ready   -5-"}, {"ACCEPTED", "Accepted   -0-"}};
    EXPECT_EQ(Model->FilterDocStates(), states);
}

// The invoice series: the enterprise's defaults for a new one, its copies rule, and a
// search that never leaves the invoice series.
TEST_F(InvoicesSlsModelTest, TheInvoiceSeriesTakeTheirDefaultsTheirCopiesRuleAndTheirOwnRows) {
    Db.Exec("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE) "
            "VALUES ('FX', 'DLN_SLS', 'Other notes', 'N', 'Y')");
    TSeriesInvSlsModel series(*Setup->DBController(), Formats, true);
    QStringList messages;
    series.SetShowMessage([&messages](const QString& text) { messages << text; });
    series.pubCD_REPORTGROUP = "INV";
    series.pubNCOPIES = 2;
    TSeriesOrm record(Formats);
    record.New();
    series.SetDefaultValues(record);
    record.FCD_SERIES->SetAsString("G");
    record.FDS_SERIES->SetAsString("Other");
    record.FJOURNAL_TYPE->SetAsString("  ");
    record.Post();
    EXPECT_EQ(QStringList({TestText(record, "DOCUMENT"), TestText(record, "VAT_REGIME"),
                           TestText(record, "IS_MANUAL"), TestText(record, "ACTIVE"),
                           TestText(record, "CD_REPORTGROUP"), TestText(record, "NCOPIES")}),
              (QStringList{"INV_SLS", "N", "N", "Y", "INV", "2"}));

    struct Case {
        const char* Name;
        QString Report;
        QString Copies;
        bool Valid;
        QString StoredCopies;
    };
    const QList<Case> cases{{"no design: no copies", QString(), "3", true, "null"},
                            {"design and copies", "FACT", "3", true, "3"},
                            {"design without copies", "FACT", QString(), false, "null"},
                            {"design with no copy", "FACT", "0", false, "0"}};
    for (const Case& c : cases) {
        messages.clear();
        SetTestText(record, "CD_REPORT", c.Report);
        SetTestText(record, "NCOPIES", c.Copies);
        EXPECT_EQ(series.BusinessRulesValidate(record), c.Valid) << c.Name;
        EXPECT_EQ(TestText(record, "NCOPIES"), c.StoredCopies) << c.Name;
        EXPECT_EQ(messages,
                  c.Valid ? QStringList() : QStringList{"Debe indicar el número de copias a imprimir"})
            << c.Name;
    }
    EXPECT_EQ(TestText(record, "JOURNAL_TYPE"), "null");
    SetTestText(record, "CD_REPORT", QString());
    series.Insert(record);

    const auto found = [&series](const QString& text) {
        series.ExecuteSearch(text);
        QStringList codes;
        for (; !series.Eof(); series.Next())
            codes << series.MainQuery().AsString("CD_SERIES").trimmed();
        return codes;
    };
    EXPECT_EQ(found("other"), QStringList{"G"});
    // The delivery-note series FX holds the word too, but is not an invoice series.
    EXPECT_EQ(found("notes"), QStringList());
    EXPECT_FALSE(series.TableIsEmpty());
    // A series of another kind that invoices into G keeps G in use.
    EXPECT_FALSE(series.IsReferenced("G"));
    Db.Exec("UPDATE SERIES SET CD_SERIES_INVOICES = 'G' WHERE CD_SERIES = 'FX'");
    EXPECT_TRUE(series.IsReferenced("G"));
}

} // namespace
