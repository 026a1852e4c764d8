// Editing an item below the screen: Accept's writes in one transaction for a modified,
// new or cloned item, the duplicate code, the code lock of a used item, Cancel's reload
// and the checks before a delete.

#include "ItemEditing.h"
#include "Corvelan.IntlCommon.h"
#include "DrawingServiceDouble.h"
#include "IntlItems.h"
#include "ItemDrawing.h"
#include "ItemEditingSupport.h"
#include "TestFailures.h"

#include <gtest/gtest.h>

namespace {

const QLocale Spanish(QLocale::Spanish, QLocale::Spain);

class ItemEditingTest : public ::testing::Test {
protected:
    void SetUp() override {
        TIntlCommon texts(TLanguageLocation::en_GB);
        TIntlItems::ChangeLanguage(TLanguageLocation::en_GB);
        FDB.AddProperty(QStringLiteral("WIDTH"), QStringLiteral("N"));
        FDB.AddProperty(QStringLiteral("FINISH"), QStringLiteral("V"));
        FDB.AddItem(QStringLiteral("TAB01"));
    }
    // A new item as New leaves it, with its code and description typed.
    std::unique_ptr<TItemOrm> NewItem(const QString& code) {
        auto item = std::make_unique<TItemOrm>(TDisplayFormats());
        item->New();
        FModel.SetDefaultValues(*item);
        item->Field(QStringLiteral("CD_ITEM")).SetAsString(code);
        item->Field(QStringLiteral("DS_ITEM")).SetAsString(QStringLiteral("Table ") + code);
        item->Post();
        return item;
    }
    QStringList Rows(const QString& code) {
        const QVariantMap params{{QStringLiteral("c"), code}};
        return FDB.Column(QStringLiteral("SELECT 'ITEM ' || DS_ITEM FROM ITEMS WHERE CD_ITEM = :c"), params) +
               FDB.Column(
                   QStringLiteral("SELECT 'PRICE ' || CD_SCHEMA || '=' || CAST(PRICE AS NUMERIC(15,2)) "
                                  "FROM PRICE_LIST WHERE CD_ITEM = :c ORDER BY CD_SCHEMA"),
                   params) +
               FDB.Column(QStringLiteral("SELECT 'PROPERTY ' || CD_PROPERTY_TYPE || '=' || PROPERTY_VALUE "
                                         "FROM ITEM_PROPERTIES WHERE CD_ITEM = :c ORDER BY CD_PROPERTY_TYPE"),
                          params);
    }
    qint64 Count(const QString& sql) { return FDB.Count(sql); }

    ItemsDatabase FDB;
    TItemsModel FModel{FDB.DB(), TDisplayFormats(), true};
    TItemEditing FEditing{FModel};
    TItemPrices FPrices;
    TItemProperties FProperties;
};

TEST_F(ItemEditingTest, ANewItemStoresWhatWasTypedIntoItsListsUnderItsCodeAllOrNothing) {
    FEditing.ReloadForNew(FPrices, FProperties);
    ASSERT_EQ(FPrices.Count(), 3); // CUS, DEF, PRV
    auto item = NewItem(QStringLiteral("TAB02"));
    FPrices.Type(0, QStringLiteral("12,5"), Spanish);
    FPrices.Type(1, QStringLiteral("10"), Spanish);
    int width = -1;
    FProperties.Add(*StoredPropertyType(FDB, QStringLiteral("WIDTH")), QString(), &width);
    FProperties.TypeText(width, QStringLiteral("80"), Spanish);
    const TItemAcceptance acceptance{TItemEditState::Insert, item.get(), nullptr, &FPrices,
                                     &FProperties,           {},         {}};

    // The property's type vanished meanwhile: its insert fails and nothing is stored.
    FDB.Exec(QStringLiteral("DELETE FROM PROPERTY_TYPES WHERE CD_PROPERTY_TYPE = 'WIDTH'"));
    EXPECT_FALSE(MessageOf([&] { FEditing.Accept(acceptance); }).isEmpty());
    EXPECT_TRUE(Rows(QStringLiteral("TAB02")).isEmpty());

    FDB.AddProperty(QStringLiteral("WIDTH"), QStringLiteral("N"));
    FEditing.Accept(acceptance);
    EXPECT_EQ(Rows(QStringLiteral("TAB02")),
              (QStringList{"ITEM Table TAB02", "PRICE CUS=12.50", "PRICE DEF=10.00", "PROPERTY WIDTH=80"}));
}

TEST_F(ItemEditingTest, AModificationWritesPricesPropertiesAndTheItemTogether) {
    FDB.AddPrice(QStringLiteral("DEF"), QStringLiteral("TAB01"), 10);
    FDB.AddPropertyValue(QStringLiteral("TAB01"), QStringLiteral("FINISH"), QStringLiteral("oak"));
    EXPECT_FALSE(FEditing.CodeLocked(QStringLiteral("TAB01")));
    auto shown = FModel.GetCurrent(QStringLiteral("TAB01"));
    auto edited = shown->Clone();
    edited->Edit();
    edited->Field(QStringLiteral("DS_ITEM")).SetAsString(QStringLiteral("Changed"));
    edited->Post();
    FEditing.Reload(QStringLiteral("TAB01"), FPrices, FProperties);
    FPrices.Type(1, QStringLiteral("11"), Spanish);
    FPrices.Type(0, QStringLiteral("4"), Spanish);
    FProperties.TypeText(0, QStringLiteral("pine"), Spanish);
    const TItemAcceptance acceptance{TItemEditState::Modify, edited.get(), shown.get(), &FPrices,
                                     &FProperties,           {},           {}};

    // A price row that appeared meanwhile makes the insert of CUS fail: nothing changes.
    FDB.AddPrice(QStringLiteral("CUS"), QStringLiteral("TAB01"), 1);
    EXPECT_FALSE(MessageOf([&] { FEditing.Accept(acceptance); }).isEmpty());
    EXPECT_EQ(Rows(QStringLiteral("TAB01")),
              (QStringList{"ITEM Item TAB01", "PRICE CUS=1.00", "PRICE DEF=10.00", "PROPERTY FINISH=oak"}));

    FDB.Exec(QStringLiteral("DELETE FROM PRICE_LIST WHERE CD_SCHEMA = 'CUS'"));
    FEditing.Accept(acceptance);
    EXPECT_EQ(Rows(QStringLiteral("TAB01")),
              (QStringList{"ITEM Changed", "PRICE CUS=4.00", "PRICE DEF=11.00", "PROPERTY FINISH=pine"}));

    // Cancel after editing a price: the lists come back as stored.
    FPrices.Type(1, QStringLiteral("99"), Spanish);
    FProperties.Remove(0);
    FEditing.Reload(QStringLiteral("TAB01"), FPrices, FProperties);
    EXPECT_EQ(FPrices.At(1).FPRICE->AsVariant().toString(), QStringLiteral("11"));
    EXPECT_FALSE(FPrices.HasChanges());
    EXPECT_EQ(FProperties.LiveRows().size(), 1);
    EXPECT_FALSE(FProperties.HasChanges());
}

TEST_F(ItemEditingTest, ACodeAnotherItemHasIsRefused) {
    FDB.AddItem(QStringLiteral("TAB03"));
    const QString taken = QStringLiteral("The provided Code exists previously in the database.");
    EXPECT_EQ(FEditing.DuplicateCode(TItemEditState::Insert, *NewItem(QStringLiteral("TAB01"))), taken);
    EXPECT_EQ(FEditing.DuplicateCode(TItemEditState::Insert, *NewItem(QStringLiteral("TAB09"))), QString());

    FEditing.CodeLocked(QStringLiteral("TAB01"));
    auto edited = FModel.GetCurrent(QStringLiteral("TAB01"));
    EXPECT_EQ(FEditing.DuplicateCode(TItemEditState::Modify, *edited), QString());
    edited->Edit();
    edited->Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("TAB03"));
    edited->Post();
    EXPECT_EQ(FEditing.DuplicateCode(TItemEditState::Modify, *edited), taken);
}

TEST_F(ItemEditingTest, AUsedItemKeepsItsCodeAndIsNotDeleted) {
    FDB.AddItem(QStringLiteral("QUOTED"));
    FDB.AddItem(QStringLiteral("CONFIGURED"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("STD")}});
    // A quote line without its quote: the header's own keys do not matter here.
    FDB.DB().ExecuteDirect(QStringLiteral("ALTER TABLE LIN_BDG_SLS DROP CONSTRAINT FK_LIN_BDG_SLS_01"));
    FDB.Add(QStringLiteral("LIN_BDG_SLS"), {{QStringLiteral("ID_BDG_SLS"), QStringLiteral("Q1")},
                                            {QStringLiteral("LN_BDG_SLS"), 1},
                                            {QStringLiteral("CD_ITEM"), QStringLiteral("QUOTED")}});
    FDB.AddConfigurationRow(QStringLiteral("CONFIGURED"), 1);

    EXPECT_TRUE(FEditing.CodeLocked(QStringLiteral("QUOTED")));
    EXPECT_TRUE(FEditing.CodeLocked(QStringLiteral("CONFIGURED")));
    EXPECT_FALSE(FEditing.CodeLocked(QStringLiteral("TAB01")));

    const TDeleteRefusal quoted = FEditing.DeleteRefusal(*FModel.GetCurrent(QStringLiteral("QUOTED")));
    EXPECT_EQ(quoted.Message,
              QStringLiteral("The code QUOTED exists in the table LIN_BDG_SLS. Not deletable."));
    const TDeleteRefusal configured =
        FEditing.DeleteRefusal(*FModel.GetCurrent(QStringLiteral("CONFIGURED")));
    EXPECT_EQ(configured.Message,
              QStringLiteral("The code CONFIGURED exists in the table CONFIGURATIONS. Not deletable."));
    EXPECT_FALSE(configured.Warning);
    EXPECT_TRUE(FEditing.DeleteRefusal(*FModel.GetCurrent(QStringLiteral("TAB01"))).Message.isEmpty());
}

TEST_F(ItemEditingTest, AnItemUsedAsAComponentIsNotDeleted) {
    for (const char* code : {"WARDROBE", "SHELF", "HINGE", "SHELF2", "SPARE"})
        FDB.AddItem(QLatin1String(code));
    const auto row = [this](const char* AParent, int ANumber, const char* AFormula) {
        FDB.Add(QStringLiteral("CONFIGURATIONS"),
                {{QStringLiteral("CD_PARENT"), QLatin1String(AParent)},
                 {QStringLiteral("NM_COMPONENT"), ANumber},
                 {QStringLiteral("FORMULA_CD_COMPONENT"), QLatin1String(AFormula)}});
    };
    row("WARDROBE", 0, "\"SHELF\"");
    row("WARDROBE", 1, " IFTE(WIDTH > 1000; \"HINGE\"; \"SPARE\") ");
    // A component whose code holds another code is not taken for it.
    row("WARDROBE", 2, "\"SHELF2X\"");
    for (const char* code : {"SHELF", "HINGE", "SPARE"}) {
        const TDeleteRefusal refusal = FEditing.DeleteRefusal(*FModel.GetCurrent(QLatin1String(code)));
        EXPECT_EQ(refusal.Message,
                  QStringLiteral("The code %1 exists in the table CONFIGURATIONS. Not deletable.")
                      .arg(QLatin1String(code)));
        EXPECT_TRUE(FEditing.CodeLocked(QLatin1String(code))) << code;
    }
    EXPECT_TRUE(FEditing.DeleteRefusal(*FModel.GetCurrent(QStringLiteral("SHELF2"))).Message.isEmpty());
    // A manufacturing order's component names the item too.
    FDB.DB().ExecuteDirect(QStringLiteral("ALTER TABLE CMP_ORD_MNF DROP CONSTRAINT FK_CMP_ORD_MNF_LINE"));
    FDB.Add(QStringLiteral("CMP_ORD_MNF"), {{QStringLiteral("ID_ORD_MNF"), QStringLiteral("O1")},
                                            {QStringLiteral("LN_ORD_MNF"), 1},
                                            {QStringLiteral("LN_PARENT"), 0},
                                            {QStringLiteral("LN_COMPOSITION"), 1},
                                            {QStringLiteral("ANNULLED"), QStringLiteral("N")},
                                            {QStringLiteral("QTY_QUANTITY"), 1},
                                            {QStringLiteral("CD_COMPONENT"), QStringLiteral("SHELF2")}});
    EXPECT_EQ(FEditing.DeleteRefusal(*FModel.GetCurrent(QStringLiteral("SHELF2"))).Message,
              QStringLiteral("The code SHELF2 exists in the table CMP_ORD_MNF. Not deletable."));
}

TEST_F(ItemEditingTest, ACloneTakesOnlyWhatItsOptionsName) {
    FDB.AddItem(QStringLiteral("ORIGIN"), {{QStringLiteral("SCRIPT_DRAWING"), QStringLiteral("   ")}});
    FDB.AddPrice(QStringLiteral("DEF"), QStringLiteral("ORIGIN"), 7);
    FDB.AddPropertyValue(QStringLiteral("ORIGIN"), QStringLiteral("FINISH"), QStringLiteral("oak"));
    FDB.Add(QStringLiteral("IMAGES_ITEM"), {{QStringLiteral("CD_ITEM"), QStringLiteral("ORIGIN")},
                                            {QStringLiteral("ID_IMAGE_ITEM"), QVariant()},
                                            {QStringLiteral("DS_IMAGE_ITEM"), QStringLiteral("photo.png")}});
    FDB.AddConfigurationRow(QStringLiteral("ORIGIN"), 1);
    FDB.AddConfigurationRow(QStringLiteral("ORIGIN"), 2);
    auto shown = FModel.GetCurrent(QStringLiteral("ORIGIN"));

    auto onlyPrices = FEditing.PrepareClone(*shown);
    EXPECT_TRUE(onlyPrices->Field(QStringLiteral("SCRIPT_DRAWING")).IsNull());
    EXPECT_EQ(onlyPrices->Configuration().size(), 2u);
    onlyPrices->Edit();
    onlyPrices->Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("COPY1"));
    onlyPrices->Post();
    // The lists hold the clone's rows as its tables show them: the origin's prices as the
    // option loads them, one typed over; no properties.
    TCloneOptions prices;
    prices.Prices = true;
    FEditing.LoadClonePrices(QStringLiteral("ORIGIN"), prices.Prices, FPrices);
    FEditing.LoadCloneProperties(QStringLiteral("ORIGIN"), prices.Properties, FProperties);
    for (int row = 0; row < FPrices.Count(); ++row)
        if (FPrices.At(row).FCD_SCHEMA->AsString() == QStringLiteral("CUS"))
            FPrices.Type(row, QStringLiteral("9"));
    FEditing.Accept({TItemEditState::Insert, onlyPrices.get(), nullptr, &FPrices, &FProperties,
                     QStringLiteral("ORIGIN"), prices});
    EXPECT_EQ(Rows(QStringLiteral("COPY1")),
              (QStringList{"ITEM Item ORIGIN", "PRICE CUS=9.00", "PRICE DEF=7.00"}));
    EXPECT_EQ(Rows(QStringLiteral("ORIGIN")),
              (QStringList{"ITEM Item ORIGIN", "PRICE DEF=7.00", "PROPERTY FINISH=oak"}));
    for (const char* sql : {"SELECT COUNT(*) FROM IMAGES_ITEM WHERE CD_ITEM = 'COPY1'",
                            "SELECT COUNT(*) FROM CONFIGURATIONS WHERE CD_PARENT = 'COPY1'"})
        EXPECT_EQ(Count(QString::fromLatin1(sql)), 0) << sql;

    auto everything = FEditing.PrepareClone(*shown);
    everything->Edit();
    everything->Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("COPY2"));
    everything->Post();
    const TCloneOptions all{true, true, true, true, true};
    FEditing.Accept(
        {TItemEditState::Insert, everything.get(), nullptr, nullptr, nullptr, QStringLiteral("ORIGIN"), all});
    EXPECT_EQ(Rows(QStringLiteral("COPY2")),
              (QStringList{"ITEM Item ORIGIN", "PRICE DEF=7.00", "PROPERTY FINISH=oak"}));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM IMAGES_ITEM WHERE CD_ITEM = 'COPY2'")), 1);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM CONFIGURATIONS WHERE CD_PARENT = 'COPY2'")), 2);
}

TEST_F(ItemEditingTest, AnItemWithAFamilyTakesOverItsPropertiesOnlyWhenItHasNone) {
    FDB.Add(QStringLiteral("PROPERTY_GROUPS"), {{QStringLiteral("CD_PROPERTY_GROUP"), QStringLiteral("G1")},
                                                {QStringLiteral("DS_PROPERTY_GROUP"), "G1"}});
    FDB.Add(QStringLiteral("PROPERTIES"), {{QStringLiteral("CD_PROPERTY_GROUP"), QStringLiteral("G1")},
                                           {QStringLiteral("NM_PROPERTY"), 1},
                                           {QStringLiteral("CD_PROPERTY_TYPE"), QStringLiteral("FINISH")}});
    FDB.Exec(QStringLiteral("UPDATE FAMILIES SET CD_PROPERTY_GROUP = 'G1' WHERE CD_FAMILY = 'F01'"));
    auto item = NewItem(QStringLiteral("TAB05"));
    FEditing.ReloadForNew(FPrices, FProperties);
    EXPECT_EQ(FEditing.TakeOverFamilyProperties(*item, FProperties), QString());
    EXPECT_EQ(FProperties.Count(), 0); // no family

    item->Edit();
    item->Field(QStringLiteral("CD_FAMILY")).SetAsString(QStringLiteral("F01"));
    item->Post();
    EXPECT_EQ(FEditing.TakeOverFamilyProperties(*item, FProperties), QString());
    ASSERT_EQ(FProperties.Count(), 1);
    FProperties.TypeText(0, QStringLiteral("oak"));
    FEditing.Accept({TItemEditState::Insert, item.get(), nullptr, &FPrices, &FProperties, {}, {}});
    EXPECT_EQ(Rows(QStringLiteral("TAB05")), (QStringList{"ITEM Table TAB05", "PROPERTY FINISH=oak"}));

    // The Delete key on the family keeps it while the item has properties.
    EXPECT_FALSE(TItemEditing::ClearLookup(*item, QStringLiteral("CD_FAMILY"), FProperties));
    EXPECT_EQ(item->Field(QStringLiteral("CD_FAMILY")).AsString(), QStringLiteral("F01"));
    FProperties.Remove(0);
    EXPECT_TRUE(TItemEditing::ClearLookup(*item, QStringLiteral("CD_FAMILY"), FProperties));
    EXPECT_TRUE(item->Field(QStringLiteral("CD_FAMILY")).IsNull());
    EXPECT_TRUE(TItemEditing::ClearLookup(*item, QStringLiteral("CD_TAX"), FProperties));
    EXPECT_TRUE(item->Field(QStringLiteral("CD_TAX")).IsNull());
    EXPECT_FALSE(TItemEditing::ClearLookup(*item, QStringLiteral("DS_ITEM"), FProperties));
}

TEST_F(ItemEditingTest, AcceptStoresTheRenderedPictureOrKeepsTheOldOneWhenTheRenderFails) {
    FDB.Add(QStringLiteral("ITEM_TYPES"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("SPD")},
                                           {QStringLiteral("DS_ITEM_TYPE"), QStringLiteral("Specific")},
                                           {QStringLiteral("COLOR_REQUIRED"), QStringLiteral("N")},
                                           {QStringLiteral("COLOR_IN_CODE"), QStringLiteral("N")},
                                           {QStringLiteral("CSG_OBJECT"), QStringLiteral("04")}});
    FDB.Exec(
        QStringLiteral("UPDATE ITEMS SET CD_ITEM_TYPE = 'SPD', IMG_DRAW_1 = 'OLD' WHERE CD_ITEM = 'TAB01'"));
    const QStringList script{QStringLiteral("module ModTAB01(){cube(10);} ModTAB01();")};
    TDrawingServiceDouble service;
    const auto accept = [&](const QString& ADescription) {
        EXPECT_FALSE(FEditing.CodeLocked(QStringLiteral("TAB01")));
        auto shown = FModel.GetCurrent(QStringLiteral("TAB01"));
        auto edited = shown->Clone();
        edited->Edit();
        edited->Field(QStringLiteral("DS_ITEM")).SetAsString(ADescription);
        edited->Field(QStringLiteral("SCRIPT_DRAWING")).SetAsString(script.join(u'\n'));
        const QString message = TItemDrawing::ProduceImageForSave(&service, *edited, script);
        edited->Post();
        FEditing.Reload(QStringLiteral("TAB01"), FPrices, FProperties);
        FEditing.Accept({TItemEditState::Modify, edited.get(), shown.get(), &FPrices, &FProperties, {}, {}});
        return message;
    };
    const auto stored = [&] {
        auto query = FDB.DB().GetQuery(
            {QStringLiteral("SELECT DS_ITEM, IMG_DRAW_1 FROM ITEMS WHERE CD_ITEM = 'TAB01'")});
        query->Open();
        return query->AsString(QStringLiteral("DS_ITEM")) + u':' +
               QString::fromLatin1(query->Value(QStringLiteral("IMG_DRAW_1")).toByteArray().toHex());
    };

    service.Failure = QStringLiteral("The render took longer than 60 s");
    EXPECT_EQ(accept(QStringLiteral("Failed")), QStringLiteral("The render took longer than 60 s"));
    EXPECT_EQ(stored(), QStringLiteral("Failed:") + QString::fromLatin1(QByteArray("OLD").toHex()));

    service.Failure.clear();
    EXPECT_EQ(accept(QStringLiteral("Rendered")), QString());
    EXPECT_EQ(stored(),
              QStringLiteral("Rendered:") + QString::fromLatin1(TDrawingServiceDouble::Picture.toHex()));
}

} // namespace
