// Searches of the quote list over the grams of its kept texts: for random searches of one to
// five words, prefixes and pieces of the quotes' texts, the same quotes in the same order as
// the list's expression finds, while the texts change after their grams were packed and
// after they are packed again.
#include "DMSearchTexts.h"
#include "DocumentListSearch.h"
#include "ModelBudgetsSls.h"
#include "QuotesDatabase.h"
#include "SearchIndex.h"
#include "SearchTexts.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

namespace {

// Letter case, accents, the wildcards and the separator of the texts' columns, characters
// an upper-casing expands or leaves, and one beyond the first plane.
const QStringList Vocabulary{
    QStringLiteral("Roble"),      QStringLiteral("róble"),       QStringLiteral("ROBLE"),
    QStringLiteral("Ñandú"),      QStringLiteral("straße"),      QStringLiteral("STRASSE"),
    QStringLiteral("100%"),       QStringLiteral("a_b"),         QStringLiteral("x\\y"),
    QStringLiteral("oak|pine"),   QStringLiteral("Nord"),        QStringLiteral("norte"),
    QStringLiteral("ÿes"),        QStringLiteral("µm"),          QStringLiteral("木工"),
    QStringLiteral("\U0001F600"), QStringLiteral("Carpintería"), QStringLiteral("López"),
    QStringLiteral("17"),         QStringLiteral("170")};

constexpr int Quotes = 1000;

class QuoteSearchIndexTest : public ::testing::Test {
protected:
    QString RandomName() {
        QStringList words;
        const int count = FRandom.bounded(1, 5);
        for (int i = 0; i < count; ++i)
            words << Vocabulary[FRandom.bounded(int(Vocabulary.size()))];
        if (FRandom.bounded(3) == 0) words << QString::number(FRandom.bounded(1000));
        return words.join(u' ');
    }

    // At most that many characters, no character cut in two.
    static QString Cut(QString AText, int AWidth) {
        AText.truncate(AWidth);
        if (!AText.isEmpty() && AText.back().isHighSurrogate()) AText.chop(1);
        return AText;
    }

    void WriteQuote(int ANumber) {
        const QString id = QStringLiteral("%1").arg(ANumber, 32, 10, QLatin1Char('0'));
        FDB.Exec(
            QStringLiteral(
                "UPDATE OR INSERT INTO BUDGETS_SLS (ID_BDG_SLS, CD_SERIES, NM_BDG_SLS, DTE_BDG_SLS, "
                "CD_DOC_STATE, CD_CUSTOMER, DS_CUSTOMER, ID_FISCAL, HIS_DOCUMENT, ACCOUNT_BLOCKED, "
                "SURCHARGE, "
                "IS_EXPORT, PRICE_TYPE, WITHHOLDING_PAYED, VAT_REGIME, IMP_NET, IMP_TOTAL) VALUES (:prmID, "
                ":prmSERIES, :prmNUMBER, DATE '2024-01-01', :prmSTATE, :prmCUSTOMER, :prmNAME, :prmFISCAL, "
                ":prmHISTORY, 'N', 'N', 'N', 'N', 'N', 'N', :prmNET, :prmNET) MATCHING (ID_BDG_SLS)"),
            {{QStringLiteral("prmID"), id},
             {QStringLiteral("prmSERIES"), FRandom.bounded(2) ? QStringLiteral("A") : QStringLiteral("B")},
             {QStringLiteral("prmNUMBER"), ANumber},
             {QStringLiteral("prmSTATE"),
              FRandom.bounded(2) ? QStringLiteral("IN_COURSE") : QStringLiteral("READY")},
             {QStringLiteral("prmCUSTOMER"), QStringLiteral("C%1").arg(FRandom.bounded(300))},
             {QStringLiteral("prmNAME"), RandomName()},
             {QStringLiteral("prmFISCAL"), QStringLiteral("B%1").arg(FRandom.bounded(100000))},
             {QStringLiteral("prmHISTORY"), FRandom.bounded(4) == 0 ? Cut(RandomName(), 25) : QString()},
             {QStringLiteral("prmNET"), FRandom.bounded(5000)}});
    }

    void SetUp() override {
        TTransaction writing(FDB.DB());
        for (int number = 1; number <= Quotes; ++number)
            WriteQuote(number);
        writing.Commit();
        SynchronizeSalesSearchTexts(FDB.DB());
    }

    // A word as a user types it: a piece or the start of a quote's text in any letter case,
    // now and then with a character changed.
    QString RandomWord() {
        const QStringList texts = FDB.Column(
            QStringLiteral(
                "SELECT SEARCH_TEXT FROM BUDGETS_SLS_SEARCH WHERE ROW_NO = (SELECT MIN(ROW_NO) FROM "
                "BUDGETS_SLS_SEARCH WHERE ROW_NO >= :prmFROM)"),
            {{QStringLiteral("prmFROM"), FRandom.bounded(1, int(FRandom.bounded(2) ? 3000 : 9000))}});
        QString text = texts.isEmpty() ? RandomName() : texts.first();
        const QStringList pieces = text.split(u'|', Qt::SkipEmptyParts);
        if (!pieces.isEmpty() && FRandom.bounded(4) != 0) text = pieces[FRandom.bounded(int(pieces.size()))];
        const int from = FRandom.bounded(2) ? 0 : FRandom.bounded(int(text.size()));
        QString word = text.mid(from, FRandom.bounded(1, 9)).simplified().section(u' ', 0, 0);
        if (word.isEmpty()) word = QStringLiteral("roble");
        if (FRandom.bounded(2)) word = word.toLower();
        if (const int at = FRandom.bounded(int(word.size()));
            FRandom.bounded(8) == 0 && !word[at].isSurrogate())
            word[at] = u'q';
        return word;
    }

    QStringList RandomSearches(int ACount) {
        QStringList searches;
        for (int i = 0; i < ACount; ++i) {
            QStringList words;
            const int count = FRandom.bounded(1, 6);
            for (int w = 0; w < count; ++w)
                words << RandomWord();
            searches << words.join(u' ');
        }
        return searches;
    }

    // The quotes a search lists, in order; ANarrowed: whether it read only candidates. A
    // search the engine cannot take (too many orders of overlapping words) lists "refused".
    QStringList Found(const QString& AText, bool& ANarrowed) {
        try {
            FModel.ExecuteSearch(AText);
        } catch (const Exception&) {
            ANarrowed = false;
            return {QStringLiteral("refused")};
        }
        TQuery& list = FModel.List();
        ANarrowed = list.SQLText().contains(DMSearchTexts::RowsProcedure());
        QStringList ids;
        for (; !list.Eof(); list.Next())
            ids << list.AsString(QStringLiteral("ID_BDG_SLS"));
        list.Close();
        return ids;
    }

    // Each search over the grams, then with the kept texts set aside, over the expression.
    // AMostByGrams: the queue is short, and most searches read only their candidates.
    void ExpectSameAsExpression(const QStringList& ASearches, bool AMostByGrams = true) {
        QList<QStringList> kept;
        int narrowed = 0;
        for (const QString& text : ASearches) {
            bool byGrams = false;
            kept << Found(text, byGrams);
            narrowed += byGrams ? 1 : 0;
        }
        // Most searches find few quotes: those are read by their grams.
        if (AMostByGrams) {
            EXPECT_GT(narrowed, ASearches.size() / 2);
        }
        EXPECT_LT(kept.count(QStringList{QStringLiteral("refused")}), ASearches.size() / 10);
        const QString mark = FDB.Column(QStringLiteral("SELECT RDB$DESCRIPTION FROM RDB$RELATIONS WHERE "
                                                       "RDB$RELATION_NAME = 'BUDGETS_SLS_SEARCH'"))
                                 .value(0);
        FDB.DB().ExecuteDirect(QStringLiteral("COMMENT ON TABLE BUDGETS_SLS_SEARCH IS NULL"));
        for (qsizetype i = 0; i < ASearches.size(); ++i) {
            bool byGrams = true;
            const QStringList found = Found(ASearches[i], byGrams);
            // The expression written into every alternative makes a longer statement.
            if (found != QStringList{QStringLiteral("refused")}) {
                EXPECT_EQ(found, kept[i]) << qPrintable(ASearches[i]);
            }
            EXPECT_FALSE(byGrams);
        }
        FDB.DB().ExecuteDirect(QStringLiteral("COMMENT ON TABLE BUDGETS_SLS_SEARCH IS '%1'").arg(mark));
    }

    qint64 Queued() { return FDB.Count(QStringLiteral("SELECT COUNT(*) FROM BUDGETS_SLS_SEARCH_NEW")); }

    QRandomGenerator FRandom{175};
    QuotesDatabase FDB;
    TBudgetsSlsModel FModel{FDB.DB(), TDisplayFormats(), true};
};

TEST_F(QuoteSearchIndexTest, RandomSearchesFindWhatTheExpressionFinds) {
    ASSERT_EQ(Queued(), 0);
    ExpectSameAsExpression(RandomSearches(30));

    // Quotes written, rewritten and deleted since: read from the queue.
    TTransaction writing(FDB.DB());
    for (int i = 0; i < 150; ++i)
        WriteQuote(FRandom.bounded(1, Quotes + 200));
    FDB.Exec(QStringLiteral("DELETE FROM BUDGETS_SLS WHERE MOD(NM_BDG_SLS, 37) = 0"));
    writing.Commit();
    EXPECT_GT(Queued(), 100);
    ExpectSameAsExpression(RandomSearches(30));

    // A state renamed gives every quote in it a new text: a queue that long is read whole.
    FDB.Exec(QStringLiteral(
        "UPDATE DOC_STATES SET DS_DOC_STATE = 'Lista 17 róble' WHERE CD_DOC_STATE = 'IN_COURSE'"));
    EXPECT_GT(Queued(), Quotes / 4);
    ExpectSameAsExpression(RandomSearches(30), false);

    TSearchIndex index(FDB.DB(), BudgetsSlsSearchTextSource());
    index.PackQueued();
    EXPECT_EQ(Queued(), 0);
    ExpectSameAsExpression(RandomSearches(30));

    for (int i = 0; i < 100; ++i)
        WriteQuote(FRandom.bounded(1, Quotes));
    index.PackAll();
    EXPECT_EQ(Queued(), 0);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM BUDGETS_SLS_SEARCH_PACKS")), 1);
    ExpectSameAsExpression(RandomSearches(30));
}

// Words most quotes hold are looked for in every text in its order; a word no gram holds
// finds nothing without reading a text.
TEST_F(QuoteSearchIndexTest, ASearchOfMostQuotesReadsThemAllAndOneOfNoneNone) {
    bool narrowed = true;
    EXPECT_EQ(
        Found(QStringLiteral("a"), narrowed).size(),
        FDB.Count(QStringLiteral("SELECT COUNT(*) FROM BUDGETS_SLS_SEARCH WHERE SEARCH_TEXT LIKE '%A%'")));
    EXPECT_FALSE(narrowed);
    EXPECT_EQ(Found(QStringLiteral("roble zzz"), narrowed), QStringList());
    EXPECT_TRUE(narrowed);
}

// The screen reads a saved quote again by its key through the list's own statement: one
// whose text was written after the search is found there when its text holds the words.
TEST_F(QuoteSearchIndexTest, AQuoteWrittenAfterTheSearchIsReadThroughItsList) {
    bool narrowed = false;
    ASSERT_EQ(Found(QStringLiteral("zzyzx"), narrowed), QStringList());
    ASSERT_TRUE(narrowed);
    FModel.ExecuteSearch(QStringLiteral("zzyzx"));
    FDB.Exec(QStringLiteral("UPDATE BUDGETS_SLS SET DS_CUSTOMER = 'Zzyzx Road' WHERE NM_BDG_SLS = 7"));
    const QString id =
        FDB.Column(QStringLiteral("SELECT ID_BDG_SLS FROM BUDGETS_SLS WHERE NM_BDG_SLS = 7")).value(0);
    const QString other =
        FDB.Column(QStringLiteral("SELECT ID_BDG_SLS FROM BUDGETS_SLS WHERE NM_BDG_SLS = 8")).value(0);
    const TQuery& list = FModel.List();
    const auto row = ReadListRow(FDB.DB(), list.SQL(), list.Params(), QStringLiteral("ID_BDG_SLS"), id);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->AsString(QStringLiteral("DS_CUSTOMER")), QStringLiteral("Zzyzx Road"));
    EXPECT_EQ(ReadListRow(FDB.DB(), list.SQL(), list.Params(), QStringLiteral("ID_BDG_SLS"), other), nullptr);
}

} // namespace
