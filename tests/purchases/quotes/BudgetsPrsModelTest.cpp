// The purchase quote on the priced-document model: records, save by line state inside
// the numbering transaction, delete, the supplier's and an item's data, the checks, the
// later documents, and the list's search and filter.
#include "ControllerSeries.h"
#include "Corvelan.Exceptions.h"
#include "DocumentsDatabase.h"
#include "ModelBudgetsPrs.h"
#include "ModelWorkflows.h"
#include "ORMSupplier.h"
#include "PurchaseQuoteTestData.h"
#include "SalesDocumentTestData.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <tuple>

namespace {

const TDisplayFormats Formats;

class BudgetsPrsModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Db.AddNumberKey(DocumentTypes::BdgPrs);
        CreatePurchaseQuoteTables(Db);
        Open();
    }
    // The connection the model and the numbering use (after any change of the tables).
    void Open() {
        Close();
        Setup = Db.NewSetup();
        Series = std::make_unique<TSeriesController>(*Setup);
        Model = std::make_unique<TBudgetsPrsModel>(*Setup->DBController(), Formats, true);
    }
    // The tables are changed only while the model's connection is closed.
    void Close() {
        Model.reset();
        Series.reset();
        Setup.reset();
    }
    std::unique_ptr<TBudgetPrsOrm> NewQuote(const QString& id, int lines) {
        auto quote = NewTestPurchaseQuote(id, "P1");
        for (int i = 1; i <= lines; ++i)
            AddTestSalesLine(*quote, QStringLiteral("Line %1").arg(i), QString::number(i), "10");
        CalculateTestDocument(*quote, BdgPrsKind());
        TBudgetsPrsModel::SetNewSerialNumber(*Series, *quote, "P1");
        return quote;
    }
    std::unique_ptr<TBudgetPrsOrm> SavedQuote(const QString& id, int lines) {
        auto quote = NewQuote(id, lines);
        Model->SaveDocument(*Series, *quote, TNumbering::nmFix, true);
        return quote;
    }
    QStringList Lines(const QString& id) {
        return Db.Column("SELECT LN_BDG_PRS || ':' || DESCRIPTION FROM LIN_BDG_PRS WHERE ID_BDG_PRS = :prmID "
                         "ORDER BY LN_BDG_PRS",
                         {{"prmID", id}});
    }
    qint64 Counter() { return Db.Count("SELECT COALESCE(COUNTER, 0) FROM SERIES WHERE CD_SERIES = 'P1'"); }
    // A row of STATEMENT_LOG for each insert, update and delete of a quote line.
    void LogLineWrites() {
        Db.DB().ExecuteDirect("CREATE TABLE STATEMENT_LOG (KIND VARCHAR(1))");
        for (const char* event : {"INSERT", "UPDATE", "DELETE"})
            Db.DB().ExecuteDirect(QStringLiteral("CREATE TRIGGER LOG_%1 FOR LIN_BDG_PRS AFTER %1 AS BEGIN "
                                                 "INSERT INTO STATEMENT_LOG VALUES ('%2'); END")
                                      .arg(QLatin1String(event), QLatin1String(event).left(1)));
    }

    DocumentsDatabase Db;
    std::unique_ptr<TSetup> Setup;
    std::unique_ptr<TSeriesController> Series;
    std::unique_ptr<TBudgetsPrsModel> Model;
};

// The records hold what the purchase tables hold: the supplier in place of the customer,
// the discounts' descriptions at their stored width, and read beside them, never
// written, the state's and payment form's descriptions and the supplier's account.
TEST(BudgetPrsRecordsTest, TheRecordsHoldThePurchaseTablesAndCloneDeeply) {
    const TBudgetPrsOrm header(Formats);
    const TLinBdgPrsOrm line(Formats);
    const TBdgPrsStateOrm state(Formats);
    EXPECT_EQ(header.DataSet().FieldCount(), 105);
    EXPECT_EQ(line.DataSet().FieldCount(), 31);
    EXPECT_EQ(state.DataSet().FieldCount(), 5);
    for (const char* name : {"CD_SUPPLIER", "DS_SUPPLIER", "CD_SUPPLIER_TYPE"})
        EXPECT_NE(header.FindField(QLatin1String(name)), nullptr) << name;
    for (const char* name : {"CD_CUSTOMER", "ACCOUNT_BLOCKED", "CD_CUSTOMER_TYPE"})
        EXPECT_EQ(header.FindField(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(header.Field("DS_DISC_1").Size(), 50);
    EXPECT_EQ(header.Field("DS_DISC_3").Size(), 50);
    EXPECT_EQ(line.FindField("DS_EXPANDED"), nullptr);
    QStringList stored;
    for (const TOrmColumn& column : BdgPrsKind().HeaderColumns)
        stored << column.Name;
    for (const char* joined : {"DS_DOC_STATE", "DS_PAYMENT_FORM", "ACCOUNTING"}) {
        EXPECT_NE(header.FindField(QLatin1String(joined)), nullptr) << joined;
        EXPECT_FALSE(stored.contains(QLatin1String(joined))) << joined;
    }
    EXPECT_EQ(BdgPrsKind().LaterLineTables, (QStringList{"LIN_ORD_PRS", "LIN_DLN_PRS", "LIN_INV_PRS"}));
    EXPECT_EQ(BdgPrsKind().FilesTable, "FILES_BDG_PRS");

    auto source = NewTestPurchaseQuote("Q1", "P1");
    AddTestSalesLine(*source, "Table", "2", "150.5");
    AddTestSalesLine(*source, "Chair", "4", QString());
    source->LineAt(0).LineState = rsModified;
    auto clone = source->Clone();
    source.reset();
    ASSERT_EQ(clone->LineCount(), 2);
    EXPECT_EQ(TestText(*clone, "CD_SUPPLIER"), "P1");
    EXPECT_EQ(clone->LineAt(0).Field("PRI_UNIT").AsFixed(), TFixed::Parse(u"150.5"));
    EXPECT_EQ(clone->LineAt(0).LineState, rsModified);
    // Nulls of three- and seven-decimal fields stay null.
    for (const char* name : {"PRI_UNIT", "PRI_POINTS", "PRC_DISC", "IMP_NET"})
        EXPECT_EQ(TestText(clone->LineAt(1), name), "null") << name;
    EXPECT_EQ(TestText(*clone, "PRI_POINT_VALUE"), "null");
    EXPECT_EQ(TestText(*clone, "IMP_DISC_1"), "null");
}

// The purchase filter is the sales filter with the supplier's code and type; a clone of
// an empty filter sets no condition.
TEST(BudgetPrsRecordsTest, ThePurchaseFilterNamesTheSuppliersColumns) {
    TFilterDocsPrsOrm filter(Formats);
    ASSERT_EQ(filter.DataSet().FieldCount(), 20);
    EXPECT_EQ(filter.DataSet().Field(6).FieldName(), "CD_SUPPLIER");
    EXPECT_EQ(filter.DataSet().Field(9).FieldName(), "CD_SUPPLIER_TYPE");
    EXPECT_EQ(filter.DataSet().Field(19).FieldName(), "CD_HIS_BANK");
    EXPECT_EQ(filter.FindField("CD_CUSTOMER"), nullptr);
    filter.New();
    filter.Post();
    auto clone = filter.Clone();
    for (int i = 0; i < clone->DataSet().FieldCount(); ++i)
        EXPECT_TRUE(clone->DataSet().Field(i).IsNull()) << i;
    TFilterDocsSls held(TBudgetsPrsModel::FilterColumns());
    held.SetFilter(std::move(clone));
    EXPECT_EQ(held.GetFilterText([](const QString& AColumn) { return AColumn; }), QString());
}

// Header, lines and number are one transaction: a line that fails leaves nothing.
TEST_F(BudgetsPrsModelTest, ASaveIsOneTransactionAndAFailedLineLeavesNothing) {
    auto quote = SavedQuote("Q1", 3);
    EXPECT_EQ(TestText(*quote, "NM_BDG_PRS"), "42");
    EXPECT_EQ(Counter(), 42);
    EXPECT_EQ(Lines("Q1"), (QStringList{"1:Line 1", "2:Line 2", "3:Line 3"}));

    Close();
    Db.DB().ExecuteDirect("CREATE EXCEPTION E_INJECTED 'injected failure'");
    Db.DB().ExecuteDirect("CREATE TRIGGER FAIL_THIRD FOR LIN_BDG_PRS BEFORE INSERT AS BEGIN "
                          "IF (NEW.ID_BDG_PRS = 'Q2' AND NEW.LN_BDG_PRS = 3) THEN EXCEPTION E_INJECTED; END");
    Open();
    auto failing = NewQuote("Q2", 3);
    EXPECT_THROW(Model->SaveDocument(*Series, *failing, TNumbering::nmFix, true), std::exception);
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM BUDGETS_PRS WHERE ID_BDG_PRS = 'Q2'"), 0);
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM LIN_BDG_PRS WHERE ID_BDG_PRS = 'Q2'"), 0);
    EXPECT_EQ(Counter(), 42);
    for (auto& line : failing->Lines)
        EXPECT_EQ(line->LineState, rsNew);
}

// Loaded back whole, with the supplier's account read beside it; an unknown quote is named.
TEST_F(BudgetsPrsModelTest, AStoredQuoteLoadsBackWholeAndAnUnknownOneIsNamed) {
    auto quote = NewQuote("Q1", 2);
    SetTestText(*quote, "CD_DISC_1", "PP");
    SetTestText(*quote, "DS_DISC_1", "Pronto pago por transferencia");
    SetTestText(*quote, "ACCOUNTING", "999999");
    Model->SaveDocument(*Series, *quote, TNumbering::nmFix, true);

    auto loaded = Model->LoadDocument("Q1");
    ASSERT_EQ(loaded->LineCount(), 2);
    EXPECT_EQ(TestText(*loaded, "DS_DISC_1"), "Pronto pago por transferencia");
    EXPECT_EQ(TestText(*loaded, "ACCOUNTING"), "400001");
    EXPECT_EQ(TestText(*loaded, "DS_DOC_STATE"), "In course");
    EXPECT_EQ(loaded->Field("IMP_TOTAL").AsFixed(), quote->Field("IMP_TOTAL").AsFixed());
    EXPECT_EQ(TestText(loaded->LineAt(1), "DESCRIPTION"), "Line 2");
    try {
        Model->LoadDocument("X");
        ADD_FAILURE() << "loaded";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Original document not found! X");
    }
}

TEST_F(BudgetsPrsModelTest, AModifyWritesOneInsertOneUpdateAndOneDeleteOfLines) {
    Close();
    LogLineWrites();
    Open();
    SavedQuote("Q1", 3);
    Db.Exec("DELETE FROM STATEMENT_LOG");

    auto quote = Model->LoadDocument("Q1");
    SetTestText(quote->LineAt(0), "DESCRIPTION", "Changed");
    quote->LineAt(0).LineState = rsModified;
    quote->LineAt(1).LineState = rsDeleted;
    AddTestSalesLine(*quote, "Added", "1", "5");
    CalculateTestDocument(*quote, BdgPrsKind());
    Model->SaveDocument(*Series, *quote, TNumbering::nmKeep, false);

    EXPECT_EQ(Db.Column("SELECT KIND FROM STATEMENT_LOG ORDER BY KIND"), (QStringList{"D", "I", "U"}));
    EXPECT_EQ(Lines("Q1"), (QStringList{"1:Changed", "3:Line 3", "4:Added"}));
}

// Two connections adding a line to one stored quote: the later save finds the quote
// changed and is refused, never a key error; loaded again, its line takes the next number.
TEST_F(BudgetsPrsModelTest, TwoConnectionsAddingALineToOneQuoteNeverClash) {
    SavedQuote("Q1", 2);
    auto otherSetup = Db.NewSetup(QStringLiteral("U2"));
    TSeriesController otherSeries(*otherSetup);
    TBudgetsPrsModel otherModel(*otherSetup->DBController(), Formats, true);
    auto mine = Model->LoadDocument("Q1");
    auto theirs = otherModel.LoadDocument("Q1");
    AddTestSalesLine(*theirs, "Theirs", "1", "1");
    AddTestSalesLine(*mine, "Mine", "1", "1");
    CalculateTestDocument(*theirs, BdgPrsKind());
    CalculateTestDocument(*mine, BdgPrsKind());
    otherModel.SaveDocument(otherSeries, *theirs, TNumbering::nmKeep, false);
    EXPECT_THROW(Model->SaveDocument(*Series, *mine, TNumbering::nmKeep, false),
                 EcvDocumentChangedByAnotherUser);

    auto again = Model->LoadDocument("Q1");
    AddTestSalesLine(*again, "Mine", "1", "1");
    CalculateTestDocument(*again, BdgPrsKind());
    Model->SaveDocument(*Series, *again, TNumbering::nmKeep, false);
    EXPECT_EQ(Lines("Q1"), (QStringList{"1:Line 1", "2:Line 2", "3:Theirs", "4:Mine"}));
}

// The delete takes the lines, files and states with the header, or nothing; a line a
// purchase order copied stops the save, which stores nothing and reports no success.
TEST_F(BudgetsPrsModelTest, DeletesAreWholeAndARefusedLineDeleteRollsTheSaveBack) {
    SavedQuote("Q1", 2);
    Db.Exec("INSERT INTO FILES_BDG_PRS (ID_FILE_BDG_PRS, ID_BDG_PRS, DS_FILE_BDG_PRS, DTE_INSERT) "
            "VALUES (1, 'Q1', 'offer.pdf', '2026-01-01')");
    Db.Exec("INSERT INTO BDG_PRS_STATES (ID_BDG_PRS, DTT_CHANGE, CD_DOC_STATE, CD_USER) "
            "VALUES ('Q1', '2026-01-01', 'IN_COURSE', 'U1')");
    const auto rows = [this] {
        QList<qint64> counts;
        for (const char* table : {"BUDGETS_PRS", "LIN_BDG_PRS", "FILES_BDG_PRS", "BDG_PRS_STATES"})
            counts << Db.Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_BDG_PRS = 'Q1'").arg(table));
        return counts;
    };
    Close();
    Db.DB().ExecuteDirect("CREATE EXCEPTION E_KEEP 'kept'");
    Db.DB().ExecuteDirect("CREATE TRIGGER KEEP_STATES FOR BDG_PRS_STATES BEFORE DELETE AS BEGIN "
                          "EXCEPTION E_KEEP; END");
    Open();
    try {
        Model->DeleteDocument("Q1");
        ADD_FAILURE() << "deleted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Delete Imposible!  There is a problem with this operation");
    }
    EXPECT_EQ(rows(), (QList<qint64>{1, 2, 1, 1}));

    // A line of an order made from line 2.
    Db.Exec("INSERT INTO LIN_ORD_PRS (ID_ORD_PRS, LN_ORD_PRS, ID_BDG_PRS, LN_BDG_PRS, APPLY_SURCHARGE) "
            "VALUES ('O1', 1, 'Q1', 2, 'N')");
    QStringList shown;
    Model->SetShowMessage([&shown](const QString& AText) { shown << AText; });
    auto quote = Model->LoadDocument("Q1");
    SetTestText(quote->LineAt(0), "DESCRIPTION", "Changed");
    quote->LineAt(0).LineState = rsModified;
    quote->LineAt(1).LineState = rsDeleted;
    CalculateTestDocument(*quote, BdgPrsKind());
    EXPECT_THROW(Model->SaveDocument(*Series, *quote, TNumbering::nmKeep, false), Exception);
    EXPECT_EQ(Lines("Q1"), (QStringList{"1:Line 1", "2:Line 2"}));
    EXPECT_EQ(shown, QStringList());

    quote.reset();
    Close();
    Db.DB().ExecuteDirect("DROP TRIGGER KEEP_STATES");
    Db.Exec("DELETE FROM LIN_ORD_PRS");
    Open();
    Model->DeleteDocument("Q1");
    EXPECT_EQ(rows(), (QList<qint64>{0, 0, 0, 0}));
}

// The checks against the later documents read the caller's open transaction.
TEST_F(BudgetsPrsModelTest, ALaterDocumentIsSeenInsideTheCallersOpenTransaction) {
    SavedQuote("Q1", 1);
    const auto exists = [this] {
        return QList<bool>{Model->ExistsPrevORD_PRS("Q1"), Model->ExistsPrevDLN_PRS("Q1"),
                           Model->ExistsPrevINV_PRS("Q1")};
    };
    EXPECT_EQ(exists(), (QList<bool>{false, false, false}));
    {
        TTransaction transaction(*Setup->DBController());
        auto insert = Setup->DBController()->GetQuery(
            {QStringLiteral("INSERT INTO LIN_ORD_PRS (ID_ORD_PRS, LN_ORD_PRS, ID_BDG_PRS, LN_BDG_PRS, "
                            "APPLY_SURCHARGE) VALUES ('O1', 1, 'Q1', 1, 'N')")});
        insert->ExecSQL();
        EXPECT_EQ(exists(), (QList<bool>{true, false, false}));
        EXPECT_FALSE(Model->ExistsPrevORD_PRS("Q2"));
    } // rolled back
    EXPECT_EQ(exists(), (QList<bool>{false, false, false}));
    Db.Exec("INSERT INTO LIN_INV_PRS (ID_INV_PRS, LN_INV_PRS, ID_BDG_PRS, LN_BDG_PRS, APPLY_SURCHARGE) "
            "VALUES ('I1', 1, 'Q1', 1, 'N')");
    EXPECT_EQ(exists(), (QList<bool>{false, false, true}));
}

TEST_F(BudgetsPrsModelTest, ANewQuoteTakesTheDefaultsOfItsSeriesAndType) {
    TBudgetPrsOrm quote(Formats);
    quote.New();
    Model->SetDefaultValues(quote);
    EXPECT_EQ(TestText(quote, "ID_BDG_PRS").size(), 32);
    EXPECT_EQ(TestText(quote, "CD_SERIES"), "P1");
    EXPECT_EQ(TestText(quote, "NM_BDG_PRS"), "42");
    EXPECT_EQ(TestText(quote, "CD_DOC_STATE"), "IN_COURSE");
    EXPECT_EQ(TestText(quote, "VAT_REGIME"), "N");
    EXPECT_EQ(quote.Field("DTE_BDG_PRS").AsDateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    for (const char* flag : {"SURCHARGE", "IS_EXPORT", "WITHHOLDING_PAYED"})
        EXPECT_EQ(TestText(quote, flag), "N") << flag;
    TLinBdgPrsOrm line(Formats);
    line.New();
    TBudgetsPrsModel::SetDefaultLineValues(line, "Q1");
    line.Post();
    EXPECT_EQ(TestText(line, "ID_BDG_PRS"), "Q1");
    EXPECT_EQ(TestText(line, "LN_BDG_PRS"), "-1");
    EXPECT_EQ(TestText(line, "APPLY_SURCHARGE"), "N");
}

// The supplier's data into the header: its codes, schema and regime ("N" without one);
// the header's discounts are left as they are.
TEST_F(BudgetsPrsModelTest, TheSuppliersDataFillsTheHeader) {
    TSupplierOrm supplier(Formats);
    supplier.New();
    for (const auto& [name, value] :
         QList<std::pair<const char*, const char*>>{{"CD_SUPPLIER", " P2 "},
                                                    {"DS_SUPPLIER", "Maderas Sur"},
                                                    {"CD_SUPPLIER_TYPE", "MAD"},
                                                    {"CD_SCHEMA", "S1"},
                                                    {"PRICE_TYPE", "P"},
                                                    {"PRI_POINT_VALUE", "1.2345678"},
                                                    {"IBAN", "ES12"}})
        supplier.Field(QLatin1String(name)).SetAsString(QLatin1String(value));
    auto quote = NewTestPurchaseQuote("Q1", "P1");
    SetTestText(*quote, "VAT_REGIME", "E");
    SetTestText(*quote, "DS_DISC_1", "Kept");
    TBudgetsPrsModel::SetDataToSupplier(*quote, supplier);
    QStringList values;
    for (const char* name : {"CD_SUPPLIER", "DS_SUPPLIER", "CD_SUPPLIER_TYPE", "CD_SCHEMA", "PRICE_TYPE",
                             "PRI_POINT_VALUE", "IBAN", "VAT_REGIME", "DS_DISC_1", "CD_ZONE"})
        values << TestText(*quote, name);
    EXPECT_EQ(values,
              (QStringList{"P2", "Maderas Sur", "MAD", "S1", "P", "1.2345678", "ES12", "N", "Kept", "null"}));
}

TEST_F(BudgetsPrsModelTest, AnItemFillsTheLineByTheHeadersRegimeAndSchema) {
    struct Case {
        const char* Name;
        QString Regime;
        QString Surcharge;
        QString Item;
        QString Expected; // CD_TAX PRC_TAX PRC_SURCHARGE APPLY_SURCHARGE QTY_QUANTITY PRI_UNIT
    };
    const QList<Case> cases{
        {"export", "E", "N", "TABLE", "null null null N 1 150.5"},
        {"intra-community", "I", "N", "TABLE", "null null null N 1 150.5"},
        {"intra-community with tax", "Y", "N", "TABLE", "null null null N 1 150.5"},
        {"no regime", QString(), "N", "TABLE", "null null null N 1 150.5"},
        {"national without surcharge", "N", "N", "TABLE", "G 21 9 N 1 150.5"},
        {"national with surcharge", "N", "Y", "TABLE", "G 21 5.2 Y 1 150.5"},
        {"a tax code without row", "N", "Y", "CHAIR", "null null null Y 1 null"},
    };
    for (const Case& c : cases) {
        auto quote = NewTestPurchaseQuote("Q1", "P1");
        SetTestText(*quote, "VAT_REGIME", c.Regime);
        SetTestText(*quote, "SURCHARGE", c.Surcharge);
        SetTestText(*quote, "CD_SCHEMA", "S1");
        TLinBdgPrsOrm line(Formats);
        line.New();
        TBudgetsPrsModel::SetDefaultLineValues(line, "Q1");
        // A surcharge already on the line stays unless the header applies one.
        line.Field("PRC_SURCHARGE").SetAsString("9");
        const auto item = Model->ReadItemForLine(c.Item);
        ASSERT_TRUE(item.has_value()) << c.Name;
        Model->SetDataToLine(*quote, *item, line);
        line.Post();
        QStringList values;
        for (const char* name :
             {"CD_TAX", "PRC_TAX", "PRC_SURCHARGE", "APPLY_SURCHARGE", "QTY_QUANTITY", "PRI_UNIT"})
            values << TestText(line, name);
        EXPECT_EQ(values.join(' '), c.Expected) << c.Name;
    }
}

TEST_F(BudgetsPrsModelTest, TheRuleChecksNameTheUnknownSupplierPriceTypeAndItem) {
    QStringList shown;
    Model->SetShowMessage([&shown](const QString& AText) { shown << AText; });
    auto quote = NewTestPurchaseQuote("Q1", "P1");
    EXPECT_TRUE(Model->BusinessRulesValidate(*quote));
    SetTestText(*quote, "PRICE_TYPE", " ");
    EXPECT_FALSE(Model->BusinessRulesValidate(*quote));
    SetTestText(*quote, "CD_SUPPLIER", "P9");
    EXPECT_FALSE(Model->BusinessRulesValidate(*quote));
    TLinBdgPrsOrm line(Formats);
    line.New();
    TBudgetsPrsModel::SetDefaultLineValues(line, "Q1");
    line.Field("CD_ITEM").SetAsString("NONE");
    line.Post();
    EXPECT_FALSE(Model->LineBusinessRulesValidate(line));
    EXPECT_EQ(shown, (QStringList{"Debe indicar un esquema de precios",
                                  "El código de proveedor no existe en la base de datos",
                                  "El código de Artículo no existe en la base de datos"}));
}

// Every line accepted through the model leaves the header's totals as the purchase
// quote's totals give them on the same data.
TEST_F(BudgetsPrsModelTest, AcceptedLinesKeepTheTotalsOfThePurchaseQuote) {
    auto quote = NewTestPurchaseQuote("Q1", "P1");
    auto editing = Model->NewLinesEditing(*quote);
    for (const auto& [quantity, price] :
         QList<std::pair<QString, QString>>{{"2", "100"}, {"3", "10.5"}, {"1", "0.3333333"}}) {
        TCustomOrm& line = editing->NewLine();
        line.Field("CD_ITEM").SetAsString("TABLE");
        line.Field("CD_TAX").SetAsString("G");
        line.Field("QTY_QUANTITY").SetAsString(quantity);
        line.Field("PRI_UNIT").SetAsString(price);
        ASSERT_TRUE(editing->Accept());
        auto copy = quote->Clone();
        copy->Edit();
        BdgPrsKind().CalcDoc(*copy);
        copy->Post();
        for (const char* total : {"IMP_NET", "IMP_TAXES", "IMP_TOTAL"})
            EXPECT_EQ(quote->Field(QLatin1String(total)).AsFixed(),
                      copy->Field(QLatin1String(total)).AsFixed())
                << total << " after " << quote->LineCount() << " lines";
    }
    EXPECT_EQ(quote->Field("IMP_NET").AsFixed(), TFixed::Parse(u"231.8333"));
}

// Quotes stored directly: series, number, date, supplier's reference and supplier.
class BudgetsPrsFilterTest : public BudgetsPrsModelTest {
protected:
    void SetUp() override {
        BudgetsPrsModelTest::SetUp();
        const QList<std::tuple<const char*, int, const char*, const char*, const char*>> quotes{
            {"P1", 3, "2026-03-01 09:00", "A", "P1"},
            {"P1", 10, "2026-03-02 14:30", "AB-7", "P1"},
            {"P2", 10, "2026-03-02 14:30", "mesa roble", "P1"},
            {"P2", 12, "2026-03-03 08:00", "mesa roble", "P2"},
            {"P2", 15, "2026-02-27 08:00", "o'hara", "P2"}};
        for (const auto& [series, number, date, reference, supplier] : quotes)
            Db.Exec("INSERT INTO BUDGETS_PRS (ID_BDG_PRS, CD_SERIES, NM_BDG_PRS, DTE_BDG_PRS, CD_DOC_STATE, "
                    "HIS_DOCUMENT, CD_SUPPLIER, SURCHARGE, IS_EXPORT, PRICE_TYPE, WITHHOLDING_PAYED) "
                    "VALUES (:prmI, :prmS, :prmN, :prmD, 'READY', :prmH, :prmP, 'N', 'N', 'N', 'N')",
                    {{"prmI", QStringLiteral("%1-%2").arg(QLatin1String(series)).arg(number)},
                     {"prmS", QLatin1String(series)},
                     {"prmN", number},
                     {"prmD", QDateTime::fromString(QLatin1String(date), "yyyy-MM-dd HH:mm")},
                     {"prmH", QLatin1String(reference)},
                     {"prmP", QLatin1String(supplier)}});
        Close();
        // The supplier's reference searched, the series named.
        Db.DefineDefaultSearch("BUDGETS_PRS", "B", {"HIS_DOCUMENT"}, {"CD_SERIES"});
        Open();
    }
    // The quotes the search finds, "series/number" in list order.
    QStringList Found(const QString& text) {
        Model->ExecuteSearch(text);
        QStringList rows;
        for (; !Model->List().Eof(); Model->List().Next())
            rows << Model->List().AsString("CD_SERIES").trimmed() + '/' +
                        Model->List().AsString("NM_BDG_PRS");
        return rows;
    }
    void Filter(const QList<QPair<const char*, QVariant>>& criteria) {
        auto filter = std::make_unique<TFilterDocsPrsOrm>(Formats);
        filter->New();
        for (const auto& [name, value] : criteria)
            if (value.typeId() == QMetaType::QDateTime)
                filter->Field(QLatin1String(name)).SetAsDateTime(value.toDateTime());
            else
                filter->Field(QLatin1String(name)).SetAsString(value.toString());
        filter->Post();
        Model->SetFilter(std::move(filter));
    }
};

TEST_F(BudgetsPrsFilterTest, EachConditionAndTheirCombinationsSelectTheirQuotes) {
    struct Case {
        const char* Name;
        QList<QPair<const char*, QVariant>> Criteria;
        QString Text;
        QStringList Expected;
        QString Condition; // the one condition of the criteria, when there is one
    };
    const QList<Case> cases{
        {"nothing set", {}, {}, {"P1/3", "P1/10", "P2/10", "P2/12", "P2/15"}, {}},
        {"reference as a pattern",
         {{"HIS_DOCUMENT", "A%"}},
         {},
         {"P1/3", "P1/10"},
         "AND (B.HIS_DOCUMENT LIKE :prmHIS_DOCUMENT)"},
        {"reference exact", {{"HIS_DOCUMENT", "A"}}, {}, {"P1/3"}, "AND (B.HIS_DOCUMENT = :prmHIS_DOCUMENT)"},
        {"a quote in the reference", {{"HIS_DOCUMENT", "o'hara"}}, {}, {"P2/15"}, {}},
        {"number since in a series",
         {{"NM_DOC_SINCE", 10}, {"CD_SERIES", "P2"}},
         {},
         {"P2/10", "P2/12", "P2/15"},
         {}},
        {"date since, that day's afternoon included",
         {{"DTE_SINCE", QDateTime(QDate(2026, 3, 2), QTime(18, 0))}},
         {},
         {"P1/10", "P2/10", "P2/12"},
         "AND (B.DTE_BDG_PRS >= :prmDTE_SINCE)"},
        {"two words and a supplier",
         {{"CD_SUPPLIER", "P1"}},
         "roble mesa",
         {"P2/10"},
         "AND (B.CD_SUPPLIER = :prmCD_SUPPLIER)"},
        {"the words alone", {}, "roble mesa", {"P2/10", "P2/12"}, {}},
        {"a quote in the words", {}, "o'hara", {"P2/15"}, {}},
    };
    for (const Case& c : cases) {
        Filter(c.Criteria);
        EXPECT_EQ(Found(c.Text), c.Expected) << c.Name;
        if (c.Criteria.isEmpty()) {
            EXPECT_EQ(Model->GetFilterText(), QString()) << c.Name;
        }
        if (!c.Condition.isEmpty()) {
            EXPECT_EQ(Model->GetFilterText(), c.Condition) << c.Name;
        }
    }
    // A customer's criterion is no purchase criterion.
    auto sales = std::make_unique<TFilterDocsSlsOrm>(Formats);
    sales->New();
    sales->Field("CD_CUSTOMER").SetAsString("P1");
    sales->Post();
    Model->SetFilter(std::move(sales));
    EXPECT_THROW(Model->GetFilterText(), Exception);
}

TEST_F(BudgetsPrsFilterTest, TheFilterListsOfferTheSuppliersAndTheQuotesStates) {
    auto& lists = Model->FilterLookups();
    EXPECT_EQ(lists.Rows(TFilterLookup::flSuppliers),
              (TFilterDocsSlsLookups::TRows{{"P1", "Supplier P1"}, {"P2", "Supplier P2"}}));
    EXPECT_EQ(lists.Rows(TFilterLookup::flSupplierTypes), (TFilterDocsSlsLookups::TRows{{"MAD", "Madera"}}));
    EXPECT_EQ(lists.Rows(TFilterLookup::flSeries).size(), 2);
    EXPECT_EQ(TFilterDocsSlsLookups::CountedStates(Db.DB(), "BDG_PRS", "BUDGETS_PRS"),
              (TFilterDocsSlsLookups::TRows{{"IN_COURSE", "In course   -0-"},
                                            {"READY", "Ready   -5-"},
                                            {"ACCEPTED", "Accepted   -0-"}}));
}

} // namespace
