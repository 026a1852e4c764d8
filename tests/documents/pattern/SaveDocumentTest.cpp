// The one way a document is saved: checks first, then number and writes in one
// transaction, clashes retried, failures leaving nothing behind.
#include "ControllerSeries.h"
#include "Corvelan.Exceptions.h"
#include "DocumentTypes.h"
#include "DocumentsDatabase.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class SaveDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { Db.AddNumberKey(DocumentTypes::BdgSls); }

    int Save(TCustomOrm& quote, TNumbering numbering = TNumbering::nmFix) {
        return Series.SaveDocument(DocumentTypes::BdgSls, quote, numbering, Store);
    }
    qint64 Counter(const QString& code) {
        return Db.Count("SELECT COUNTER FROM SERIES WHERE CD_SERIES = :prmC", {{"prmC", code}});
    }
    QStringList Numbers(const QString& series) {
        return Db.Column("SELECT NM_BDG_SLS FROM BUDGETS_SLS WHERE CD_SERIES = :prmS ORDER BY NM_BDG_SLS",
                         {{"prmS", series}});
    }

    DocumentsDatabase Db;
    std::unique_ptr<TSetup> Setup = Db.NewSetup();
    TSeriesController Series{*Setup};
    std::function<void(TCustomOrm&)> Store = [this](TCustomOrm& header) {
        InsertQuoteRow(*Setup->DBController(), header);
    };
};

TEST_F(SaveDocumentTest, ANewDocumentTakesTheFirstFreeNumberAndTheCounterFollows) {
    Db.AddQuote("Q42", "A", 42);
    Db.AddQuote("Q43", "A", 43);
    TTestQuoteOrm quote("NEW", "A", Series.GetNextNumber("A"));
    EXPECT_EQ(Save(quote), 44);
    EXPECT_EQ(quote.FNM_BDG_SLS->AsInteger(), 44);
    EXPECT_EQ(Numbers("A"), (QStringList{"42", "43", "44"}));
    EXPECT_EQ(Counter("A"), 44);
}

TEST_F(SaveDocumentTest, ADocumentThatCannotBeSavedIsRefusedBeforeAnyWrite) {
    struct Case {
        const char* Name;
        QString Series;
        int Number;
        bool Totals;
        QString State;
        QString Message;
    };
    const QList<Case> cases{
        {"totals not computed", "A", 42, false, "IN_COURSE",
         "The totals of the document are not computed; it cannot be saved."},
        {"state read as NULL", "A", 42, true, "NULL",
         "The document has no state; configure the initial state of its document type."},
        {"no state", "A", 42, true, "",
         "The document has no state; configure the initial state of its document type."},
        {"blank series", " ", -1, true, "IN_COURSE",
         "Debe configurar convenientemente las series de documentos"},
        {"number zero", "M", 0, true, "IN_COURSE", "The number of the document must be greater than zero."},
        {"series of invoices", "F1", 42, true, "IN_COURSE",
         "The series F1 numbers documents of type INV_SLS, not of type BDG_SLS."},
    };
    for (const Case& c : cases) {
        TTestQuoteOrm quote("Q", c.Series, c.Number, c.Totals);
        quote.Edit();
        quote.FCD_DOC_STATE->SetAsString(c.State);
        quote.Post();
        try {
            Save(quote);
            ADD_FAILURE() << c.Name;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.Message) << c.Name;
        }
        EXPECT_EQ(quote.FNM_BDG_SLS->AsInteger(), c.Number) << c.Name;
    }
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM BUDGETS_SLS"), 0);
    EXPECT_EQ(Counter("A"), 41);
    EXPECT_EQ(Counter("F1"), 0);
}

TEST_F(SaveDocumentTest, OnlyKindsNumberedBySeriesAreSavedThroughIt) {
    TTestQuoteOrm quote("Q", "G", 1);
    EXPECT_THROW(Series.SaveDocument(DocumentTypes::Batches, quote, TNumbering::nmFix, Store), Exception);
    EXPECT_THROW(Series.SaveDocument("BDG", quote, TNumbering::nmFix, Store), Exception);
}

TEST_F(SaveDocumentTest, AFailedWriteLeavesNeitherDocumentNorCounterNorNewNumber) {
    Db.AddQuote("Q42", "A", 42);
    TTestQuoteOrm quote("NEW", "A", 42);
    const auto failing = [this](TCustomOrm& header) {
        Store(header);
        throw Exception("the lines could not be written");
    };
    EXPECT_THROW(Series.SaveDocument(DocumentTypes::BdgSls, quote, TNumbering::nmFix, failing), Exception);
    EXPECT_EQ(quote.FNM_BDG_SLS->AsInteger(), 42);
    EXPECT_EQ(Numbers("A"), QStringList{"42"});
    EXPECT_EQ(Counter("A"), 41);
}

TEST_F(SaveDocumentTest, ANumberTakenMeanwhileIsRetriedWithTheNextFreeOne) {
    // Another program stores number 42 without the series lock, after this save looked.
    auto other = Db.NewController();
    int attempts = 0;
    const auto raced = [&](TCustomOrm& header) {
        if (++attempts == 1) {
            TTestQuoteOrm intruder("INTRUDER", "A", static_cast<int>(header.Field("NM_BDG_SLS").AsInteger()));
            InsertQuoteRow(*other, intruder);
        }
        Store(header);
    };
    TTestQuoteOrm quote("NEW", "A", 42);
    EXPECT_EQ(Series.SaveDocument(DocumentTypes::BdgSls, quote, TNumbering::nmFix, raced), 43);
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(Numbers("A"), (QStringList{"42", "43"}));
    EXPECT_EQ(Counter("A"), 43);
}

TEST_F(SaveDocumentTest, ClashesAreRetriedOnlyAFewTimes) {
    int attempts = 0;
    const auto alwaysTaken = [&](TCustomOrm& header) {
        ++attempts;
        Store(header);
        Store(header); // the second row clashes with the first
    };
    TTestQuoteOrm quote("NEW", "A", 42);
    EXPECT_THROW(Series.SaveDocument(DocumentTypes::BdgSls, quote, TNumbering::nmFix, alwaysTaken),
                 EDatabaseError);
    EXPECT_EQ(attempts, TSeriesController::MaxNumberClashes);
    EXPECT_EQ(quote.FNM_BDG_SLS->AsInteger(), 42);
    EXPECT_EQ(Db.Count("SELECT COUNT(*) FROM BUDGETS_SLS"), 0);
}

// A series row another connection keeps locked is waited for only so long; the engine
// cancels the wait, the user is told, and the connection works on as before.
TEST_F(SaveDocumentTest, TheWaitForASeriesLockedElsewhereEndsAfterItsTimeOut) {
    auto other = Db.NewController();
    other->StartTransaction();
    ExecOn(*other, "UPDATE SERIES SET DS_SERIES = DS_SERIES WHERE CD_SERIES = 'A'");
    Series.Model().LockWaitMsec = 300;
    TTestQuoteOrm quote("NEW", "A", 42);
    try {
        Save(quote);
        ADD_FAILURE() << "saved while the series was locked";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Another user is numbering in the series A. Try again."));
    }
    EXPECT_EQ(quote.FNM_BDG_SLS->AsInteger(), 42);
    other->Rollback();

    EXPECT_EQ(Save(quote), 42);
    EXPECT_EQ(Numbers("A"), QStringList{"42"});
    EXPECT_EQ(Counter("A"), 42);
}

TEST_F(SaveDocumentTest, AStoredDocumentKeepsItsNumber) {
    TTestQuoteOrm quote("Q", "M", 7);
    EXPECT_EQ(Save(quote, TNumbering::nmKeep), 7);
    EXPECT_EQ(Counter("M"), 50);
    TTestQuoteOrm same("Q2", "M", 7);
    EXPECT_THROW(Save(same, TNumbering::nmKeep), EDatabaseError); // no retry: the number is the user's
    EXPECT_EQ(Numbers("M"), QStringList{"7"});
}

TEST_F(SaveDocumentTest, InsideTheCallersTransactionTheCallerDecides) {
    TTestQuoteOrm quote("NEW", "A", 42);
    {
        // Numbering reads committed: so does the caller's transaction.
        TTransaction outer(*Setup->DBController(), TIsolation::ReadCommitted);
        EXPECT_EQ(Save(quote), 42);
        // not committed: rolled back with the caller's transaction
    }
    EXPECT_TRUE(Numbers("A").isEmpty());
    EXPECT_EQ(Counter("A"), 41);
}

} // namespace
