// The sales quote through the shared document store: records, load, save by line
// state inside the numbering transaction, delete, and the numbering of a quote.
#include "ControllerSeries.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ListQueries.h"
#include "DocumentsDatabase.h"
#include "FirebirdServer.h"
#include "ModelBudgetsSls.h"
#include "ModelWorkflows.h"
#include "QtPrinters.h"
#include "QuoteTestData.h"
#include "QuoteTotals.h"
#include "SalesListQueries.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

namespace {

const TDisplayFormats Formats;

void SetText(TCustomOrm& record, const char* name, const QString& value) {
    const bool editing = record.State() != dsBrowse;
    if (!editing) record.Edit();
    if (value.isNull())
        record.Field(QLatin1String(name)).Clear();
    else
        record.Field(QLatin1String(name)).SetAsString(value);
    if (!editing) record.Post();
}

QString Text(const TCustomOrm& record, const char* name) {
    const TOrmField& field = record.Field(QLatin1String(name));
    return field.IsNull() ? QStringLiteral("null") : field.AsString();
}

std::unique_ptr<TBudgetSlsOrm> NewQuote(const QString& id, const QString& series) {
    return NewTestQuote(id, series);
}

TLinBdgSlsOrm& AddLine(TBudgetSlsOrm& quote, const QString& description, const QString& quantity,
                       const QString& price) {
    auto line = std::make_unique<TLinBdgSlsOrm>(Formats);
    line->New();
    line->Field(QStringLiteral("DESCRIPTION")).SetAsString(description);
    line->Field(QStringLiteral("QTY_QUANTITY")).SetAsString(quantity);
    if (!price.isNull()) line->Field(QStringLiteral("PRI_UNIT")).SetAsString(price);
    line->Field(QStringLiteral("APPLY_SURCHARGE")).SetAsString(QStringLiteral("N"));
    line->Field(QStringLiteral("CD_TAX")).SetAsString(QStringLiteral("G"));
    line->Field(QStringLiteral("PRC_TAX")).SetAsString(QStringLiteral("21"));
    line->Post();
    line->LineState = rsNew;
    return quote.AddLine(std::move(line));
}

class BudgetsSlsModelTest : public ::testing::Test {
protected:
    BudgetsSlsModelTest() : BudgetsSlsModelTest(std::nullopt) {}
    // The same store, every connection through a Firebird server.
    explicit BudgetsSlsModelTest(const std::optional<TServerAccess>& server)
        : Holder(server ? std::make_unique<DocumentsDatabase>(*server)
                        : std::make_unique<DocumentsDatabase>()),
          Db(*Holder) {}

    void SetUp() override {
        Db.AddNumberKey(DocumentTypes::BdgSls);
        CreateHeaderJoinedTables(Db);
    }

    // Opens the connection the model and the numbering use (after any change of the tables).
    void Open() {
        Setup = Db.NewSetup();
        Series = std::make_unique<TSeriesController>(*Setup);
        Model = std::make_unique<TBudgetsSlsModel>(*Setup->DBController(), Formats, true);
    }
    // A row of STATEMENT_LOG for each insert, update and delete of a quote line.
    void LogLineWrites() {
        Db.DB().ExecuteDirect("CREATE TABLE STATEMENT_LOG (KIND VARCHAR(1))");
        for (const char* event : {"INSERT", "UPDATE", "DELETE"})
            Db.DB().ExecuteDirect(QStringLiteral("CREATE TRIGGER LOG_%1 FOR LIN_BDG_SLS AFTER %1 AS BEGIN "
                                                 "INSERT INTO STATEMENT_LOG VALUES ('%2'); END")
                                      .arg(QLatin1String(event), QLatin1String(event).left(1)));
    }
    std::unique_ptr<TBudgetSlsOrm> SavedQuote(const QString& id, int lines) {
        auto quote = NewQuote(id, "A");
        for (int i = 1; i <= lines; ++i)
            AddLine(*quote, QStringLiteral("Line %1").arg(i), QString::number(i), QStringLiteral("10"));
        Calculate(*quote);
        TBudgetsSlsModel::SetNewSerialNumber(*Series, *quote, "A");
        Model->SaveDocument(*Series, *quote, TNumbering::nmFix, true);
        return quote;
    }
    QStringList Lines(const QString& id) {
        return Db.Column("SELECT LN_BDG_SLS || ':' || DESCRIPTION FROM LIN_BDG_SLS WHERE ID_BDG_SLS = :prmID "
                         "ORDER BY LN_BDG_SLS",
                         {{"prmID", id}});
    }
    qint64 Counter(const QString& series) {
        return Db.Count("SELECT COUNTER FROM SERIES WHERE CD_SERIES = :prmS", {{"prmS", series}});
    }

    std::unique_ptr<DocumentsDatabase> Holder;
    DocumentsDatabase& Db;
    std::unique_ptr<TSetup> Setup;
    std::unique_ptr<TSeriesController> Series;
    std::unique_ptr<TBudgetsSlsModel> Model;
};

// As a workstation reaches the enterprise: through the private Firebird server.
class BudgetsSlsServerTest : public BudgetsSlsModelTest {
protected:
    BudgetsSlsServerTest() : BudgetsSlsModelTest(Server()) {}

    static std::optional<TServerAccess> Server() {
        if (!TFirebirdServer::UnavailableReason().isEmpty()) return std::nullopt;
        return TFirebirdServer::Shared().Access();
    }
    void SetUp() override {
        const QString reason = TFirebirdServer::UnavailableReason();
        if (!reason.isEmpty()) GTEST_FAIL() << reason.toStdString();
        BudgetsSlsModelTest::SetUp();
    }
};

TEST(BudgetSlsRecordsTest, CloneIsDeepAndKeepsNullsAndLineStates) {
    auto source = NewQuote("Q1", "A");
    AddLine(*source, "Table", "2", "150.5");
    AddLine(*source, "Chair", "4", QString());
    for (auto& line : source->Lines)
        line->LineState = rsUnchanged;
    auto clone = source->Clone();
    source.reset();

    ASSERT_EQ(clone->LineCount(), 2);
    EXPECT_EQ(Text(*clone, "ID_BDG_SLS"), "Q1");
    EXPECT_EQ(Text(*clone, "HIS_DOCUMENT"), "null");
    EXPECT_EQ(Text(clone->LineAt(0), "DESCRIPTION"), "Table");
    EXPECT_EQ(clone->LineAt(0).Field("PRI_UNIT").AsFixed(), TFixed::Parse(u"150.5"));
    EXPECT_EQ(Text(clone->LineAt(1), "PRI_UNIT"), "null");
    for (qsizetype i = 0; i < 2; ++i)
        EXPECT_EQ(clone->LineAt(i).LineState, rsUnchanged);
    // The clone's lines are its own.
    clone->LineAt(0).Edit();
    clone->LineAt(0).Field("DESCRIPTION").SetAsString("Desk");
    clone->LineAt(0).Post();
    EXPECT_EQ(Text(clone->LineAt(0), "DESCRIPTION"), "Desk");
}

TEST_F(BudgetsSlsModelTest, ANewQuoteIsStoredWithItsLinesNumberedAndLoadsBackUnchanged) {
    Open();
    auto quote = SavedQuote("Q1", 3);
    EXPECT_EQ(Text(*quote, "NM_BDG_SLS"), "42");
    EXPECT_EQ(Counter("A"), 42);
    EXPECT_EQ(Lines("Q1"), (QStringList{"1:Line 1", "2:Line 2", "3:Line 3"}));
    for (auto& line : quote->Lines)
        EXPECT_EQ(line->LineState, rsUnchanged);

    TBudgetSlsOrm loaded(Formats);
    Model->LoadDocument("Q1", loaded);
    ASSERT_EQ(loaded.LineCount(), 3);
    EXPECT_EQ(Text(loaded, "NM_BDG_SLS"), "42");
    EXPECT_EQ(loaded.Field("IMP_TOTAL").AsFixed(), quote->Field("IMP_TOTAL").AsFixed());
    EXPECT_EQ(loaded.LineAt(2).Field("IMP_NET").AsFixed(), TFixed::Parse(u"30"));
    EXPECT_EQ(Text(loaded.LineAt(2), "DESCRIPTION"), "Line 3");
    EXPECT_EQ(loaded.LineAt(1).LineState, rsUnchanged);
}

TEST_F(BudgetsSlsServerTest, AQuoteStoredThroughTheServerIsReadBackWholeByAnotherConnection) {
    Open();
    auto quote = SavedQuote("Q1", 3);
    EXPECT_EQ(Text(*quote, "NM_BDG_SLS"), "42");
    auto otherSetup = Db.NewSetup(QStringLiteral("U2"));
    TBudgetsSlsModel otherModel(*otherSetup->DBController(), Formats, true);
    TBudgetSlsOrm loaded(Formats);
    otherModel.LoadDocument("Q1", loaded);
    ASSERT_EQ(loaded.LineCount(), 3);
    EXPECT_EQ(Text(loaded, "NM_BDG_SLS"), "42");
    EXPECT_EQ(loaded.Field("IMP_TOTAL").AsFixed(), quote->Field("IMP_TOTAL").AsFixed());
    EXPECT_EQ(loaded.LineAt(2).Field("IMP_NET").AsFixed(), TFixed::Parse(u"30"));
    EXPECT_EQ(Text(loaded.LineAt(2), "DESCRIPTION"), "Line 3");
    EXPECT_EQ(Db.Column("SELECT MON$REMOTE_PROTOCOL FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = "
                        "CURRENT_CONNECTION"),
              QStringList{QStringLiteral("TCPv4")});
}

// The records hold what the quote's tables hold, the lines without the two long texts, and
// the descriptions read beside their codes.
TEST(BudgetSlsRecordsTest, TheRecordsHoldTheirTablesAndTheJoinedDescriptions) {
    const TBudgetSlsOrm header(Formats);
    const TLinBdgSlsOrm line(Formats);
    const TBdgSlsStateOrm state(Formats);
    EXPECT_EQ(header.DataSet().FieldCount(), 106);
    EXPECT_EQ(line.DataSet().FieldCount(), 31);
    EXPECT_EQ(state.DataSet().FieldCount(), 5);
    EXPECT_EQ(header.DataSet().Field(5).FieldName(), "DS_DOC_STATE");
    EXPECT_EQ(header.Field("DS_PAYMENT_FORM").Index(), header.Field("CD_PAYMENT_FORM").Index() + 1);
    EXPECT_EQ(header.DataSet().Field(105).FieldName(), "ACCOUNTING");
    EXPECT_EQ(state.DataSet().Field(3).FieldName(), "DS_DOC_STATE");
    EXPECT_EQ(line.FindField("DS_EXPANDED"), nullptr);
    EXPECT_EQ(line.FindField("DS_TECHNICAL"), nullptr);
    EXPECT_EQ(header.Field("DS_DISC_1").Size(), 50);
    for (const char* joined : {"DS_DOC_STATE", "DS_PAYMENT_FORM", "ACCOUNTING"})
        EXPECT_FALSE(OrmColumnNames(BdgSlsKind().HeaderColumns).contains(QLatin1String(joined))) << joined;
}

// A loaded quote reads the descriptions of its state and payment form and the customer's
// account; saving it writes none of them back, whatever the record holds.
TEST_F(BudgetsSlsModelTest, TheJoinedDescriptionsAreReadWithTheQuoteAndNeverWritten) {
    Db.Exec("INSERT INTO CUSTOMERS (CD_CUSTOMER, ACCOUNTING) VALUES ('C1', '4300001')");
    Db.Exec("INSERT INTO PAYMENT_FORMS (CD_PAYMENT_FORM, DS_PAYMENT_FORM) VALUES ('P1', 'Cash')");
    Open();
    auto quote = NewQuote("Q1", "A");
    SetText(*quote, "CD_PAYMENT_FORM", "P1");
    SetText(*quote, "DS_PAYMENT_FORM", "Typed by hand");
    SetText(*quote, "DS_DOC_STATE", "Typed by hand");
    Calculate(*quote);
    TBudgetsSlsModel::SetNewSerialNumber(*Series, *quote, "A");
    Model->SaveDocument(*Series, *quote, TNumbering::nmFix, true);

    TBudgetSlsOrm loaded(Formats);
    Model->LoadDocument("Q1", loaded);
    EXPECT_EQ(Text(loaded, "DS_DOC_STATE"), "In course");
    EXPECT_EQ(Text(loaded, "DS_PAYMENT_FORM"), "Cash");
    EXPECT_EQ(Text(loaded, "ACCOUNTING"), "4300001");

    SetText(loaded, "ACCOUNTING", "9999999");
    Model->SaveDocument(*Series, loaded, TNumbering::nmFix, false);
    Model->LoadDocument("Q1", loaded);
    EXPECT_EQ(Text(loaded, "ACCOUNTING"), "4300001");
    EXPECT_EQ(Db.Column("SELECT ACCOUNTING FROM CUSTOMERS"), QStringList{"4300001"});
}

// Lines written one after another in one save, some values present and some empty in
// turn: each row keeps its own values, none takes the previous line's.
TEST_F(BudgetsSlsModelTest, LinesWithAndWithoutValuesInTurnEachStoreTheirOwn) {
    Open();
    auto quote = NewQuote("Q1", "A");
    const QStringList prices{"10", QString(), "30", QString(), "50"};
    for (int i = 0; i < prices.size(); ++i)
        AddLine(*quote, QStringLiteral("Line %1").arg(i + 1), "1", prices.at(i));
    SetText(quote->LineAt(1), "DS_TICKETS", "Oak, 2 m");
    Calculate(*quote);
    Model->SaveDocument(*Series, *quote, TNumbering::nmFix, true);
    EXPECT_EQ(
        Db.Column(
            "SELECT LN_BDG_SLS || ':' || COALESCE(CAST(PRI_UNIT AS VARCHAR(20)), 'null') || ':' || "
            "COALESCE(DS_TICKETS, 'null') FROM LIN_BDG_SLS WHERE ID_BDG_SLS = 'Q1' ORDER BY LN_BDG_SLS"),
        (QStringList{"1:10.0000000:null", "2:null:Oak, 2 m", "3:30.0000000:null", "4:null:null",
                     "5:50.0000000:null"}));
}

TEST_F(BudgetsSlsModelTest, AFailedLineInsertLeavesNothingStoredAndTheCounterUnchanged) {
    Db.DB().ExecuteDirect("CREATE EXCEPTION E_INJECTED 'injected failure'");
    Db.DB().ExecuteDirect("CREATE TRIGGER FAIL_THIRD FOR LIN_BDG_SLS BEFORE INSERT AS BEGIN "
                          "IF (NEW.LN_BDG_SLS = 3) THEN EXCEPTION E_INJECTED; END");
    Open();
    auto quote = NewQuote("Q1", "A");
    for (int i = 1; i <= 3; ++i)
        AddLine(*quote, QStringLiteral("Line %1").arg(i), "1", "10");
    Calculate(*quote);
    TBudgetsSlsModel::SetNewSerialNumber(*Series, *quote, "A");
    EXPECT_THROW(Model->SaveDocument(*Series, *quote, TNumbering::nmFix, true), std::exception);

    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM BUDGETS_SLS"), 0);
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM LIN_BDG_SLS"), 0);
    EXPECT_EQ(Counter("A"), 41);
    EXPECT_EQ(Text(*quote, "NM_BDG_SLS"), "42");
    for (auto& line : quote->Lines) {
        EXPECT_EQ(line->LineState, rsNew);
        EXPECT_EQ(Text(*line, "LN_BDG_SLS"), "null");
    }
}

TEST_F(BudgetsSlsModelTest, AModifySavesOnlyTheChangedLines) {
    LogLineWrites();
    Open();
    SavedQuote("Q1", 3);
    Db.Exec("DELETE FROM STATEMENT_LOG");

    TBudgetSlsOrm quote(Formats);
    Model->LoadDocument("Q1", quote);
    SetText(quote.LineAt(0), "DESCRIPTION", "Changed");
    quote.LineAt(0).LineState = rsModified;
    quote.LineAt(1).LineState = rsDeleted;
    AddLine(quote, "Added", "1", "5");
    Calculate(quote);
    Model->SaveDocument(*Series, quote, TNumbering::nmKeep, false);

    EXPECT_EQ(Db.Column("SELECT KIND FROM STATEMENT_LOG ORDER BY KIND"), (QStringList{"D", "I", "U"}));
    EXPECT_EQ(Lines("Q1"), (QStringList{"1:Changed", "3:Line 3", "4:Added"}));
    ASSERT_EQ(quote.LineCount(), 3);
    EXPECT_EQ(Text(quote.LineAt(2), "LN_BDG_SLS"), "4");
    EXPECT_EQ(quote.LineAt(2).LineState, rsUnchanged);
}

// Two users load one quote and both save it: the second save finds the quote changed
// since it was loaded and is refused; the quote keeps the first save, whatever each
// changed (the header, a line added, a line deleted by one and changed by the other).
TEST_F(BudgetsSlsModelTest, TheSecondOfTwoUsersSavingOneQuoteIsRefused) {
    Open();
    Model->Language = TLanguageLocation::es_ES;
    auto otherSetup = Db.NewSetup(QStringLiteral("U2"));
    TSeriesController otherSeries(*otherSetup);
    TBudgetsSlsModel otherModel(*otherSetup->DBController(), Formats, true);
    struct TCase {
        const char* Name;
        std::function<void(TBudgetSlsOrm&)> Theirs;
        std::function<void(TBudgetSlsOrm&)> Mine;
        QStringList Stored;
        const char* Note;
    };
    const auto note = [](const char* ANote) {
        return [ANote](TBudgetSlsOrm& AQuote) {
            AQuote.Edit();
            SetText(AQuote, "REMARK", ANote);
            AQuote.Post();
        };
    };
    const auto addLine = [](const char* AText) {
        return [AText](TBudgetSlsOrm& AQuote) { AddLine(AQuote, AText, "1", "1"); };
    };
    const std::vector<TCase> cases{
        {"header and header", note("Theirs"), note("Mine"), {"1:Line 1", "2:Line 2"}, "Theirs"},
        {"a line each", addLine("Theirs"), addLine("Mine"), {"1:Line 1", "2:Line 2", "3:Theirs"}, nullptr},
        {"a line deleted, then changed",
         [](TBudgetSlsOrm& AQuote) { AQuote.LineAt(1).LineState = rsDeleted; },
         [](TBudgetSlsOrm& AQuote) {
             SetText(AQuote.LineAt(1), "DESCRIPTION", "Mine");
             AQuote.LineAt(1).LineState = rsModified;
         },
         {"1:Line 1"},
         nullptr},
    };
    int number = 0;
    for (const TCase& c : cases) {
        const QString id = QStringLiteral("Q%1").arg(++number);
        SavedQuote(id, 2);
        TBudgetSlsOrm mine(Formats), theirs(Formats);
        Model->LoadDocument(id, mine);
        otherModel.LoadDocument(id, theirs);
        c.Theirs(theirs);
        c.Mine(mine);
        Calculate(mine);
        Calculate(theirs);
        otherModel.SaveDocument(otherSeries, theirs, TNumbering::nmKeep, false);
        try {
            Model->SaveDocument(*Series, mine, TNumbering::nmKeep, false);
            ADD_FAILURE() << c.Name << ": the later save was stored over the other";
        } catch (const EcvDocumentChangedByAnotherUser& e) {
            EXPECT_EQ(e.Message(),
                      QStringLiteral("Otro usuario ha cambiado el documento. Se muestra de nuevo con "
                                     "su estado actual."))
                << c.Name;
        }
        EXPECT_EQ(Lines(id), c.Stored) << c.Name;
        if (c.Note) {
            EXPECT_EQ(Db.Column("SELECT REMARK FROM BUDGETS_SLS WHERE ID_BDG_SLS = :prmID", {{"prmID", id}}),
                      QStringList{QLatin1String(c.Note)})
                << c.Name;
        }
        // Loaded again, the quote saves.
        TBudgetSlsOrm again(Formats);
        Model->LoadDocument(id, again);
        note("Again")(again);
        Calculate(again);
        EXPECT_NO_THROW(Model->SaveDocument(*Series, again, TNumbering::nmKeep, false)) << c.Name;
        // And saves again from the same copy: what it wrote is what it compares with.
        AddLine(again, "Once more", "1", "1");
        Calculate(again);
        EXPECT_NO_THROW(Model->SaveDocument(*Series, again, TNumbering::nmKeep, false)) << c.Name;
    }
}

TEST_F(BudgetsSlsModelTest, ALineCopiedByAnOrderCannotBeDeletedAndTheSaveIsRolledBack) {
    Open();
    SavedQuote("Q1", 2);
    Db.Exec("INSERT INTO LIN_ORD_SLS (ID_ORD_SLS, LN_ORD_SLS, ID_BDG_SLS, LN_BDG_SLS, APPLY_SURCHARGE) "
            "VALUES ('O1', 1, 'Q1', 2, 'N')");

    TBudgetSlsOrm quote(Formats);
    Model->LoadDocument("Q1", quote);
    SetText(quote.LineAt(0), "DESCRIPTION", "Changed");
    quote.LineAt(0).LineState = rsModified;
    quote.LineAt(1).LineState = rsDeleted;
    Calculate(quote);
    SetText(quote, "REMARK", "edited");
    try {
        Model->SaveDocument(*Series, quote, TNumbering::nmKeep, false);
        ADD_FAILURE() << "saved";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Value with reference in the table LIN_ORD_SLS. Can't be deleted");
    }
    EXPECT_EQ(Lines("Q1"), (QStringList{"1:Line 1", "2:Line 2"}));
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM BUDGETS_SLS WHERE REMARK IS NULL"), 1);
    EXPECT_EQ(quote.LineAt(1).LineState, rsDeleted);
}

TEST_F(BudgetsSlsModelTest, LocateLinesOfAnUnknownQuoteClearsTheLines) {
    Open();
    SavedQuote("Q1", 2);
    TBudgetSlsOrm quote(Formats);
    Model->LoadDocument("Q1", quote);
    try {
        Model->LocateLines("NOPE", quote);
        ADD_FAILURE() << "found";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Document not found!");
    }
    EXPECT_EQ(quote.LineCount(), 0);
    TBudgetSlsOrm missing(Formats);
    try {
        Model->LoadDocument("NOPE", missing);
        ADD_FAILURE() << "loaded";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Original document not found! NOPE");
    }
}

TEST_F(BudgetsSlsModelTest, DeletingAQuoteRemovesItsLinesStatesAndFilesTogether) {
    Open();
    SavedQuote("Q1", 2);
    SavedQuote("Q2", 1);
    Db.Exec("INSERT INTO BDG_SLS_STATES (ID_BDG_SLS, DTT_CHANGE, CD_DOC_STATE, CD_USER) "
            "VALUES ('Q1', CURRENT_TIMESTAMP, 'IN_COURSE', 'U1')");
    Db.Exec("INSERT INTO FILES_BDG_SLS (ID_FILE_BDG_SLS, ID_BDG_SLS, DS_FILE_BDG_SLS, DTE_INSERT) "
            "VALUES (1, 'Q1', 'plan.pdf', CURRENT_TIMESTAMP)");
    Model->DeleteDocument("Q1");
    for (const char* table : {"BUDGETS_SLS", "LIN_BDG_SLS", "BDG_SLS_STATES", "FILES_BDG_SLS"})
        EXPECT_EQ(Db.Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID_BDG_SLS = 'Q1'").arg(table)), 0)
            << table;
    EXPECT_EQ(Lines("Q2"), QStringList{"1:Line 1"});
    try {
        Model->DeleteDocument("Q1");
        ADD_FAILURE() << "deleted twice";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Record not found!");
    }
}

TEST_F(BudgetsSlsModelTest, FixDocumentNumberTakesAFreeTypedNumberOfAManualSeries) {
    Open();
    auto quote = NewQuote("Q1", "M");
    AddLine(*quote, "Line", "1", "1");
    Calculate(*quote);
    SetText(*quote, "NM_BDG_SLS", "7");
    EXPECT_EQ(Model->FixDocumentNumber(*Series, *quote, true, false), QString());
    EXPECT_EQ(Db.Column("SELECT NM_BDG_SLS FROM BUDGETS_SLS WHERE ID_BDG_SLS = 'Q1'"), QStringList{"7"});
    EXPECT_EQ(Counter("M"), 50);

    // A second quote proposing a taken number of series A is stored with the next free one.
    auto taken = SavedQuote("Q2", 1);
    auto next = NewQuote("Q3", "A");
    AddLine(*next, "Line", "1", "1");
    Calculate(*next);
    SetText(*next, "NM_BDG_SLS", "42");
    EXPECT_EQ(Model->FixDocumentNumber(*Series, *next, true, false),
              "The number finally assigned differs from the assigned initally");
    EXPECT_EQ(Text(*next, "NM_BDG_SLS"), "43");
}

TEST_F(BudgetsSlsModelTest, AChosenSeriesGivesItsNumberAndRegimeAndTheRegimeChangesOnlyInEdit) {
    Open();
    auto quote = NewQuote("Q1", "A");
    TBudgetsSlsModel::SetNewSerialNumber(*Series, *quote, "B");
    EXPECT_EQ(Text(*quote, "CD_SERIES"), "B");
    EXPECT_EQ(Text(*quote, "NM_BDG_SLS"), "1");
    EXPECT_EQ(Text(*quote, "VAT_REGIME"), "null");
    TBudgetsSlsModel::SetNewSerialNumber(*Series, *quote, "A");
    EXPECT_EQ(Text(*quote, "NM_BDG_SLS"), "42");
    EXPECT_EQ(Text(*quote, "VAT_REGIME"), "N");

    EXPECT_FALSE(TBudgetsSlsModel::SetVATRegime(*quote, "E"));
    EXPECT_EQ(Text(*quote, "VAT_REGIME"), "N");
    quote->Edit();
    for (const QString regime : {"N", "I", "Y", "E"}) {
        EXPECT_TRUE(TBudgetsSlsModel::SetVATRegime(*quote, regime));
        EXPECT_EQ(Text(*quote, "VAT_REGIME"), regime);
    }
    EXPECT_TRUE(TBudgetsSlsModel::SetVATRegime(*quote, QString()));
    EXPECT_EQ(Text(*quote, "VAT_REGIME"), "null");
    EXPECT_FALSE(Text(*quote, "IMP_TOTAL") == "null") << "the totals are computed again";
    quote->Post();
}

} // namespace

namespace {

// The tables a line is filled from (see CreateQuoteLineTables).
class BudgetsSlsLineDataTest : public BudgetsSlsModelTest {
protected:
    void SetUp() override {
        CreateQuoteLineTables(Db);
        Open();
    }
};

TEST_F(BudgetsSlsLineDataTest, AnItemFillsTheLineByTheHeadersRegimeSurchargeAndSchema) {
    struct Case {
        const char* Name;
        QString Regime;
        QString Surcharge;
        QString Item;
        QString TypedQuantity;
        QString Expected; // CD_TAX PRC_TAX PRC_SURCHARGE APPLY_SURCHARGE QTY_QUANTITY PRI_UNIT
    };
    const QList<Case> cases{
        {"exempt", "E", "N", "TABLE", QString(), "null null null N 1 150.5"},
        {"no regime", QString(), "N", "TABLE", QString(), "null null null N 1 150.5"},
        {"normal with surcharge", "N", "Y", "TABLE", QString(), "G 21 5.2 Y 1 150.5"},
        {"normal without surcharge", "N", "N", "TABLE", "3", "G 21 9 N 3 150.5"},
        {"no price in the schema", "N", "N", "CHAIR", "2", "null null null N 2 null"},
    };
    const auto show = [](const TCustomOrm& line) {
        QStringList values;
        for (const char* name :
             {"CD_TAX", "PRC_TAX", "PRC_SURCHARGE", "APPLY_SURCHARGE", "QTY_QUANTITY", "PRI_UNIT"}) {
            const TOrmField& field = line.Field(QLatin1String(name));
            values << (field.IsNull() ? QStringLiteral("null") : field.AsString());
        }
        return values.join(' ');
    };
    for (const Case& c : cases) {
        auto quote = NewQuote("Q1", "A");
        SetText(*quote, "VAT_REGIME", c.Regime);
        SetText(*quote, "SURCHARGE", c.Surcharge);
        SetText(*quote, "CD_SCHEMA", "S1");
        TLinBdgSlsOrm line(Formats);
        line.New();
        TBudgetsSlsModel::SetDefaultLineValues(line, "Q1");
        // A surcharge already on the line stays unless the header applies one.
        line.Field("PRC_SURCHARGE").SetAsString("9");
        line.Field("PRI_UNIT").SetAsString("1");
        if (!c.TypedQuantity.isNull()) line.Field("QTY_QUANTITY").SetAsString(c.TypedQuantity);
        const auto item = Model->ReadItemForLine(c.Item);
        ASSERT_TRUE(item.has_value()) << c.Name;
        Model->SetDataToLine(*quote, *item, line);
        line.Post();
        EXPECT_EQ(show(line), c.Expected) << c.Name;
        EXPECT_EQ(Text(line, "CD_ITEM"), c.Item) << c.Name;
        EXPECT_EQ(Text(line, "LN_BDG_SLS"), "-1") << c.Name;
    }
    EXPECT_FALSE(Model->ReadItemForLine("NONE").has_value());
}

// A typed code finds its item whatever its letter case; a code stored as typed comes first.
TEST_F(BudgetsSlsLineDataTest, ATypedItemCodeMatchesRegardlessOfLetterCase) {
    const auto typed = [this](const QString& ACode) {
        const auto item = Model->ReadItemForLine(ACode);
        return item ? item->Code + QStringLiteral(" ") + item->Description : QStringLiteral("none");
    };
    EXPECT_EQ(typed("table"), "TABLE Oak table");
    EXPECT_EQ(typed("cHaIr"), "CHAIR Chair");
    EXPECT_EQ(typed("tabl"), "none");
    Db.Exec("INSERT INTO ITEMS VALUES ('Table', 'Pine table', 'G')");
    EXPECT_EQ(typed("Table"), "Table Pine table");
    EXPECT_EQ(typed("TABLE"), "TABLE Oak table");
}

TEST_F(BudgetsSlsLineDataTest, ALinesTaxCodeGivesItsRateWhateverTheRegime) {
    struct Case {
        const char* Name;
        QString Regime;
        QString Surcharge;
        QString Code;
        QString Expected; // CD_TAX PRC_TAX PRC_SURCHARGE APPLY_SURCHARGE
    };
    const QList<Case> cases{
        {"no code", "N", "Y", QString(), "null null null N"},
        {"with surcharge", "N", "Y", "G", "G 21 5.2 Y"},
        {"without surcharge", "N", "N", "G", "G 21 null N"},
        {"export regime", "E", "N", "R", "R 10 null N"},
        {"code without row", "N", "Y", "X", "null null null Y"},
    };
    for (const Case& c : cases) {
        auto quote = NewQuote("Q1", "A");
        SetText(*quote, "VAT_REGIME", c.Regime);
        SetText(*quote, "SURCHARGE", c.Surcharge);
        TLinBdgSlsOrm line(Formats);
        line.New();
        TBudgetsSlsModel::SetDefaultLineValues(line, "Q1");
        line.Field("PRC_TAX").SetAsString("4");
        line.Field("PRC_SURCHARGE").SetAsString("9");
        if (!c.Code.isNull()) line.Field("CD_TAX").SetAsString(c.Code);
        Model->SetLineTaxes(*quote, line);
        QStringList values;
        for (const char* name : {"CD_TAX", "PRC_TAX", "PRC_SURCHARGE", "APPLY_SURCHARGE"})
            values << Text(line, name);
        EXPECT_EQ(values.join(' '), c.Expected) << c.Name;
    }
}

TEST_F(BudgetsSlsLineDataTest, TheRuleChecksNameTheUnknownCustomerPriceTypeAndItem) {
    QStringList shown;
    Model->SetShowMessage([&shown](const QString& text) { shown << text; });
    auto quote = NewQuote("Q1", "A");
    EXPECT_TRUE(Model->BusinessRulesValidate(*quote));
    SetText(*quote, "PRICE_TYPE", " ");
    EXPECT_FALSE(Model->BusinessRulesValidate(*quote));
    SetText(*quote, "CD_CUSTOMER", "C9");
    EXPECT_FALSE(Model->BusinessRulesValidate(*quote));
    TLinBdgSlsOrm line(Formats);
    line.New();
    TBudgetsSlsModel::SetDefaultLineValues(line, "Q1");
    line.Post();
    EXPECT_FALSE(Model->LineBusinessRulesValidate(line));
    SetText(line, "CD_ITEM", "TABLE");
    EXPECT_TRUE(Model->LineBusinessRulesValidate(line));
    EXPECT_EQ(shown, (QStringList{"Debe indicar un esquema de precios",
                                  "El código de cliente no existe en la base de datos",
                                  "El código de Artículo no existe en la base de datos"}));
}

TEST_F(BudgetsSlsModelTest, ANewQuoteTakesTheDefaultsOfItsSeriesAndType) {
    Open();
    EXPECT_EQ(Model->GetDefaultValueForCD_SERIE(), "A");
    TBudgetSlsOrm quote(Formats);
    quote.New();
    Model->SetDefaultValues(quote);
    EXPECT_EQ(Text(quote, "ID_BDG_SLS").size(), 32);
    EXPECT_EQ(Text(quote, "CD_SERIES"), "A");
    EXPECT_EQ(Text(quote, "NM_BDG_SLS"), "42");
    EXPECT_EQ(quote.Field("DTE_BDG_SLS").AsDateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_EQ(Text(quote, "CD_DOC_STATE"), "IN_COURSE");
    EXPECT_EQ(Text(quote, "VAT_REGIME"), "N");
    for (const char* flag : {"SURCHARGE", "IS_EXPORT", "WITHHOLDING_PAYED"})
        EXPECT_EQ(Text(quote, flag), "N") << flag;
}

TEST_F(BudgetsSlsModelTest, TheStateHistoryAndTheActiveSeriesAreWalkedInOrder) {
    Db.AddQuote("Q1", "A", 1);
    for (const auto& [when, state] : QList<std::pair<QString, QString>>{{"2026-03-03 10:00:00", "READY"},
                                                                        {"2026-03-01 09:00:00", "IN_COURSE"},
                                                                        {"2026-03-04 12:00:00", "ACCEPTED"}})
        Db.Exec("INSERT INTO BDG_SLS_STATES (ID_BDG_SLS, DTT_CHANGE, CD_DOC_STATE, CD_USER) "
                "VALUES ('Q1', :prmW, :prmS, 'U1')",
                {{"prmW", when}, {"prmS", state}});
    Db.Exec("UPDATE SERIES SET PRIORITY = 3 WHERE CD_SERIES = 'A'");
    Db.Exec("UPDATE SERIES SET PRIORITY = 1 WHERE CD_SERIES = 'M'");
    Db.Exec("UPDATE SERIES SET PRIORITY = 0, ACTIVE = 'N' WHERE CD_SERIES = 'B'");
    Open();

    QStringList states;
    for (Model->RefreshBdgSlsStates("Q1"); !Model->StatesEOF(); Model->NextState()) {
        const auto state = Model->GetCurrentState();
        states << Text(*state, "CD_DOC_STATE") + "/" + Text(*state, "DS_DOC_STATE") + "/" +
                      Text(*state, "CD_USER");
    }
    EXPECT_EQ(states, (QStringList{"IN_COURSE/In course/U1", "READY/Ready/U1", "ACCEPTED/Accepted/U1"}));
    Model->GoFirstState();
    EXPECT_EQ(Text(*Model->GetCurrentState(), "CD_DOC_STATE"), "IN_COURSE");
    Model->RefreshBdgSlsStates("Q9");
    EXPECT_TRUE(Model->StatesEOF());
    EXPECT_THROW(Model->GetCurrentState(), Exception);
    EXPECT_EQ(Model->StateDescription("READY"), "Ready");
    EXPECT_EQ(Model->StateDescription("NONE"), QString());

    QStringList series;
    for (Model->RefreshSeries(); !Model->SeriesEOF(); Model->SeriesNext())
        series << Text(*Model->GetCurrentSerie(), "CD_SERIES");
    EXPECT_EQ(series, (QStringList{"M", "A"})) << "active quote series only, by priority";
}

TEST_F(BudgetsSlsModelTest, LaterDocumentsAndClonedFilesAreFoundByTheQuote) {
    Open();
    SavedQuote("Q1", 1);
    const auto exists = [this] {
        return QList<bool>{Model->ExistsPrevORD_SLS("Q1"), Model->ExistsPrevORD_MNF("Q1"),
                           Model->ExistsPrevDLN_SLS("Q1"), Model->ExistsPrevINV_SLS("Q1")};
    };
    EXPECT_EQ(exists(), (QList<bool>{false, false, false, false}));
    Db.Exec("INSERT INTO LIN_DLN_SLS (ID_DLN_SLS, LN_DLN_SLS, ID_BDG_SLS, LN_BDG_SLS, APPLY_SURCHARGE) "
            "VALUES ('D1', 1, 'Q1', 1, 'N')");
    EXPECT_EQ(exists(), (QList<bool>{false, false, true, false}));

    Db.Exec("INSERT INTO FILES_BDG_SLS (ID_FILE_BDG_SLS, ID_BDG_SLS, DS_FILE_BDG_SLS, DTE_INSERT) "
            "VALUES (1, 'Q1', 'plan.pdf', '2025-01-01')");
    Db.DB().ExecuteDirect("CREATE SEQUENCE SQ_TEST_FILES START WITH 10");
    Db.DB().ExecuteDirect(
        "CREATE TRIGGER NUMBER_FILES FOR FILES_BDG_SLS BEFORE INSERT AS BEGIN "
        "IF (NEW.ID_FILE_BDG_SLS IS NULL) THEN NEW.ID_FILE_BDG_SLS = NEXT VALUE FOR SQ_TEST_FILES; END");
    Open();
    Model->CloneFiles("Q1", "Q2");
    EXPECT_EQ(Db.Column("SELECT DS_FILE_BDG_SLS FROM FILES_BDG_SLS WHERE ID_BDG_SLS = 'Q2'"),
              QStringList{"plan.pdf"});
    EXPECT_EQ(
        Db.Count("SELECT COUNT(*) FROM FILES_BDG_SLS WHERE ID_BDG_SLS = 'Q2' AND DTE_INSERT = CURRENT_DATE"),
        1);
}

} // namespace

namespace {

TEST_F(BudgetsSlsModelTest, TheQuoteListIsRegisteredAndSearchable) {
    ListQueries().Clear();
    RegisterSalesListQueries();
    const TListQuery* list = ListQueries().Find("BUDGETS_SLS");
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list->FindField("DS_DOC_STATE"), nullptr);
    EXPECT_EQ(list->FindField("THE_PASSWORD"), nullptr);

    Open();
    SavedQuote("Q1", 1);
    SavedQuote("Q2", 1);
    Model->ExecuteSearch(QString());
    QStringList numbers;
    for (; !Model->List().Eof(); Model->List().Next())
        numbers << Model->List().AsString("NM_BDG_SLS") + ' ' +
                       Model->List().AsString("DS_DOC_STATE").trimmed();
    EXPECT_EQ(numbers, (QStringList{"42 In course", "43 In course"}));
}

} // namespace

namespace {

// A save that meets another user's save of the same quote still running waits for it,
// and is then refused: the quote changed since it was loaded.
TEST_F(BudgetsSlsModelTest, ASaveThatWaitedForAnotherOnTheSameQuoteIsRefused) {
    Open();
    SavedQuote("Q1", 2);
    TBudgetSlsOrm mine(Formats);
    Model->LoadDocument("Q1", mine);
    AddLine(mine, "Mine", "1", "1");
    Calculate(mine);

    // The first save is inside its transaction, its line written, while the second starts.
    auto transaction = std::make_unique<TTransaction>(*Setup->DBController());
    Model->Store().Store(mine, false);
    QString failure;
    std::thread other([this, &failure] {
        try {
            auto setup = Db.NewSetup(QStringLiteral("U2"));
            TSeriesController series(*setup);
            TBudgetsSlsModel model(*setup->DBController(), Formats, true);
            TBudgetSlsOrm theirs(Formats);
            model.LoadDocument("Q1", theirs);
            AddLine(theirs, "Theirs", "1", "1");
            Calculate(theirs);
            model.SaveDocument(series, theirs, TNumbering::nmKeep, false);
        } catch (const EcvDocumentChangedByAnotherUser& e) {
            failure = e.Message();
        } catch (const Exception& e) {
            failure = QStringLiteral("unexpected: ") + e.Message();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    transaction->Commit();
    other.join();

    EXPECT_EQ(failure,
              QStringLiteral("Another user has changed the document. It is shown again with its current "
                             "state."));
    EXPECT_EQ(Lines("Q1"), (QStringList{"1:Line 1", "2:Line 2", "3:Mine"}));
}

} // namespace

namespace {

// The open line's item, quantity and price, as the lines editor types them.
void Type(TCustomOrm& line, const QString& item, const QString& quantity, const QString& price) {
    line.Field("CD_ITEM").SetAsString(item);
    line.Field("QTY_QUANTITY").SetAsString(quantity);
    line.Field("PRI_UNIT").SetAsString(price);
}

// What CalcDocBudgetSales gives on a copy of the same quote.
TFixed ExpectedTotal(const TBudgetSlsOrm& quote) {
    auto copy = quote.Clone();
    copy->Edit();
    BdgSlsKind().CalcDoc(*copy);
    copy->Post();
    return copy->Field("IMP_TOTAL").AsFixed();
}

TEST_F(BudgetsSlsLineDataTest, AcceptedLinesJoinTheQuoteAndTheTotalsFollow) {
    auto quote = NewQuote("Q1", "A");
    auto editing = Model->NewLinesEditing(*quote);
    for (const auto& [quantity, price] : QList<std::pair<QString, QString>>{{"2", "100"}, {"3", "10.5"}}) {
        Type(editing->NewLine(), "TABLE", quantity, price);
        EXPECT_EQ(quote->LineCount(), 0 + (price == "10.5" ? 1 : 0)) << "a new line joins only when accepted";
        ASSERT_TRUE(editing->Accept());
        EXPECT_FALSE(editing->IsOpen());
        EXPECT_EQ(quote->Field("IMP_TOTAL").AsFixed(), ExpectedTotal(*quote));
    }
    ASSERT_EQ(quote->LineCount(), 2);
    EXPECT_EQ(quote->Field("IMP_NET").AsFixed(), TFixed::Parse(u"231.5"));
    EXPECT_EQ(quote->LineAt(1).LineState, rsNew);
    EXPECT_EQ(Text(quote->LineAt(1), "APPLY_SURCHARGE"), "N");

    // A new line cancelled, or refused for its unknown item, never joins.
    Type(editing->NewLine(), "TABLE", "1", "1");
    editing->Cancel();
    Type(editing->NewLine(), "NONE", "1", "1");
    EXPECT_FALSE(editing->Accept());
    EXPECT_TRUE(editing->IsOpen());
    editing->Cancel();
    EXPECT_EQ(quote->LineCount(), 2);

    // The quote saves with the lines as accepted.
    TBudgetsSlsModel::SetNewSerialNumber(*Series, *quote, "A");
    Model->SaveDocument(*Series, *quote, TNumbering::nmFix, true);
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM LIN_BDG_SLS WHERE ID_BDG_SLS = 'Q1'"), 2);
}

TEST_F(BudgetsSlsLineDataTest, TheLineStatesFollowTheEditsAndCancelRestoresTheLine) {
    auto quote = NewQuote("Q1", "A");
    AddLine(*quote, "Table", "2", "100");
    AddLine(*quote, "Chair", "1", "10");
    AddLine(*quote, "Desk", "1", "10");
    SetText(quote->LineAt(0), "CD_ITEM", "TABLE");
    SetText(quote->LineAt(1), "CD_ITEM", "TABLE");
    SetText(quote->LineAt(2), "CD_ITEM", "TABLE");
    Calculate(*quote);
    for (auto& line : quote->Lines)
        line->LineState = rsUnchanged;
    auto editing = Model->NewLinesEditing(*quote);

    // A change cancelled puts back values and state.
    TCustomOrm& first = editing->ModifyLine(0);
    first.Field("QTY_QUANTITY").SetAsString("7");
    editing->FieldChanged();
    EXPECT_EQ(first.LineState, rsModified);
    try {
        editing->ModifyLine(1);
        ADD_FAILURE() << "two lines open";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "You must before Accept or Cancel the current line");
    }
    editing->Cancel();
    EXPECT_EQ(Text(quote->LineAt(0), "QTY_QUANTITY"), "2");
    EXPECT_EQ(quote->LineAt(0).LineState, rsUnchanged);
    EXPECT_EQ(quote->LineAt(0).State(), dsBrowse);

    // Accepted unchanged: modified. Deleted, then reopened and accepted: restored as unknown.
    editing->ModifyLine(0);
    ASSERT_TRUE(editing->Accept());
    EXPECT_EQ(quote->LineAt(0).LineState, rsModified);
    editing->DeleteLine(1);
    EXPECT_EQ(quote->LineAt(1).LineState, rsDeleted);
    EXPECT_EQ(quote->Field("IMP_NET").AsFixed(), TFixed::Parse(u"210"));
    try {
        editing->DeleteLine(1);
        ADD_FAILURE() << "deleted twice";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Esta línea ya se eliminó");
    }
    editing->ModifyLine(1);
    ASSERT_TRUE(editing->Accept());
    EXPECT_EQ(quote->LineAt(1).LineState, rsUnknown);
    EXPECT_EQ(quote->Field("IMP_NET").AsFixed(), TFixed::Parse(u"220"));

    quote->LineAt(2).LineState = rsShallBeSaved;
    editing->ModifyLine(2);
    try {
        editing->Accept();
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Impossible make post if not in Edit or Insert Mode");
    }
    editing->Cancel();

    // No selected line: nothing happens. A new line deleted is dropped.
    editing->DeleteLine(-1);
    editing->DeleteLine(3);
    Type(editing->NewLine(), "TABLE", "1", "1");
    ASSERT_TRUE(editing->Accept());
    ASSERT_EQ(quote->LineCount(), 4);
    editing->DeleteLine(3);
    EXPECT_EQ(quote->LineCount(), 3);
}

TEST_F(BudgetsSlsLineDataTest, AStoredLineCopiedByAnOrderIsNotDeleted) {
    SavedQuote("Q1", 2);
    Db.Exec("INSERT INTO LIN_ORD_SLS (ID_ORD_SLS, LN_ORD_SLS, ID_BDG_SLS, LN_BDG_SLS, APPLY_SURCHARGE) "
            "VALUES ('O1', 1, 'Q1', 2, 'N')");
    TBudgetSlsOrm quote(Formats);
    Model->LoadDocument("Q1", quote);
    Model->Language = TLanguageLocation::es_ES;
    auto editing = Model->NewLinesEditing(quote);
    try {
        editing->DeleteLine(1);
        ADD_FAILURE() << "deleted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Valor con referencia en la Tabla LIN_ORD_SLS. No se puede borrar");
    }
    EXPECT_EQ(quote.LineAt(1).LineState, rsUnchanged);
    editing->DeleteLine(0);
    EXPECT_EQ(quote.LineAt(0).LineState, rsDeleted);
}

} // namespace
