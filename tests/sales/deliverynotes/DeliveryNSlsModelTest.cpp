// The sales delivery note on the priced-document model: origins kept through clone, save
// and reload; its own checks against invoices; the filter of its list and its counted
// states.
#include "ControllerSeries.h"
#include "Corvelan.Exceptions.h"
#include "DocumentsDatabase.h"
#include "ModelDeliveryNSls.h"
#include "QuoteTestData.h"
#include "SalesDocumentTestData.h"

#include <gtest/gtest.h>

#include <QDateTime>

namespace {

const TDisplayFormats Formats;

std::unique_ptr<TDeliveryNSlsOrm> NewNote(const QString& id) {
    auto note = std::make_unique<TDeliveryNSlsOrm>(Formats);
    FillTestSalesHeader(*note, DlnSlsKind(), id, "D1");
    return note;
}

// A note made from order O-7, its lines from the order's lines 1..n, the first of which
// came from line 4 of quote Q-3.
std::unique_ptr<TDeliveryNSlsOrm> NoteFromOrder(const QString& id, int lines) {
    auto note = NewNote(id);
    SetTestText(*note, "ID_ORD_SLS", "O-7");
    for (int i = 1; i <= lines; ++i) {
        TCustomOrm& line = AddTestSalesLine(*note, QStringLiteral("Line %1").arg(i), "1", "10");
        SetTestText(line, "ID_ORD_SLS", "O-7");
        SetTestText(line, "LN_ORD_SLS", QString::number(i));
        if (i == 1) {
            SetTestText(line, "ID_BDG_SLS", "Q-3");
            SetTestText(line, "LN_BDG_SLS", "4");
        }
    }
    return note;
}

QString Origins(const TCustomOrm& line) {
    QStringList values;
    for (const char* name :
         {"ID_BDG_SLS", "LN_BDG_SLS", "ID_ORD_SLS", "LN_ORD_SLS", "ID_ORD_MNF", "LN_ORD_MNF"})
        values << TestText(line, name);
    return values.join(' ');
}

TEST(DeliveryNSlsRecordsTest, TheRecordsHoldTheNotesTablesAndACloneKeepsItsOrigins) {
    const TDeliveryNSlsOrm header(Formats);
    const TLinDlnSlsOrm line(Formats);
    EXPECT_EQ(header.DataSet().FieldCount(), 108);
    EXPECT_EQ(line.DataSet().FieldCount(), 35);
    for (const char* name : {"PRI_POINTS", "PRI_WITH_TAX", "SERIAL_NUMBER", "DS_EXPANDED"})
        EXPECT_EQ(line.FindField(name), nullptr) << name;
    EXPECT_EQ(header.FindField("DTE_EXPECTED"), nullptr);
    for (const char* name : {"ID_BDG_SLS", "ID_ORD_SLS", "ID_ORD_MNF"})
        EXPECT_NE(header.FindField(name), nullptr) << name;
    EXPECT_EQ(DlnSlsKind().LaterLineTables, QStringList{"LIN_INV_SLS"});
    EXPECT_EQ(DlnSlsKind().Caption, "Albarán (vta)");

    auto source = NoteFromOrder("D-1", 3);
    auto clone = source->Clone();
    ASSERT_EQ(clone->LineCount(), 3);
    EXPECT_EQ(TestText(*clone, "ID_ORD_SLS"), "O-7");
    EXPECT_EQ(TestText(*clone, "ID_ORD_MNF"), "null");
    EXPECT_EQ(Origins(clone->LineAt(0)), "Q-3 4 O-7 1 null null");
    EXPECT_EQ(Origins(clone->LineAt(2)), "null null O-7 3 null null");
    clone->Lines.erase(clone->Lines.begin() + 1);
    EXPECT_EQ(clone->LineCount(), 2);
    ASSERT_EQ(source->LineCount(), 3);
    EXPECT_EQ(TestText(source->LineAt(1), "LN_ORD_SLS"), "2");
}

class DeliveryNSlsModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Db.AddNumberKey(DocumentTypes::DlnSls);
        CreateQuoteLineTables(Db);
        AddTestWorkflow(Db, DocumentTypes::DlnSls);
        Db.Exec("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE) "
                "VALUES ('D1', 'DLN_SLS', 'Notes', 'N', 'Y')");
        Open();
    }
    void Open() {
        Setup = Db.NewSetup();
        Series = std::make_unique<TSeriesController>(*Setup);
        Model = std::make_unique<TDlnSlsModel>(*Setup->DBController(), Formats, true);
    }
    void Save(TDeliveryNSlsOrm& note, bool isNew) {
        CalculateTestDocument(note, DlnSlsKind());
        if (isNew) TDlnSlsModel::SetNewSerialNumber(*Series, note, "D1");
        Model->SaveDocument(*Series, note, isNew ? TNumbering::nmFix : TNumbering::nmKeep, isNew);
    }

    DocumentsDatabase Db;
    std::unique_ptr<TSetup> Setup;
    std::unique_ptr<TSeriesController> Series;
    std::unique_ptr<TDlnSlsModel> Model;
};

TEST_F(DeliveryNSlsModelTest, ALinesThreeOriginPairsSurviveInsertReloadAndUpdate) {
    auto note = NoteFromOrder("D-1", 2);
    TCustomOrm& line = note->LineAt(1);
    SetTestText(line, "ID_BDG_SLS", "Q-5");
    SetTestText(line, "LN_BDG_SLS", "2");
    SetTestText(line, "ID_ORD_MNF", "M-9");
    SetTestText(line, "LN_ORD_MNF", "6");
    Save(*note, true);

    auto loaded = Model->LoadDocument("D-1");
    ASSERT_EQ(loaded->LineCount(), 2);
    EXPECT_EQ(Origins(loaded->LineAt(1)), "Q-5 2 O-7 2 M-9 6");
    EXPECT_EQ(TestText(*loaded, "ID_ORD_SLS"), "O-7");
    SetTestText(loaded->LineAt(1), "DESCRIPTION", "Changed");
    loaded->LineAt(1).LineState = rsModified;
    Save(*loaded, false);
    auto reloaded = Model->LoadDocument("D-1");
    EXPECT_EQ(Origins(reloaded->LineAt(1)), "Q-5 2 O-7 2 M-9 6");
    EXPECT_EQ(TestText(reloaded->LineAt(1), "DESCRIPTION"), "Changed");
    EXPECT_EQ(Origins(reloaded->LineAt(0)), "Q-3 4 O-7 1 null null");

    try {
        Model->LoadDocument("NONE");
        ADD_FAILURE() << "loaded";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Original document not found!  NONE");
    }
}

TEST_F(DeliveryNSlsModelTest, AnInvoicedNoteIsFoundAndItsInvoicedLineRefusesTheSave) {
    auto note = NoteFromOrder("D-1", 2);
    Save(*note, true);
    EXPECT_FALSE(Model->ExistsPrevINV_SLS("D-1"));
    auto loaded = Model->LoadDocument("D-1");
    loaded->LineAt(0).LineState = rsDeleted;
    SetTestText(*loaded, "REMARK", "edited");
    Db.NewController()->ExecuteDirect(
        "INSERT INTO LIN_INV_SLS (ID_INV_SLS, LN_INV_SLS, ID_DLN_SLS, LN_DLN_SLS, "
        "APPLY_SURCHARGE) VALUES ('I1', 1, 'D-1', 1, 'N')");
    EXPECT_TRUE(Model->ExistsPrevINV_SLS("D-1"));
    try {
        Save(*loaded, false);
        ADD_FAILURE() << "saved";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Value with reference in the table LIN_INV_SLS. Can't be deleted");
    }
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM LIN_DLN_SLS WHERE ID_DLN_SLS = 'D-1'"), 2);
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM DELIVERYN_SLS WHERE REMARK IS NULL"), 1);
}

// A line delete the database refuses rolls the whole save back; a note's delete that fails
// on its state history leaves its lines, files and states where they were.
TEST_F(DeliveryNSlsModelTest, AFailedLineDeleteOrDocumentDeleteLeavesEverythingAsItWas) {
    Db.DB().ExecuteDirect("CREATE EXCEPTION E_INJECTED 'injected failure'");
    Db.DB().ExecuteDirect("CREATE TRIGGER FAIL_LINE FOR LIN_DLN_SLS BEFORE DELETE AS BEGIN "
                          "IF (OLD.LN_DLN_SLS = 2) THEN EXCEPTION E_INJECTED; END");
    Db.DB().ExecuteDirect("CREATE TRIGGER FAIL_STATES FOR DLN_SLS_STATES BEFORE DELETE AS BEGIN "
                          "EXCEPTION E_INJECTED; END");
    Open();
    auto note = NoteFromOrder("D-1", 2);
    Save(*note, true);
    Db.Exec("INSERT INTO FILES_DLN_SLS (ID_FILE_DLN_SLS, ID_DLN_SLS, DS_FILE_DLN_SLS, DTE_INSERT) "
            "VALUES (1, 'D-1', 'plan.pdf', '2025-01-01')");
    Db.Exec("INSERT INTO DLN_SLS_STATES (ID_DLN_SLS, DTT_CHANGE, CD_DOC_STATE, CD_USER) "
            "VALUES ('D-1', '2025-01-01', 'IN_COURSE', 'U1')");

    auto loaded = Model->LoadDocument("D-1");
    SetTestText(loaded->LineAt(0), "DESCRIPTION", "Changed");
    loaded->LineAt(0).LineState = rsModified;
    loaded->LineAt(1).LineState = rsDeleted;
    EXPECT_THROW(Save(*loaded, false), std::exception);
    EXPECT_EQ(Db.Column("SELECT DESCRIPTION FROM LIN_DLN_SLS ORDER BY LN_DLN_SLS"),
              (QStringList{"Line 1", "Line 2"}));

    EXPECT_THROW(Model->DeleteDocument("D-1"), Exception);
    for (const char* table : {"DELIVERYN_SLS", "LIN_DLN_SLS", "FILES_DLN_SLS", "DLN_SLS_STATES"})
        EXPECT_GT(Db.Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_DLN_SLS = 'D-1'").arg(table)), 0)
            << table;
}

// Notes stored directly: series, number, customer's reference, customer, zone, state.
class DeliveryNSlsFilterTest : public DeliveryNSlsModelTest {
protected:
    void SetUp() override {
        DeliveryNSlsModelTest::SetUp();
        const QList<std::tuple<const char*, int, const char*, const char*, const char*, const char*>> notes{
            {"A", 3, "PO-7", "C1", "Z1", "READY"},
            {"B", 4, "PO-71", "C1", "Z1", "READY"},
            {"B", 5, "PX", "C2", "Z2", "IN_COURSE"},
            {"B", 9, "mesa roble", "C1", "Z2", "READY"},
            {"B", 12, "mesa roble", "C2", "Z1", "READY"}};
        for (const auto& [series, number, reference, customer, zone, state] : notes)
            Db.Exec(
                "INSERT INTO DELIVERYN_SLS (ID_DLN_SLS, CD_SERIES, NM_DLN_SLS, DTE_DLN_SLS, CD_DOC_STATE, "
                "HIS_DOCUMENT, ACCOUNT_BLOCKED, CD_CUSTOMER, SURCHARGE, IS_EXPORT, PRICE_TYPE, "
                "WITHHOLDING_PAYED, CD_ZONE) VALUES (:prmI, :prmS, :prmN, '2026-03-02', :prmT, :prmH, 'N', "
                ":prmC, 'N', 'N', 'N', 'N', :prmZ)",
                {{"prmI", QStringLiteral("%1-%2").arg(QLatin1String(series)).arg(number)},
                 {"prmS", QLatin1String(series)},
                 {"prmN", number},
                 {"prmT", QLatin1String(state)},
                 {"prmH", QLatin1String(reference)},
                 {"prmC", QLatin1String(customer)},
                 {"prmZ", QLatin1String(zone)}});
    }
    // The notes the search finds, "series/number" in list order.
    QStringList Found(const QString& text) {
        Model->ExecuteSearch(text);
        QStringList rows;
        for (; !Model->List().Eof(); Model->List().Next())
            rows << Model->List().AsString("CD_SERIES").trimmed() + '/' +
                        Model->List().AsString("NM_DLN_SLS");
        return rows;
    }
    void Filter(const QList<QPair<const char*, QVariant>>& criteria) {
        auto filter = std::make_unique<TFilterDocsSlsOrm>(Formats);
        filter->New();
        for (const auto& [name, value] : criteria)
            filter->Field(QLatin1String(name)).SetAsString(value.toString());
        filter->Post();
        Model->SetFilter(std::move(filter));
    }
    // The default search definition of the list: the texts searched and the columns' names.
    void DefineSearch(const QList<QPair<QString, QString>>& fields) {
        Db.DB().ExecuteDirect(
            "CREATE TABLE SEARCHS (CD_SEARCH VARCHAR(40) NOT NULL, CD_USER VARCHAR(12) NOT NULL, "
            "DS_SEARCH VARCHAR(100) NOT NULL)");
        Db.DB().ExecuteDirect(
            "CREATE TABLE SEARCH_FIELDS (CD_USER VARCHAR(12) NOT NULL, CD_SEARCH VARCHAR(40) "
            "NOT NULL, CD_FIELD VARCHAR(30) NOT NULL, DS_FIELD VARCHAR(40) NOT NULL, "
            "FIELD_ORDER INTEGER NOT NULL, DATA_TYPE VARCHAR(40) NOT NULL, USE_IN_SEARCH "
            "VARCHAR(1) NOT NULL)");
        Db.Exec("INSERT INTO SEARCHS (CD_SEARCH, CD_USER, DS_SEARCH) VALUES ('DELIVERYN_SLS', 'DEFAULT', "
                "'Notes')");
        int position = 0;
        for (const auto& [name, qualified] : fields)
            Db.Exec(
                "INSERT INTO SEARCH_FIELDS (CD_USER, CD_SEARCH, CD_FIELD, DS_FIELD, FIELD_ORDER, DATA_TYPE, "
                "USE_IN_SEARCH) VALUES ('DEFAULT', 'DELIVERYN_SLS', :prmF, :prmD, :prmP, 'VARCHAR', :prmU)",
                {{"prmP", ++position},
                 {"prmD", name},
                 {"prmF", qualified},
                 {"prmU", name == QLatin1String("HIS_DOCUMENT") ? "Y" : "N"}});
    }
};

TEST_F(DeliveryNSlsFilterTest, EachCriterionAndTheirCombinationsSelectTheirNotes) {
    struct Case {
        const char* Name;
        QList<QPair<const char*, QVariant>> Criteria;
        QString Text;
        QStringList Expected;
    };
    const QList<Case> cases{
        {"nothing set", {}, {}, {"A/3", "B/4", "B/5", "B/9", "B/12"}},
        {"series and number since", {{"CD_SERIES", "B"}, {"NM_DOC_SINCE", 5}}, {}, {"B/5", "B/9", "B/12"}},
        {"number since alone", {{"NM_DOC_SINCE", 5}}, {}, {"B/5", "B/9", "B/12"}},
        {"reference as a pattern", {{"HIS_DOCUMENT", "PO-%"}}, {}, {"A/3", "B/4"}},
        {"reference exact", {{"HIS_DOCUMENT", "PO-7"}}, {}, {"A/3"}},
        {"zone", {{"CD_ZONE", "Z2"}}, {}, {"B/5", "B/9"}},
        {"state", {{"CD_DOC_STATE", "IN_COURSE"}}, {}, {"B/5"}},
    };
    for (const Case& c : cases) {
        Filter(c.Criteria);
        EXPECT_EQ(Found(c.Text), c.Expected) << c.Name;
    }
}

// A definition that omits a column the filter needs has it read under the list's header
// alias; a name that is not a column's refuses the search before any query runs.
TEST_F(DeliveryNSlsFilterTest, TheSearchDefinitionsQualifyTheColumnsAndABadNameIsRefused) {
    DefineSearch({{"HIS_DOCUMENT", "CAB.HIS_DOCUMENT"}, {"CD_SERIES", "CAB.CD_SERIES"}});
    Open();
    // Two words in either order and a customer: both apply.
    Filter({{"CD_CUSTOMER", "C1"}});
    EXPECT_EQ(Found("roble mesa"), QStringList{"B/9"});
    // CD_ZONE is not in the definition: the same notes as with it.
    Filter({{"CD_ZONE", "Z2"}});
    EXPECT_EQ(Found("mesa"), QStringList{"B/9"});
    EXPECT_EQ(Model->GetFilterText(), "AND (CAB.CD_ZONE = :prmCD_ZONE)");
    Db.Exec(
        "INSERT INTO SEARCH_FIELDS (CD_USER, CD_SEARCH, CD_FIELD, DS_FIELD, FIELD_ORDER, DATA_TYPE, "
        "USE_IN_SEARCH) VALUES ('DEFAULT', 'DELIVERYN_SLS', 'CAB.CD_ZONE', 'CD_ZONE', 9, 'VARCHAR', 'N')");
    EXPECT_EQ(Found("mesa"), QStringList{"B/9"});

    Db.Exec("UPDATE SEARCH_FIELDS SET CD_FIELD = 'CAB.CD_SERIES OR 1=1' WHERE DS_FIELD = 'CD_SERIES'");
    Open();
    Filter({{"CD_SERIES", "B"}});
    try {
        Found("mesa");
        ADD_FAILURE() << "searched";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains("CAB.CD_SERIES OR 1=1")) << e.Message().toStdString();
    }
    EXPECT_FALSE(Model->List().Active());
}

TEST_F(DeliveryNSlsFilterTest, TheStateListCountsTheNotesOfEveryWorkflowStep) {
    const TFilterDocsSlsLookups::TRows expected{
        {"IN_COURSE", "In course   -1-"}, {"READY", "Ready   -4-"}, {"ACCEPTED", "Accepted   -0-"}};
    EXPECT_EQ(Model->FilterDocStates(), expected);
}

} // namespace
