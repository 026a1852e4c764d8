// The search texts the database keeps for agents and workers: a search that reads them
// finds exactly the rows the search expression finds, after every kind of write.
#include "AgentsDatabase.h"
#include "DMAgents.h"
#include "DMWorkers.h"
#include "ModelAgents.h"
#include "ModelWorkers.h"
#include "PartySearchTexts.h"
#include "SearchIndex.h"
#include "WorkersDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The codes a search lists, and whether it read the kept texts.
QStringList Found(const std::function<bool(const QString&)>& ASearch, const std::function<TQuery&()>& AList,
                  const QString& AText, bool& AFromTexts) {
    ASearch(AText);
    TQuery& list = AList();
    AFromTexts = list.SQLText().contains(QStringLiteral("SEARCH_TEXT"));
    QStringList codes;
    for (; !list.Eof(); list.Next())
        codes << list.Value(0).toString();
    return codes;
}

// A list's searches over the kept texts and over the expression alone.
class KeptSearch {
public:
    KeptSearch(EnterpriseTables& ADB, TSearchTextSource ASource, std::function<bool(const QString&)> ASearch,
               std::function<TQuery&()> AList)
        : FDB(ADB), FSource(std::move(ASource)), FSearch(std::move(ASearch)), FList(std::move(AList)) {}

    void Synchronize() { SynchronizeSearchTexts(FDB.DB(), {FSource}); }

    QStringList operator()(const QString& AText) {
        bool fromTexts = false;
        const QStringList codes = Found(FSearch, FList, AText, fromTexts);
        EXPECT_EQ(fromTexts, !AText.isEmpty()) << qPrintable(AText);
        return codes;
    }

    // Each search read from the kept texts, then, with the texts set aside, from the
    // expression itself: the same rows in the same order.
    void ExpectSameAsExpression(const QStringList& ASearches) {
        QList<QStringList> kept;
        for (const QString& text : ASearches)
            kept << (*this)(text);
        FDB.DB().ExecuteDirect(QStringLiteral("COMMENT ON TABLE %1_SEARCH IS NULL").arg(FSource.Table));
        for (qsizetype i = 0; i < ASearches.size(); ++i) {
            bool fromTexts = true;
            EXPECT_EQ(Found(FSearch, FList, ASearches[i], fromTexts), kept[i]) << qPrintable(ASearches[i]);
            EXPECT_FALSE(fromTexts);
        }
        Synchronize();
    }

    // The fixtures' rows: the first with its lookups, the second named "ABC_DEF Works",
    // SMI named "Thfield" and D4 "100% roble oak".
    void ExpectFinds(const QString& AFirst, const QString& ASecond) {
        const QList<std::pair<QString, QStringList>> expected{
            {QStringLiteral("LÓPEZ carp"), {AFirst}}, {QStringLiteral("lopez"), {}},
            {QStringLiteral("norte"), {AFirst}},      {QStringLiteral("carp lópez norte"), {AFirst}},
            {QStringLiteral("30%"), {AFirst}},        {QStringLiteral("abc_def"), {ASecond}},
            {QStringLiteral("smithfield"), {}},       {QStringLiteral("smi thfield"), {"SMI"}},
            {QStringLiteral("roble oak"), {"D4"}}};
        for (const auto& [text, codes] : expected)
            EXPECT_EQ((*this)(text), codes) << qPrintable(text);
    }

    qint64 KeptRows() {
        return FDB.Count(QStringLiteral("SELECT COUNT(*) FROM %1_SEARCH").arg(FSource.Table));
    }

private:
    EnterpriseTables& FDB;
    TSearchTextSource FSource;
    std::function<bool(const QString&)> FSearch;
    std::function<TQuery&()> FList;
};

// Words of joined descriptions, letter case, accents, the wildcards, a word split over
// the code and the name, a three-word search.
const QStringList Searches{QString(),
                           QStringLiteral("lópez"),
                           QStringLiteral("LÓPEZ carp"),
                           QStringLiteral("lopez"),
                           QStringLiteral("norte"),
                           QStringLiteral("carp lópez norte"),
                           QStringLiteral("30%"),
                           QStringLiteral("100%"),
                           QStringLiteral("abc_def"),
                           QStringLiteral("_"),
                           QStringLiteral("%"),
                           QStringLiteral("smithfield"),
                           QStringLiteral("smi thfield"),
                           QStringLiteral("roble oak"),
                           QStringLiteral("x?z")};

class AgentSearchTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FDB.Insert(QStringLiteral("CATEGORIES"),
                   {{QStringLiteral("CD_CATEGORY"), QStringLiteral("EN")},
                    {QStringLiteral("DS_CATEGORY"), QStringLiteral("Ebanistas Norte")}});
        FDB.Insert(QStringLiteral("PAYMENT_FORMS"),
                   {{QStringLiteral("CD_PAYMENT_FORM"), QStringLiteral("PCO")},
                    {QStringLiteral("DS_PAYMENT_FORM"), QStringLiteral("Contado 30% neto")}});
        Add(QStringLiteral("A1"), QStringLiteral("Carpintería López"),
            {{QStringLiteral("CD_CATEGORY"), QStringLiteral("EN")},
             {QStringLiteral("CD_PAYMENT_FORM"), QStringLiteral("PCO")}});
        Add(QStringLiteral("B_2"), QStringLiteral("ABC_DEF Works"));
        Add(QStringLiteral("SMI"), QStringLiteral("Thfield"));
        Add(QStringLiteral("D4"), QStringLiteral("100% roble oak"));
        FSearch.Synchronize();
    }

    void Add(const QString& ACode, const QString& AName, QVariantMap AValues = {}) {
        AValues.insert(QStringLiteral("CD_AGENT"), ACode);
        AValues.insert(QStringLiteral("DS_AGENT"), AName);
        AValues.insert(QStringLiteral("ACTIVE"), QStringLiteral("Y"));
        AValues.insert(QStringLiteral("IS_GROUP"), QStringLiteral("N"));
        FDB.Insert(QStringLiteral("AGENTS"), AValues);
    }

    AgentsDatabase FDB;
    TAgentsModel FModel{FDB.DB(), TDisplayFormats(), true};
    KeptSearch FSearch{FDB, SearchTextSourceOf(DMAgents::Definition()),
                       [this](const QString& AText) { return FModel.ExecuteSearch(AText); },
                       [this]() -> TQuery& { return FModel.List(); }};
};

TEST_F(AgentSearchTextsTest, SearchesFindWhatTheExpressionFinds) {
    FSearch.ExpectSameAsExpression(Searches);
    FSearch.ExpectFinds(QStringLiteral("A1"), QStringLiteral("B_2"));
}

// Several lists synchronized at once: the one set aside is rebuilt after the checks of
// all, a list whose table this database lacks is left alone, and no transaction stays open.
TEST_F(AgentSearchTextsTest, SynchronizingSeveralListsRebuildsOnlyTheStaleOne) {
    const TSearchTextSource agents = SearchTextSourceOf(DMAgents::Definition());
    const TSearchTextSource workers = DMWorkers::SearchTextSource();
    const QString agentsExpression = DefaultSearchExpression(FDB.DB(), agents.Table);
    FDB.DB().ExecuteDirect(QStringLiteral("COMMENT ON TABLE AGENTS_SEARCH IS NULL"));
    ASSERT_TRUE(TSearchTexts(FDB.DB(), agents).Stale(agentsExpression));

    SynchronizeSearchTexts(FDB.DB(), {workers, agents});

    EXPECT_FALSE(FDB.DB().InTransaction());
    EXPECT_TRUE(TSearchTexts(FDB.DB(), agents).HoldValuesOf(agentsExpression));
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "
                                       "'WORKERS_SEARCH'")),
              0);
    FSearch.ExpectFinds(QStringLiteral("A1"), QStringLiteral("B_2"));
}

TEST_F(AgentSearchTextsTest, EveryWriteKeepsTheTextsInStep) {
    FDB.Exec(QStringLiteral("UPDATE CATEGORIES SET DS_CATEGORY = 'Tapiceros Sur' WHERE CD_CATEGORY = 'EN'"));
    FDB.Exec(
        QStringLiteral("UPDATE PAYMENT_FORMS SET DS_PAYMENT_FORM = 'Contado' WHERE CD_PAYMENT_FORM = 'PCO'"));
    Add(QStringLiteral("E5"), QStringLiteral("Nuevo"),
        {{QStringLiteral("CD_CONTRACT_TYPE"), QStringLiteral("XZ")},
         {QStringLiteral("CD_CURRENCY"), QStringLiteral("EUR")}});
    FDB.Insert(QStringLiteral("CONTRACT_TYPES"),
               {{QStringLiteral("CD_CONTRACT_TYPE"), QStringLiteral("XZ")},
                {QStringLiteral("DS_CONTRACT_TYPE"), QStringLiteral("Xàtiva Zona")}});
    // The expression reads no column of the currencies: nothing watches them.
    FDB.Insert(QStringLiteral("CURRENCIES"), {{QStringLiteral("CD_CURRENCY"), QStringLiteral("EUR")},
                                              {QStringLiteral("DS_CURRENCY"), QStringLiteral("Euro")}});
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$RELATION_NAME = "
                                       "'CURRENCIES' AND RDB$TRIGGER_NAME STARTING WITH 'AGENTS_SRCH_'")),
              0);
    EXPECT_EQ(FSearch(QStringLiteral("euro")), QStringList{});
    EXPECT_EQ(FSearch(QStringLiteral("tapiceros sur")), QStringList{"A1"});
    EXPECT_EQ(FSearch(QStringLiteral("norte")), QStringList{});
    EXPECT_EQ(FSearch(QStringLiteral("30%")), QStringList{});
    EXPECT_EQ(FSearch(QStringLiteral("xàtiva")), QStringList{"E5"});
    FDB.Exec(
        QStringLiteral("UPDATE AGENTS SET CD_AGENT = 'E6', DS_AGENT = 'Oak Works' WHERE CD_AGENT = 'E5'"));
    EXPECT_EQ(FSearch(QStringLiteral("e6 oak")), QStringList{"E6"});
    EXPECT_EQ(FSearch(QStringLiteral("nuevo")), QStringList{});
    FDB.Exec(QStringLiteral("DELETE FROM CONTRACT_TYPES WHERE CD_CONTRACT_TYPE = 'XZ'"));
    EXPECT_EQ(FSearch(QStringLiteral("xàtiva")), QStringList{});
    FDB.Exec(QStringLiteral("DELETE FROM AGENTS WHERE CD_AGENT = 'SMI'"));
    EXPECT_EQ(FSearch(QStringLiteral("thfield")), QStringList{});
    EXPECT_EQ(FSearch.KeptRows(), FDB.Count(QStringLiteral("SELECT COUNT(*) FROM AGENTS")));
    FSearch.ExpectSameAsExpression(Searches + QStringList{QStringLiteral("tapiceros"), QStringLiteral("e6")});
}

qint64 Queued(EnterpriseTables& ADB) {
    return ADB.Count(QStringLiteral("SELECT COUNT(*) FROM AGENTS_SEARCH_NEW"));
}

// "queued packs/whole packs".
QString Packs(EnterpriseTables& ADB) {
    return QStringLiteral("%1/%2")
        .arg(ADB.Count(QStringLiteral("SELECT COUNT(*) FROM AGENTS_SEARCH_PACKS WHERE WHOLE = 'N'")))
        .arg(ADB.Count(QStringLiteral("SELECT COUNT(*) FROM AGENTS_SEARCH_PACKS WHERE WHOLE = 'Y'")));
}

void AddAgents(EnterpriseTables& ADB, int AFrom, int ACount) {
    // Quoted after the colon, so that the query layer does not take it for a parameter.
    ADB.Exec(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = %1; BEGIN WHILE (I < %2) DO BEGIN "
                       "INSERT INTO AGENTS (CD_AGENT, DS_AGENT, ACTIVE, IS_GROUP, NCOPIES_STT_COMMISSION) "
                       "VALUES ('G' || :\"I\", 'Agente ' || :\"I\" || ' del norte', 'Y', 'N', 1); "
                       "I = I + 1; END END")
            .arg(AFrom)
            .arg(AFrom + ACount));
}

// A text written waits in the queue, in the writer's transaction, until a pack takes it;
// a write that leaves the text as it was, or is undone, queues nothing.
TEST_F(AgentSearchTextsTest, AWrittenTextWaitsInTheQueueUntilItsGramsArePacked) {
    ASSERT_EQ(Queued(FDB), 0);
    ASSERT_EQ(Packs(FDB), QStringLiteral("0/1"));
    FDB.Exec(QStringLiteral("UPDATE AGENTS SET ACTIVE = 'N' WHERE CD_AGENT = 'D4'"));
    EXPECT_EQ(Queued(FDB), 0);
    {
        TTransaction undone(FDB.DB());
        FDB.Exec(QStringLiteral("UPDATE AGENTS SET DS_AGENT = 'Deshecho' WHERE CD_AGENT = 'D4'"));
    }
    EXPECT_EQ(Queued(FDB), 0);
    EXPECT_THROW(Add(QStringLiteral("D4"), QStringLiteral("Otro roble")), Exception);
    EXPECT_EQ(Queued(FDB), 0);
    FDB.Exec(QStringLiteral("UPDATE AGENTS SET DS_AGENT = 'Nogal Sur' WHERE CD_AGENT = 'D4'"));
    Add(QStringLiteral("E5"), QStringLiteral("Nogal Este"));
    EXPECT_EQ(Queued(FDB), 2);
    EXPECT_EQ(FSearch(QStringLiteral("nogal")), (QStringList{"D4", "E5"}));
    EXPECT_EQ(FSearch(QStringLiteral("roble")), QStringList{});
    // Too few to be worth a pack at a start.
    FSearch.Synchronize();
    EXPECT_EQ(Queued(FDB), 2);
    TSearchIndex(FDB.DB(), SearchTextSourceOf(DMAgents::Definition())).PackQueued();
    EXPECT_EQ(Queued(FDB), 0);
    EXPECT_EQ(Packs(FDB), QStringLiteral("1/1"));
    EXPECT_EQ(FSearch(QStringLiteral("nogal")), (QStringList{"D4", "E5"}));
    FSearch.ExpectSameAsExpression(Searches + QStringList{QStringLiteral("nogal sur"), QStringLiteral("e5")});
}

// A text another program writes while the grams are packed stays queued, and is found.
TEST_F(AgentSearchTextsTest, ATextCommittedDuringAPackStaysQueued) {
    const std::unique_ptr<TDBController> other = FDB.NewController();
    Add(QStringLiteral("E5"), QStringLiteral("Nogal Este"));
    TTransaction writing(*other);
    InsertRow(*other, QStringLiteral("AGENTS"),
              {{QStringLiteral("CD_AGENT"), QStringLiteral("F6")},
               {QStringLiteral("DS_AGENT"), QStringLiteral("Nogal Oeste")},
               {QStringLiteral("ACTIVE"), QStringLiteral("Y")},
               {QStringLiteral("IS_GROUP"), QStringLiteral("N")}});
    TSearchIndex(FDB.DB(), SearchTextSourceOf(DMAgents::Definition())).PackQueued();
    writing.Commit();
    EXPECT_EQ(Queued(FDB), 1);
    EXPECT_EQ(FSearch(QStringLiteral("nogal")), (QStringList{"E5", "F6"}));
}

// A start packs a long queue on its own, and all texts again once packs of queued texts
// hold many of them.
TEST_F(AgentSearchTextsTest, AStartPacksALongQueueAndAllTextsOnceMostAreQueuedSince) {
    AddAgents(FDB, 0, 5 * TSearchIndex::QueueToPack);
    FSearch.Synchronize();
    EXPECT_EQ(Queued(FDB), 0);
    EXPECT_EQ(Packs(FDB), QStringLiteral("0/1"));
    AddAgents(FDB, 100000, TSearchIndex::QueueToPack);
    FSearch.Synchronize();
    EXPECT_EQ(Queued(FDB), 0);
    EXPECT_EQ(Packs(FDB), QStringLiteral("1/1"));
    AddAgents(FDB, 200000, TSearchIndex::QueueToPack);
    FSearch.Synchronize();
    EXPECT_EQ(Queued(FDB), 0);
    EXPECT_EQ(Packs(FDB), QStringLiteral("0/1"));
    // G2001 and G200100 to G200199.
    EXPECT_EQ(FSearch(QStringLiteral("agente 2001 norte")).size(), 101);
}

// The texts of an enterprise kept before they had numbers and grams are made anew at the
// next start, their grams with them.
TEST_F(AgentSearchTextsTest, TextsKeptBeforeTheirGramsAreMadeAnewWithThem) {
    const TSearchTextSource agents = SearchTextSourceOf(DMAgents::Definition());
    const int width = int(FDB.Count(QStringLiteral(
        "SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = "
        "R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = 'AGENTS_SEARCH' AND R.RDB$FIELD_NAME = "
        "'SEARCH_TEXT'")));
    FDB.DB().ReleaseStatements();
    for (const QString& trigger : FDB.Column(QStringLiteral("SELECT RDB$TRIGGER_NAME FROM RDB$TRIGGERS WHERE "
                                                            "RDB$TRIGGER_NAME STARTING WITH 'AGENTS_SRCH_'")))
        FDB.DB().ExecuteDirect(QStringLiteral("DROP TRIGGER %1").arg(trigger));
    for (const QString& table : {QStringLiteral("AGENTS_SEARCH_NEW"), QStringLiteral("AGENTS_SEARCH_GRAMS"),
                                 QStringLiteral("AGENTS_SEARCH_PACKS"), QStringLiteral("AGENTS_SEARCH")})
        FDB.DB().ExecuteDirect(QStringLiteral("DROP TABLE %1").arg(table));
    FDB.DB().ExecuteDirect(QStringLiteral("DROP SEQUENCE AGENTS_SEARCH_NO"));
    FDB.DB().ExecuteDirect(
        QStringLiteral("CREATE TABLE AGENTS_SEARCH (CD_AGENT VARCHAR(%1) NOT NULL, SEARCH_TEXT "
                       "VARCHAR(%2) CHARACTER SET UTF8 COLLATE UTF8, CONSTRAINT "
                       "PK_AGENTS_SEARCH PRIMARY KEY (CD_AGENT))")
            .arg(agents.KeyWidth)
            .arg(width));
    FDB.Exec(QStringLiteral(
        "INSERT INTO AGENTS_SEARCH (CD_AGENT, SEARCH_TEXT) SELECT CD_AGENT, 'OLD' FROM AGENTS"));
    FDB.DB().ExecuteDirect(QStringLiteral("COMMENT ON TABLE AGENTS_SEARCH IS 'an older mark'"));

    FSearch.Synchronize();
    EXPECT_EQ(Packs(FDB), QStringLiteral("0/1"));
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM AGENTS_SEARCH WHERE ROW_NO IS NULL")), 0);
    EXPECT_EQ(FSearch(QStringLiteral("old")), QStringList{});
    FSearch.ExpectFinds(QStringLiteral("A1"), QStringLiteral("B_2"));
    Add(QStringLiteral("E5"), QStringLiteral("Nogal Este"));
    EXPECT_EQ(FSearch(QStringLiteral("nogal")), QStringList{"E5"});
}

class WorkerSearchTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FDB.AddCategory(QStringLiteral("EN"), QStringLiteral("Ebanista Norte"));
        FDB.AddContractType(QStringLiteral("TMP"), QStringLiteral("Temporal 30% jornada"));
        FDB.AddWorker(QStringLiteral("W1"),
                      {{QStringLiteral("DS_WORKER"), QStringLiteral("Carpintero López")},
                       {QStringLiteral("CD_CATEGORY"), QStringLiteral("EN")},
                       {QStringLiteral("CD_CONTRACT_TYPE"), QStringLiteral("TMP")}});
        FDB.AddWorker(QStringLiteral("W_2"),
                      {{QStringLiteral("DS_WORKER"), QStringLiteral("ABC_DEF Works")}});
        FDB.AddWorker(QStringLiteral("SMI"), {{QStringLiteral("DS_WORKER"), QStringLiteral("Thfield")}});
        FDB.AddWorker(QStringLiteral("D4"),
                      {{QStringLiteral("DS_WORKER"), QStringLiteral("100% roble oak")}});
        FSearch.Synchronize();
    }

    WorkersDatabase FDB;
    TWorkersModel FModel{FDB.DB(), TDisplayFormats(), true};
    KeptSearch FSearch{FDB, DMWorkers::SearchTextSource(),
                       [this](const QString& AText) { return FModel.ExecuteSearch(AText); },
                       [this]() -> TQuery& { return FModel.MainQuery(); }};
};

TEST_F(WorkerSearchTextsTest, SearchesFindWhatTheExpressionFinds) {
    FSearch.ExpectSameAsExpression(Searches);
    FSearch.ExpectFinds(QStringLiteral("W1"), QStringLiteral("W_2"));
}

TEST_F(WorkerSearchTextsTest, EveryWriteKeepsTheTextsInStep) {
    FDB.Exec(QStringLiteral("UPDATE CATEGORIES SET DS_CATEGORY = 'Tapicero Sur' WHERE CD_CATEGORY = 'EN'"));
    FDB.Exec(
        QStringLiteral("UPDATE CONTRACT_TYPES SET DS_CONTRACT_TYPE = NULL WHERE CD_CONTRACT_TYPE = 'TMP'"));
    FDB.AddContractType(QStringLiteral("FX"), QStringLiteral("Fijo Xàtiva"));
    FDB.AddWorker(QStringLiteral("E5"), {{QStringLiteral("DS_WORKER"), QStringLiteral("Nuevo")},
                                         {QStringLiteral("CD_CONTRACT_TYPE"), QStringLiteral("FX")}});
    EXPECT_EQ(FSearch(QStringLiteral("tapicero sur")), QStringList{"W1"});
    EXPECT_EQ(FSearch(QStringLiteral("norte")), QStringList{});
    EXPECT_EQ(FSearch(QStringLiteral("30%")), QStringList{});
    EXPECT_EQ(FSearch(QStringLiteral("xàtiva")), QStringList{"E5"});

    // The model's own write: the code and the name changed, found by the old code.
    auto old = FModel.FindRecord(QStringLiteral("E5"));
    auto renamed = FModel.FindRecord(QStringLiteral("E5"));
    ASSERT_TRUE(old && renamed);
    renamed->Edit();
    renamed->Field(QStringLiteral("CD_WORKER")).SetAsString(QStringLiteral("E6"));
    renamed->Field(QStringLiteral("DS_WORKER")).SetAsString(QStringLiteral("Oak Works"));
    renamed->Post();
    FModel.Update(*renamed, *old);
    EXPECT_EQ(FSearch(QStringLiteral("e6 oak")), QStringList{"E6"});
    EXPECT_EQ(FSearch(QStringLiteral("nuevo")), QStringList{});
    FDB.Exec(QStringLiteral("DELETE FROM WORKERS WHERE CD_WORKER = 'SMI'"));
    EXPECT_EQ(FSearch(QStringLiteral("thfield")), QStringList{});
    EXPECT_EQ(FSearch.KeptRows(), FDB.Count(QStringLiteral("SELECT COUNT(*) FROM WORKERS")));
    FSearch.ExpectSameAsExpression(Searches + QStringList{QStringLiteral("tapicero"), QStringLiteral("e6")});
}

} // namespace
