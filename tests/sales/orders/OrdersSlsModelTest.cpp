// The sales order on the priced-document model: records, save by line state inside the
// numbering transaction without any screen, the customer's and an item's data, the
// checks against later documents, and the list.
#include "ControllerSeries.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ListQueries.h"
#include "DMDeliveryNSls.h"
#include "DMOrdersSls.h"
#include "DocumentsDatabase.h"
#include "ModelOrdersSls.h"
#include "ORMCustomer.h"
#include "QuoteTestData.h"
#include "SalesDocumentTestData.h"
#include "SalesListQueries.h"

#include <gtest/gtest.h>

namespace {

const TDisplayFormats Formats;

std::unique_ptr<TOrderSlsOrm> NewOrder(const QString& id) {
    auto order = std::make_unique<TOrderSlsOrm>(Formats);
    FillTestSalesHeader(*order, OrdSlsKind(), id, "O1");
    return order;
}

class OrdersSlsModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Db.AddNumberKey(DocumentTypes::OrdSls);
        CreateQuoteLineTables(Db);
        AddTestWorkflow(Db, DocumentTypes::OrdSls);
        Open();
    }
    void Open() {
        Setup = Db.NewSetup();
        Series = std::make_unique<TSeriesController>(*Setup);
        Model = std::make_unique<TOrdSlsModel>(*Setup->DBController(), Formats, true);
    }
    std::unique_ptr<TOrderSlsOrm> SavedOrder(const QString& id, int lines) {
        auto order = NewOrder(id);
        for (int i = 1; i <= lines; ++i)
            AddTestSalesLine(*order, QStringLiteral("Line %1").arg(i), QString::number(i), "10");
        CalculateTestDocument(*order, OrdSlsKind());
        TOrdSlsModel::SetNewSerialNumber(*Series, *order, "O1");
        Model->SaveDocument(*Series, *order, TNumbering::nmFix, true);
        return order;
    }
    QStringList Lines(const QString& id) {
        return Db.Column("SELECT LN_ORD_SLS || ':' || DESCRIPTION FROM LIN_ORD_SLS WHERE ID_ORD_SLS = :prmID "
                         "ORDER BY LN_ORD_SLS",
                         {{"prmID", id}});
    }
    qint64 Counter() { return Db.Count("SELECT COALESCE(COUNTER, 0) FROM SERIES WHERE CD_SERIES = 'O1'"); }

    DocumentsDatabase Db;
    std::unique_ptr<TSetup> Setup;
    std::unique_ptr<TSeriesController> Series;
    std::unique_ptr<TOrdSlsModel> Model;
};

// The order's records hold what its tables hold: the quote it came from, its estimated
// date, the lines' quote line, and the descriptions read beside their codes.
TEST(OrderSlsRecordsTest, TheRecordsHoldTheOrdersTablesAndCloneDeeply) {
    const TOrderSlsOrm header(Formats);
    const TLinOrdSlsOrm line(Formats);
    const TOrdSlsStateOrm state(Formats);
    EXPECT_EQ(header.DataSet().FieldCount(), 107);
    EXPECT_EQ(line.DataSet().FieldCount(), 33);
    EXPECT_EQ(state.DataSet().FieldCount(), 5);
    EXPECT_EQ(header.DataSet().Field(5).FieldName(), "DS_DOC_STATE");
    EXPECT_EQ(header.DataSet().Field(6).FieldName(), "ID_BDG_SLS");
    EXPECT_NE(header.FindField("DTE_ESTIMATED"), nullptr);
    EXPECT_EQ(header.FindField("DTE_EXPECTED"), nullptr);
    EXPECT_NE(line.FindField("LN_BDG_SLS"), nullptr);
    EXPECT_EQ(line.FindField("DS_EXPANDED"), nullptr);
    EXPECT_EQ(line.Field("PRI_REAL_UNIT").Size(), 3);
    EXPECT_EQ(line.Field("PRI_WITH_TAX").Size(), 7);
    EXPECT_EQ(OrdSlsKind().Caption, "Pedido (vta)");
    EXPECT_EQ(OrdSlsKind().LaterLineTables, (QStringList{"LIN_DLN_SLS", "LIN_INV_SLS"}));

    auto source = NewOrder("O-1");
    AddTestSalesLine(*source, "Table", "2", "150.5");
    AddTestSalesLine(*source, "Chair", "4", QString());
    source->LineAt(0).LineState = rsModified;
    auto clone = source->Clone();
    clone->Lines.erase(clone->Lines.begin());
    ASSERT_EQ(source->LineCount(), 2);
    ASSERT_EQ(clone->LineCount(), 1);
    EXPECT_EQ(TestText(source->LineAt(0), "DESCRIPTION"), "Table");
    EXPECT_EQ(source->LineAt(0).LineState, rsModified);
    EXPECT_EQ(clone->LineAt(0).LineState, rsNew);
    EXPECT_EQ(TestText(clone->LineAt(0), "PRI_UNIT"), "null");
    EXPECT_EQ(TestText(*clone, "ID_BDG_SLS"), "null");
}

// The order and note lists are the quote's columns edited; an edit naming a column the
// list lacks is refused.
TEST(OrderSlsRecordsTest, TheListsAreEditsOfTheQuotesColumns) {
    const QStringList quote = OrmColumnNames(DMSalesDocuments::ListColumns("BDG_SLS"));
    const QStringList order = OrmColumnNames(DMOrdersSls::ListColumns);
    const QStringList note = OrmColumnNames(DMDeliveryNSls::ListColumns);
    EXPECT_EQ(order.mid(0, 8), (QStringList{"ID_ORD_SLS", "CD_SERIES", "NM_ORD_SLS", "DTE_ORD_SLS",
                                            "CD_DOC_STATE", "DS_DOC_STATE", "ID_BDG_SLS", "CD_CUSTOMER"}));
    EXPECT_EQ(order.indexOf("DTE_ESTIMATED"), quote.indexOf("DTE_EXPECTED") + 1);
    EXPECT_EQ(note.mid(5, 4), (QStringList{"DS_DOC_STATE", "ID_BDG_SLS", "ID_ORD_SLS", "ID_ORD_MNF"}));
    EXPECT_FALSE(note.contains("DTE_EXPECTED"));
    EXPECT_EQ(note.size(), quote.size() + 2);
    EXPECT_THROW(TOrmColumnEdits(DMSalesDocuments::ListColumns("ORD_SLS")).Drop({"DTE_ESTIMATED"}),
                 Exception);
    EXPECT_THROW(TOrmColumnEdits({}).Rename("A", "B"), Exception);
}

// Without any screen: header, lines and number in the one transaction the model's save
// holds, read back whole.
TEST_F(OrdersSlsModelTest, AnOrderSavedWithoutAScreenIsStoredWithItsNumberAndLoadsBack) {
    auto order = SavedOrder("O-1", 2);
    EXPECT_EQ(TestText(*order, "NM_ORD_SLS"), "1");
    EXPECT_EQ(Counter(), 1);
    EXPECT_EQ(Lines("O-1"), (QStringList{"1:Line 1", "2:Line 2"}));

    auto loaded = Model->LoadDocument("O-1");
    ASSERT_EQ(loaded->LineCount(), 2);
    EXPECT_EQ(loaded->Field("IMP_TOTAL").AsFixed(), order->Field("IMP_TOTAL").AsFixed());
    EXPECT_EQ(TestText(*loaded, "DS_DOC_STATE"), "In course");
    try {
        Model->LoadDocument("NONE");
        ADD_FAILURE() << "loaded";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Original document not found! NONE");
    }
}

TEST_F(OrdersSlsModelTest, AFailedThirdLineInsertLeavesNoHeaderNoLineAndTheCounterUnchanged) {
    Db.DB().ExecuteDirect("CREATE EXCEPTION E_INJECTED 'injected failure'");
    Db.DB().ExecuteDirect("CREATE TRIGGER FAIL_THIRD FOR LIN_ORD_SLS BEFORE INSERT AS BEGIN "
                          "IF (NEW.LN_ORD_SLS = 3) THEN EXCEPTION E_INJECTED; END");
    Open();
    EXPECT_THROW(SavedOrder("O-1", 3), std::exception);
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM ORDERS_SLS"), 0);
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM LIN_ORD_SLS"), 0);
    EXPECT_EQ(Counter(), 0);
}

// A line marked deleted is checked again inside the save: an invoice line that another
// connection stored meanwhile refuses the whole save.
TEST_F(OrdersSlsModelTest, ALineInvoicedMeanwhileRefusesTheSaveAndNothingChanges) {
    SavedOrder("O-1", 2);
    auto order = Model->LoadDocument("O-1");
    order->LineAt(1).LineState = rsDeleted;
    SetTestText(*order, "REMARK", "edited");
    auto other = Db.NewController();
    other->ExecuteDirect("INSERT INTO LIN_INV_SLS (ID_INV_SLS, LN_INV_SLS, ID_ORD_SLS, LN_ORD_SLS, "
                         "APPLY_SURCHARGE) VALUES ('I1', 1, 'O-1', 2, 'N')");
    try {
        Model->SaveDocument(*Series, *order, TNumbering::nmKeep, false);
        ADD_FAILURE() << "saved";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Value with reference in the table LIN_INV_SLS. Can't be deleted");
    }
    EXPECT_EQ(Lines("O-1"), (QStringList{"1:Line 1", "2:Line 2"}));
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM ORDERS_SLS WHERE REMARK IS NULL"), 1);
}

TEST_F(OrdersSlsModelTest, LaterDocumentsAreFoundThroughTheirLines) {
    SavedOrder("O-1", 1);
    const auto exists = [this] {
        return QList<bool>{Model->ExistsPrevDLN_SLS("O-1"), Model->ExistsPrevINV_SLS("O-1")};
    };
    EXPECT_EQ(exists(), (QList<bool>{false, false}));
    Db.Exec("INSERT INTO LIN_DLN_SLS (ID_DLN_SLS, LN_DLN_SLS, ID_ORD_SLS, LN_ORD_SLS, APPLY_SURCHARGE) "
            "VALUES ('D1', 1, 'O-1', 1, 'N')");
    EXPECT_EQ(exists(), (QList<bool>{true, false}));
    // A delivered order is not deleted; one without later documents goes with its lines,
    // files and states together.
    EXPECT_THROW(Model->DeleteDocument("O-1"), Exception);
    SavedOrder("O-2", 2);
    Db.Exec("INSERT INTO FILES_ORD_SLS (ID_FILE_ORD_SLS, ID_ORD_SLS, DS_FILE_ORD_SLS, DTE_INSERT) "
            "VALUES (1, 'O-2', 'plan.pdf', '2025-01-01')");
    Db.Exec("INSERT INTO ORD_SLS_STATES (ID_ORD_SLS, DTT_CHANGE, CD_DOC_STATE, CD_USER) "
            "VALUES ('O-2', '2025-01-01', 'IN_COURSE', 'U1')");
    Model->DeleteDocument("O-2");
    for (const char* table : {"ORDERS_SLS", "LIN_ORD_SLS", "FILES_ORD_SLS", "ORD_SLS_STATES"})
        EXPECT_EQ(Db.Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_ORD_SLS = 'O-2'").arg(table)), 0)
            << table;
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM ORDERS_SLS"), 1);
}

// A customer code typed with blanks is stored without them; a customer's data fills the
// header, "N" standing for a customer without tax regime.
TEST_F(OrdersSlsModelTest, TheCustomerCodeIsStoredTrimmedAndTheCustomersDataFillsTheHeader) {
    auto order = NewOrder("O-1");
    SetTestText(*order, "CD_CUSTOMER", " C1 ");
    EXPECT_TRUE(Model->BusinessRulesValidate(*order));
    CalculateTestDocument(*order, OrdSlsKind());
    TOrdSlsModel::SetNewSerialNumber(*Series, *order, "O1");
    Model->SaveDocument(*Series, *order, TNumbering::nmFix, true);
    EXPECT_EQ(Db.Column("SELECT '[' || CD_CUSTOMER || ']' FROM ORDERS_SLS"), QStringList{"[C1]"});

    TCustomerOrm customer(Formats);
    customer.New();
    customer.Field("CD_CUSTOMER").SetAsString(" C1 ");
    customer.Field("DS_CUSTOMER").SetAsString("Carpentry Ltd");
    customer.Field("APPLY_SURCHARGE").SetAsString("Y");
    customer.Field("ACCOUNT_BLOCKED").SetAsString("N");
    customer.Field("PRICE_TYPE").SetAsString("N");
    // Read as it is being entered: the record's other required columns stay empty.
    TOrdSlsModel::SetDataToCustomer(*order, customer);
    EXPECT_EQ(TestText(*order, "CD_CUSTOMER"), "C1");
    EXPECT_EQ(TestText(*order, "DS_CUSTOMER"), "Carpentry Ltd");
    EXPECT_EQ(TestText(*order, "SURCHARGE"), "Y");
    EXPECT_EQ(TestText(*order, "VAT_REGIME"), "N");
    EXPECT_EQ(TestText(*order, "NM_ORD_SLS"), "1");
}

TEST_F(OrdersSlsModelTest, AnItemFillsTheLineByTheHeadersRegimeAndSurcharge) {
    struct Case {
        const char* Name;
        QString Regime;
        QString Surcharge;
        QString TypedQuantity;
        QString Expected; // CD_TAX PRC_TAX PRC_SURCHARGE APPLY_SURCHARGE QTY_QUANTITY PRI_UNIT
    };
    const QList<Case> cases{
        {"intra-community", "I", "N", QString(), "null null null N 1 150.5"},
        {"normal with surcharge", "N", "Y", "4", "G 21 5.2 Y 4 150.5"},
        {"normal without surcharge", "N", "N", QString(), "G 21 9 N 1 150.5"},
    };
    for (const Case& c : cases) {
        auto order = NewOrder("O-1");
        SetTestText(*order, "VAT_REGIME", c.Regime);
        SetTestText(*order, "SURCHARGE", c.Surcharge);
        SetTestText(*order, "CD_SCHEMA", "S1");
        TLinOrdSlsOrm line(Formats);
        line.New();
        TOrdSlsModel::SetDefaultLineValues(line, "O-1");
        line.Field("PRC_SURCHARGE").SetAsString("9");
        if (!c.TypedQuantity.isNull()) line.Field("QTY_QUANTITY").SetAsString(c.TypedQuantity);
        Model->SetDataToLine(*order, *Model->ReadItemForLine("TABLE"), line);
        line.Post();
        QStringList values;
        for (const char* name :
             {"CD_TAX", "PRC_TAX", "PRC_SURCHARGE", "APPLY_SURCHARGE", "QTY_QUANTITY", "PRI_UNIT"})
            values << TestText(line, name);
        EXPECT_EQ(values.join(' '), c.Expected) << c.Name;
        EXPECT_EQ(TestText(line, "LN_ORD_SLS"), "-1") << c.Name;
    }
}

// The lowest series code of the type is the default even when it is inactive.
TEST_F(OrdersSlsModelTest, ANewOrderTakesTheLowestSeriesAndTheWorkflowsInitialState) {
    Db.Exec("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE, COUNTER, VAT_REGIME) "
            "VALUES ('O0', 'ORD_SLS', 'Old', 'N', 'N', 7, 'I')");
    TOrderSlsOrm order(Formats);
    order.New();
    Model->SetDefaultValues(order);
    EXPECT_EQ(TestText(order, "CD_SERIES"), "O0");
    EXPECT_EQ(TestText(order, "NM_ORD_SLS"), "8");
    EXPECT_EQ(TestText(order, "VAT_REGIME"), "I");
    EXPECT_EQ(TestText(order, "CD_DOC_STATE"), "IN_COURSE");
    EXPECT_EQ(TestText(order, "ID_ORD_SLS").size(), 32);
    EXPECT_EQ(TestText(order, "DTE_ORD_SLS").isEmpty(), false);
}

TEST_F(OrdersSlsModelTest, TheOrderListIsRegisteredOrderedBySeriesAndNumberAndLocatesAnOrder) {
    ListQueries().Clear();
    RegisterSalesListQueries();
    const TListQuery* list = ListQueries().Find("ORDERS_SLS");
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list->FindField("DTE_ESTIMATED"), nullptr);
    EXPECT_NE(list->FindField("ID_BDG_SLS"), nullptr);
    ASSERT_NE(ListQueries().Find("DELIVERYN_SLS"), nullptr);

    SavedOrder("O-1", 1);
    SavedOrder("O-2", 1);
    Db.Exec("UPDATE ORDERS_SLS SET CD_SERIES = 'A0' WHERE ID_ORD_SLS = 'O-2'");
    Model->ExecuteSearch(QString());
    QStringList rows;
    for (; !Model->List().Eof(); Model->List().Next())
        rows << Model->List().AsString("CD_SERIES").trimmed() + '/' + Model->List().AsString("NM_ORD_SLS");
    EXPECT_EQ(rows, (QStringList{"A0/2", "O1/1"}));
    ASSERT_TRUE(Model->Situate("o-1"));
    EXPECT_EQ(TestText(*Model->GetCurrent(), "NM_ORD_SLS"), "1");
    EXPECT_FALSE(Model->Situate("O-9"));
}

} // namespace
