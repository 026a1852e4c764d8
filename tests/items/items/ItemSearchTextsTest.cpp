// The search texts the database keeps for the items: a search that reads them finds
// exactly the rows the search expression finds, after every kind of write.
#include "ItemSearchTexts.h"
#include "ItemsDatabase.h"
#include "ModelItems.h"

#include <gtest/gtest.h>

namespace {

// Texts that catch a text kept out of step: words of joined descriptions (also through
// the item type: package and warning), letter case, accents, the wildcards, separators,
// numbers and dates, a word split over two columns, words in any order.
const QStringList ItemSearches{QString(),
                               QStringLiteral("roble"),
                               QStringLiteral("ROBLE mesa"),
                               QStringLiteral("mesa roble"),
                               QStringLiteral("ñandú"),
                               QStringLiteral("ÑANDÚ"),
                               QStringLiteral("nandu"),
                               QStringLiteral("50%"),
                               QStringLiteral("a_b"),
                               QStringLiteral("m?sa"),
                               QStringLiteral("mesa*roble"),
                               QStringLiteral("|"),
                               QStringLiteral("_"),
                               QStringLiteral("family f01"),
                               QStringLiteral("white"),
                               QStringLiteral("caja cartón"),
                               QStringLiteral("frágil"),
                               QStringLiteral("type std"),
                               QStringLiteral("general"),
                               QStringLiteral("120"),
                               QStringLiteral("2026"),
                               QStringLiteral("i1 i2"),
                               QStringLiteral("ble rob"),
                               QStringLiteral("ro ob bl le"),
                               QStringLiteral("x9"),
                               QStringLiteral("nuevo")};

class ItemSearchTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FDB.Add(QStringLiteral("PACKAGE_TYPES"),
                {{QStringLiteral("CD_PACKAGE_TYPE"), QStringLiteral("CJ")},
                 {QStringLiteral("DS_PACKAGE_TYPE"), QStringLiteral("Caja cartón")}});
        FDB.Add(QStringLiteral("WARNINGS"), {{QStringLiteral("CD_WARNING"), QStringLiteral("FR")},
                                             {QStringLiteral("DS_WARNING"), QStringLiteral("Frágil")}});
        FDB.Add(QStringLiteral("WARNINGS"), {{QStringLiteral("CD_WARNING"), QStringLiteral("HU")},
                                             {QStringLiteral("DS_WARNING"), QStringLiteral("Húmedo 50%")}});
        Exec("UPDATE ITEM_TYPES SET CD_PACKAGE_TYPE = 'CJ', CD_WARNING = 'FR' WHERE CD_ITEM_TYPE = 'REQ'");
        FDB.AddItem(QStringLiteral("I1"), {{QStringLiteral("DS_ITEM"), QStringLiteral("Mesa roble")},
                                           {QStringLiteral("CD_FAMILY"), QStringLiteral("F01")},
                                           {QStringLiteral("CD_COLOR"), QStringLiteral("WHT")},
                                           {QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("STD")},
                                           {QStringLiteral("DIM_X"), 120}});
        FDB.AddItem(QStringLiteral("I2"),
                    {{QStringLiteral("DS_ITEM"), QStringLiteral("Silla ñandú A_B")},
                     {QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("REQ")},
                     {QStringLiteral("CD_COLOR"), QStringLiteral("BLK")},
                     {QStringLiteral("DTE_ENTRY"), QDateTime(QDate(2026, 3, 4), QTime())}});
        FDB.AddItem(QStringLiteral("A_B"), {{QStringLiteral("DS_ITEM"), QStringLiteral("50% Mesa")},
                                            {QStringLiteral("CD_FAMILY"), QStringLiteral("F02")}});
        FDB.AddItem(QStringLiteral("X9"));
        SynchronizeItemsSearchTexts(FDB.DB());
        FModel = std::make_unique<TItemsModel>(FDB.DB(), TDisplayFormats(), true);
    }

    void Exec(const char* ASQL) { FDB.Exec(QString::fromUtf8(ASQL)); }

    // The codes a search lists, and whether it read the kept texts.
    QStringList Found(const QString& AText, bool& AFromTexts) {
        FModel->ExecuteSearch(AText);
        FModel->ReadWholeList();
        AFromTexts = FModel->DataModule().QItems->SQLText().contains(QStringLiteral("SEARCH_TEXT"));
        QStringList codes;
        for (int row = 0; row < FModel->List().Count(); ++row)
            codes << FModel->List().Value(row, QStringLiteral("CD_ITEM")).toString();
        return codes;
    }

    QStringList Found(const QString& AText) {
        bool fromTexts = false;
        const QStringList codes = Found(AText, fromTexts);
        EXPECT_EQ(fromTexts, !AText.isEmpty()) << qPrintable(AText);
        return codes;
    }

    // Each search read from the kept texts, then, with the texts set aside, from the
    // expression itself: the same rows in the same order.
    void ExpectSameAsExpression() {
        QList<QStringList> kept;
        for (const QString& text : ItemSearches)
            kept << Found(text);
        FDB.DB().ExecuteDirect(QStringLiteral("COMMENT ON TABLE ITEMS_SEARCH IS NULL"));
        for (qsizetype i = 0; i < ItemSearches.size(); ++i) {
            bool fromTexts = true;
            EXPECT_EQ(Found(ItemSearches[i], fromTexts), kept[i]) << qPrintable(ItemSearches[i]);
            EXPECT_FALSE(fromTexts);
        }
        SynchronizeItemsSearchTexts(FDB.DB());
    }

    qint64 KeptRows() { return FDB.Count(QStringLiteral("SELECT COUNT(*) FROM ITEMS_SEARCH")); }

    ItemsDatabase FDB;
    std::unique_ptr<TItemsModel> FModel;
};

TEST_F(ItemSearchTextsTest, SearchesFindWhatTheExpressionFinds) {
    ExpectSameAsExpression();
    // Not empty-handed: joined words at both depths, cases and order; "%", "_" and "*"
    // match only themselves.
    const QList<std::pair<QString, QStringList>> expected{
        {QStringLiteral("ROBLE mesa"), {"I1"}}, {QStringLiteral("ÑANDÚ"), {"I2"}},
        {QStringLiteral("nandu"), {}},          {QStringLiteral("50%"), {"A_B"}},
        {QStringLiteral("a_b"), {"A_B", "I2"}}, {QStringLiteral("mesa*roble"), {}},
        {QStringLiteral("family f01"), {"I1"}}, {QStringLiteral("caja cartón"), {"I2"}},
        {QStringLiteral("frágil"), {"I2"}},     {QStringLiteral("type std"), {"I1"}},
        {QStringLiteral("_"), {"A_B", "I2"}},   {QStringLiteral("ble rob"), {}}};
    for (const auto& [text, codes] : expected)
        EXPECT_EQ(Found(text), codes) << qPrintable(text);
}

TEST_F(ItemSearchTextsTest, EveryWriteKeepsTheTextsInStep) {
    // Lookup rows renamed, at both depths, and an item type that now goes through others.
    Exec("UPDATE FAMILIES SET DS_FAMILY = 'Nuevo roble' WHERE CD_FAMILY = 'F02'");
    Exec("UPDATE PACKAGE_TYPES SET DS_PACKAGE_TYPE = 'Palé' WHERE CD_PACKAGE_TYPE = 'CJ'");
    Exec("UPDATE ITEM_TYPES SET CD_WARNING = 'HU' WHERE CD_ITEM_TYPE = 'REQ'");
    Exec("UPDATE ITEM_TYPES SET CD_WARNING = 'FR', CD_PACKAGE_TYPE = 'CJ' WHERE CD_ITEM_TYPE = 'STD'");
    Exec("UPDATE WARNINGS SET DS_WARNING = 'Muy frágil' WHERE CD_WARNING = 'FR'");
    EXPECT_EQ(Found(QStringLiteral("nuevo roble")), QStringList{"A_B"});
    EXPECT_EQ(Found(QStringLiteral("caja")), QStringList{});
    EXPECT_EQ(Found(QStringLiteral("palé")), (QStringList{"I1", "I2"}));
    EXPECT_EQ(Found(QStringLiteral("50%")), (QStringList{"A_B", "I2"}));
    EXPECT_EQ(Found(QStringLiteral("muy frágil")), QStringList{"I1"});
    ExpectSameAsExpression();

    // A lookup row removed, and an item moved to a new one.
    Exec("UPDATE ITEM_TYPES SET CD_WARNING = NULL WHERE CD_ITEM_TYPE = 'STD'");
    Exec("DELETE FROM WARNINGS WHERE CD_WARNING = 'FR'");
    EXPECT_EQ(Found(QStringLiteral("frágil")), QStringList{});
    FDB.Add(QStringLiteral("COLORS"), {{QStringLiteral("CD_COLOR"), QStringLiteral("RED")},
                                       {QStringLiteral("DS_COLOR"), QStringLiteral("Rojo")}});
    Exec("UPDATE ITEMS SET CD_COLOR = 'RED' WHERE CD_ITEM = 'I2'");
    EXPECT_EQ(Found(QStringLiteral("rojo")), QStringList{"I2"});
    EXPECT_EQ(Found(QStringLiteral("black")), QStringList{});
    ExpectSameAsExpression();

    // The model's own writes: a new item, one renamed with a new code, one deleted; and a
    // code changed by plain SQL.
    auto item = std::make_unique<TItemOrm>(TDisplayFormats());
    item->New();
    FModel->SetDefaultValues(*item);
    item->Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("N1"));
    item->Field(QStringLiteral("DS_ITEM")).SetAsString(QStringLiteral("Banco haya"));
    item->Post();
    FModel->Insert(*item);
    EXPECT_EQ(Found(QStringLiteral("haya")), QStringList{"N1"});
    auto old = FModel->GetCurrent(QStringLiteral("X9"));
    auto renamed = FModel->GetCurrent(QStringLiteral("X9"));
    renamed->Edit();
    renamed->Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("X8"));
    renamed->Field(QStringLiteral("DS_ITEM")).SetAsString(QStringLiteral("Taburete"));
    renamed->Post();
    FModel->Update(*renamed, *old);
    EXPECT_EQ(Found(QStringLiteral("x8 taburete")), QStringList{"X8"});
    EXPECT_EQ(Found(QStringLiteral("x9")), QStringList{});
    FModel->Delete(*FModel->GetCurrent(QStringLiteral("I1")));
    Exec("UPDATE ITEMS SET CD_ITEM = 'I3' WHERE CD_ITEM = 'I2'");
    EXPECT_EQ(Found(QStringLiteral("ñandú")), QStringList{"I3"});
    EXPECT_EQ(KeptRows(), FDB.Count(QStringLiteral("SELECT COUNT(*) FROM ITEMS")));
    ExpectSameAsExpression();
}

// The kept texts are as long as the expression's can be, not longer: an item whose every
// searched text is full is still written and found.
TEST_F(ItemSearchTextsTest, TheLongestTextFits) {
    const qint64 width = FDB.Count(QStringLiteral(
        "SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = "
        "R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = 'ITEMS_SEARCH' AND R.RDB$FIELD_NAME = "
        "'SEARCH_TEXT'"));
    EXPECT_GT(width, 100);
    EXPECT_LT(width, 8191);
    QStringList assignments;
    for (const QString& column : FDB.Column(QStringLiteral(
             "SELECT R.RDB$FIELD_NAME FROM RDB$RELATION_FIELDS R WHERE R.RDB$RELATION_NAME = 'ITEMS' AND "
             "(R.RDB$FIELD_NAME = 'DS_ITEM' OR R.RDB$FIELD_NAME STARTING WITH 'FREE_FIELD_')"))) {
        const qint64 length = FDB.Count(
            QStringLiteral(
                "SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS R JOIN RDB$FIELDS F ON "
                "F.RDB$FIELD_NAME = "
                "R.RDB$FIELD_SOURCE WHERE R.RDB$RELATION_NAME = 'ITEMS' AND R.RDB$FIELD_NAME = '%1'")
                .arg(column));
        assignments << QStringLiteral("%1 = RPAD('', %2, 'Ñ')").arg(column).arg(length);
    }
    ASSERT_GE(assignments.size(), 11);
    FDB.Exec(QStringLiteral("UPDATE ITEMS SET %1 WHERE CD_ITEM = 'X9'").arg(assignments.join(u", ")));
    EXPECT_EQ(Found(QStringLiteral("ññññ x9")), QStringList{"X9"});
    ExpectSameAsExpression();
}

TEST_F(ItemSearchTextsTest, TextsOfAnotherDefinitionOrUnfinishedAreNotRead) {
    // The family's description leaves the default search: the texts still hold it.
    Exec("UPDATE SEARCH_FIELDS SET USE_IN_SEARCH = 'N' WHERE CD_SEARCH = 'ITEMS' AND DS_FIELD = 'DS_FAMILY'");
    FModel = std::make_unique<TItemsModel>(FDB.DB(), TDisplayFormats(), true);
    bool fromTexts = true;
    EXPECT_EQ(Found(QStringLiteral("family"), fromTexts), QStringList{});
    EXPECT_FALSE(fromTexts);
    SynchronizeItemsSearchTexts(FDB.DB());
    EXPECT_EQ(Found(QStringLiteral("family"), fromTexts), QStringList{});
    EXPECT_TRUE(fromTexts);
    // No trigger of the families is left to write texts of the old definition.
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME = "
                                       "'ITEMS_SRCH_FAM'")),
              0);
    ExpectSameAsExpression();

    // A rebuild that did not finish leaves the table unmarked, and so unread.
    FDB.DB().ExecuteDirect(QStringLiteral("COMMENT ON TABLE ITEMS_SEARCH IS NULL"));
    EXPECT_EQ(Found(QStringLiteral("roble"), fromTexts), QStringList{"I1"});
    EXPECT_FALSE(fromTexts);
}

} // namespace
