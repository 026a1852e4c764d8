// The prices of an item per schema as typed on the item screen: what each typing does
// to the row, and what saving then writes into PRICE_LIST.

#include "Corvelan.Exceptions.h"
#include "ItemsDatabase.h"
#include "ModelItemPrices.h"
#include "TestFailures.h"

#include <gtest/gtest.h>

namespace {

const QLocale Spanish(QLocale::Spanish, QLocale::Spain);

class ItemPricesTest : public ::testing::Test {
protected:
    void SetUp() override {
        FEnterprise.AddItem(QStringLiteral("CHAIR"));
        FEnterprise.Add(QStringLiteral("PRICE_SCHEMA"),
                        {{QStringLiteral("CD_SCHEMA"), QStringLiteral("ZZZ")}});
        // The schemas by code: CUS, DEF, PRV, ZZZ; DEF and ZZZ hold a price.
        FEnterprise.AddPrice(QStringLiteral("DEF"), QStringLiteral("CHAIR"), 10);
        FEnterprise.AddPrice(QStringLiteral("ZZZ"), QStringLiteral("CHAIR"), 4);
        FPrices.Load(FModel, QStringLiteral("CHAIR"));
    }
    QStringList Stored() {
        return FEnterprise.Column(QStringLiteral("SELECT CD_SCHEMA || '=' || CAST(PRICE AS VARCHAR(20)) FROM "
                                                 "PRICE_LIST WHERE CD_ITEM = 'CHAIR' ORDER BY CD_SCHEMA"));
    }

    ItemsDatabase FEnterprise;
    TItemsModel FModel{FEnterprise.DB(), TDisplayFormats(), true};
    TItemPrices FPrices;
};

TEST_F(ItemPricesTest, EverySchemaHasARowWithTheItemsPriceOrNone) {
    ASSERT_EQ(FPrices.Count(), 4);
    EXPECT_EQ(FPrices.At(0).FCD_SCHEMA->AsString(), QStringLiteral("CUS"));
    EXPECT_EQ(FPrices.At(0).FCD_ITEM->AsString(), QStringLiteral("CHAIR"));
    EXPECT_TRUE(FPrices.At(0).FPRICE->IsNull());
    EXPECT_EQ(FPrices.At(1).FPRICE->AsVariant().toString(), QStringLiteral("10"));
    EXPECT_FALSE(FPrices.HasChanges());
}

TEST_F(ItemPricesTest, TypingDecidesWhatIsWritten) {
    const struct {
        int Row;
        QStringList Typed;
        TOrmStatus State;
        const char* Price; // after the typing; empty: null
    } cases[] = {
        {0, {"12,5"}, rsNew, "12.5"},          // an empty schema gets a new row
        {1, {"11"}, rsModified, "11"},         // a stored price is changed
        {1, {"  "}, rsDeleted, ""},            // emptying a stored price deletes it
        {1, {"", "9,75"}, rsModified, "9.75"}, // typed again after emptying: an update
        {1, {"11", ""}, rsDeleted, ""},        // changed, then emptied
        {0, {"3", ""}, rsUnchanged, ""},       // new, then emptied: nothing to write
        {0, {"3", "4"}, rsNew, "4"},           // still a new row
        {0, {""}, rsUnchanged, ""},            // nothing there, nothing typed
        {2, {"1.000,5"}, rsNew, "1000.5"},     // grouping of the locale
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Typed.join(u'|').toStdString());
        FPrices.Load(FModel, QStringLiteral("CHAIR"));
        for (const QString& text : row.Typed)
            EXPECT_TRUE(FPrices.Type(row.Row, text, Spanish));
        EXPECT_EQ(FPrices.At(row.Row).LineState, row.State);
        EXPECT_EQ(FPrices.At(row.Row).FPRICE->AsVariant().toString(), QString::fromLatin1(row.Price));
    }
}

TEST_F(ItemPricesTest, LettersAreIgnored) {
    for (const QString text : {"abc", "12x", "1,2,3"}) {
        EXPECT_FALSE(FPrices.Type(1, text, Spanish)) << text.toStdString();
        EXPECT_EQ(FPrices.At(1).LineState, rsUnchanged);
        EXPECT_EQ(FPrices.At(1).FPRICE->AsVariant().toString(), QStringLiteral("10"));
    }
    EXPECT_FALSE(FPrices.HasChanges());
}

TEST_F(ItemPricesTest, ANewOrModifiedRowWithoutPriceIsRefusedAndKept) {
    FPrices.At(0).LineState = rsModified;
    EXPECT_EQ(MessageOf([&] { FPrices.Type(0, QStringLiteral("5"), Spanish); }),
              QStringLiteral("This is an imposible state"));
    EXPECT_TRUE(FPrices.At(0).FPRICE->IsNull());
    EXPECT_EQ(FPrices.At(0).LineState, rsModified);
}

TEST_F(ItemPricesTest, SavingWritesInsertsUpdatesAndDeletesTogether) {
    FPrices.Type(0, QStringLiteral("12,5"), Spanish); // A: insert
    FPrices.Type(1, QStringLiteral("11"), Spanish);   // B: update
    FPrices.Type(2, QStringLiteral("7"), Spanish);    // C: new, then emptied: nothing
    FPrices.Type(2, QString(), Spanish);
    FPrices.Type(3, QString(), Spanish); // D: delete
    ASSERT_TRUE(FPrices.HasChanges());
    FPrices.Write(FModel);
    EXPECT_EQ(Stored(), (QStringList{"CUS=12.5000000", "DEF=11.0000000"}));

    // A failing statement writes nothing: ZZZ's price is typed again as new while its row exists.
    FPrices.Load(FModel, QStringLiteral("CHAIR"));
    FPrices.Type(1, QString(), Spanish);
    FPrices.Type(3, QStringLiteral("5"), Spanish);
    FEnterprise.AddPrice(QStringLiteral("ZZZ"), QStringLiteral("CHAIR"), 4);
    EXPECT_FALSE(MessageOf([&] { FPrices.Write(FModel); }).isEmpty());
    EXPECT_EQ(Stored(), (QStringList{"CUS=12.5000000", "DEF=11.0000000", "ZZZ=4.0000000"}));
}

} // namespace
