#include "Corvelan.Clock.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Exceptions.h"
#include "DMItems.h"
#include "ItemsDatabase.h"
#include "ModelItems.h"

#include <gtest/gtest.h>

namespace {

// A clock standing still at noon on a known day.
class TFixedClock : public TClock {
public:
    QDateTime Now() const override { return QDateTime(QDate(2026, 3, 14), QTime(12, 30)); }
    std::unique_ptr<TClockTimer> CreateTimer() override { return nullptr; }
};

class ItemsModelTest : public ::testing::Test {
protected:
    std::unique_ptr<TItemsModel> Model(bool initialize = true) {
        auto model = std::make_unique<TItemsModel>(FDB.DB(), TDisplayFormats(), initialize);
        model->SetShowMessage([this](const QString& text) { FMessages << text; });
        return model;
    }
    QStringList Codes(TItemsModel& model) {
        QStringList codes;
        for (int row = 0; row < model.List().Count(); ++row)
            codes << model.List().Value(row, QStringLiteral("CD_ITEM")).toString();
        return codes;
    }
    qint64 Rows(const QString& table, const QString& code,
                const QString& column = QStringLiteral("CD_ITEM")) {
        return FDB.Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :c").arg(table, column),
                         {{QStringLiteral("c"), code}});
    }
    // An item being edited, read from the database through the model.
    std::unique_ptr<TItemOrm> Editing(TItemsModel& model, const QString& code) {
        auto item = model.GetCurrent(code);
        item->Edit();
        return item;
    }

    ItemsDatabase FDB;
    QStringList FMessages;
};

TEST_F(ItemsModelTest, ListsEveryItemWithItsJoinsPriceFallbackAndConfigurationFlag) {
    FDB.AddItem(QStringLiteral("A1"), {{QStringLiteral("CD_FAMILY"), QStringLiteral("F01")},
                                       {QStringLiteral("CD_COLOR"), QStringLiteral("WHT")},
                                       {QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("STD")},
                                       {QStringLiteral("SCRIPT_DRAWING"), QStringLiteral("cube();")},
                                       {QStringLiteral("IMG_DRAW_2"), QByteArray("PNG")}});
    FDB.AddItem(QStringLiteral("A2"));
    FDB.AddPrice(QStringLiteral("DEF"), QStringLiteral("A1"), QStringLiteral("10.5"));
    FDB.AddPrice(QStringLiteral("CUS"), QStringLiteral("A2"), QStringLiteral("7.25"));
    FDB.AddPrice(QStringLiteral("DEF"), QStringLiteral("A2"), QStringLiteral("9"));
    FDB.AddConfigurationRow(QStringLiteral("A2"), 1);

    auto model = Model(false);
    model->SetRefCustomer(QStringLiteral("CUS"));
    model->DoInitialize();
    ASSERT_TRUE(model->Locate(QStringLiteral("A1")));
    auto a1 = model->GetCurrent();
    EXPECT_EQ(a1->Field(QStringLiteral("DS_FAMILY")).AsString(), QStringLiteral("Family F01"));
    EXPECT_EQ(a1->Field(QStringLiteral("DS_COLOR")).AsString(), QStringLiteral("White"));
    EXPECT_EQ(a1->Field(QStringLiteral("DS_ITEM_TYPE")).AsString(), QStringLiteral("Type STD"));
    EXPECT_EQ(a1->Field(QStringLiteral("PRC_TAX")).AsFixed(), TFixed::Parse(u"21"));
    // No price in the customer's schema: the default schema's.
    EXPECT_EQ(a1->Field(QStringLiteral("PRICE")).AsFixed(), TFixed::Parse(u"10.5"));
    EXPECT_EQ(a1->Field(QStringLiteral("COST")).AsFixed(), TFixed::Parse(u"10.5"));
    EXPECT_EQ(a1->Field(QStringLiteral("HAS_CONFIGURATION")).AsString(), QStringLiteral("N"));
    // Long texts and pictures are read for the item, not kept in the list.
    EXPECT_EQ(a1->Field(QStringLiteral("SCRIPT_DRAWING")).AsString(), QStringLiteral("cube();"));
    EXPECT_EQ(a1->Field(QStringLiteral("IMG_DRAW_2")).AsBytes(), QByteArray("PNG"));
    EXPECT_TRUE(a1->Field(QStringLiteral("IMG_DRAW_1")).IsNull());
    EXPECT_EQ(model->List().ColumnIndex(QStringLiteral("IMG_DRAW_2")), -1);
    ASSERT_TRUE(model->Locate(QStringLiteral("A2")));
    auto a2 = model->GetCurrent();
    EXPECT_EQ(a2->Field(QStringLiteral("PRICE")).AsFixed(), TFixed::Parse(u"7.25"));
    EXPECT_EQ(a2->Field(QStringLiteral("COST")).AsFixed(), TFixed::Parse(u"9"));
    EXPECT_EQ(a2->Field(QStringLiteral("HAS_CONFIGURATION")).AsString(), QStringLiteral("Y"));
    EXPECT_FALSE(model->Locate(QStringLiteral("a2")));
    EXPECT_TRUE(model->Locate(QStringLiteral("CD_ITEM"), QStringLiteral("a2"), true));
}

TEST_F(ItemsModelTest, WithoutAnyDefaultSchemaTheListHasNoPrice) {
    FDB.Exec(QStringLiteral("UPDATE PRICE_SCHEMA SET IS_DEFAULT = 'N'"));
    FDB.AddItem(QStringLiteral("A1"));
    FDB.AddPrice(QStringLiteral("DEF"), QStringLiteral("A1"), QStringLiteral("10.5"));
    auto model = Model();
    EXPECT_TRUE(model->GetCurrent()->Field(QStringLiteral("PRICE")).IsNull());
}

TEST_F(ItemsModelTest, FilterByFamilyAndColourListsExactlyThoseItemsInCodeOrder) {
    const std::tuple<const char*, const char*, const char*> items[] = {{"Z9", "F01", "WHT"},
                                                                       {"B2", "F01", "WHT"},
                                                                       {"A1", "F01", "BLK"},
                                                                       {"C3", "F02", "WHT"},
                                                                       {"M5", "F01", "WHT"}};
    for (const auto& [code, family, color] : items)
        FDB.AddItem(QLatin1String(code),
                    {{QStringLiteral("CD_FAMILY"), QLatin1String(family)},
                     {QStringLiteral("CD_COLOR"), QLatin1String(color)},
                     {QStringLiteral("DS_ITEM"), QStringLiteral("Oak table ") + QLatin1String(code)}});
    auto model = Model();
    auto filter = std::make_unique<TFilterItemsOrm>(TDisplayFormats());
    filter->Edit();
    filter->Field(QStringLiteral("CD_FAMILY")).SetAsString(QStringLiteral("F01"));
    filter->Field(QStringLiteral("CD_COLOR")).SetAsString(QStringLiteral("WHT"));
    filter->Post();
    model->SetFilter(std::move(filter));
    EXPECT_EQ(model->GetFilterText(), QStringLiteral("AND ( ITM.CD_FAMILY = :prmCD_FAMILY )\n"
                                                     "AND ( ITM.CD_COLOR = :prmCD_COLOR )"));
    EXPECT_TRUE(model->ExecuteSearch(QString()));
    EXPECT_EQ(Codes(*model), (QStringList{"B2", "M5", "Z9"}));
    // Typed words restrict further; every row still matches the filter.
    model->ExecuteSearch(QStringLiteral("oak m5"));
    EXPECT_EQ(Codes(*model), QStringList{"M5"});
    // Every code filters on the column the search definition names, the type's codes on the type.
    auto every = std::make_unique<TFilterItemsOrm>(TDisplayFormats());
    every->Edit();
    for (const QString& column : TFilterItemsOrm::FilteredColumns())
        every->Field(column).SetAsString(QStringLiteral("X"));
    every->Post();
    model->SetFilter(std::move(every));
    EXPECT_EQ(
        model->GetFilterText().split(u'\n'),
        (QStringList{"AND ( ITM.CD_FAMILY = :prmCD_FAMILY )", "AND ( ITM.CD_ITEM_TYPE = :prmCD_ITEM_TYPE )",
                     "AND ( ITM.CD_CATALOGUE = :prmCD_CATALOGUE )",
                     "AND ( ITP.CD_PACKAGE_TYPE = :prmCD_PACKAGE_TYPE )", "AND ( ITM.CD_TAX = :prmCD_TAX )",
                     "AND ( ITM.CD_COLOR = :prmCD_COLOR )", "AND ( ITP.CD_WARNING = :prmCD_WARNING )"}));
    EXPECT_TRUE(model->ExecuteSearch(QString()));
    EXPECT_TRUE(model->TableIsEmpty());
    // A filter with every code null filters nothing.
    model->SetFilter(std::make_unique<TFilterItemsOrm>(TDisplayFormats()));
    EXPECT_EQ(model->GetFilterText(), QString());
    model->ExecuteSearch(QStringLiteral("table"));
    EXPECT_EQ(Codes(*model), (QStringList{"A1", "B2", "C3", "M5", "Z9"}));
}

TEST_F(ItemsModelTest, DisplayTextsAreWorkedOutFromTheRow) {
    FDB.Add(QStringLiteral("FAMILIES"), {{QStringLiteral("CD_FAMILY"), QStringLiteral("FAMILY_OF_16_CHR")},
                                         {QStringLiteral("DS_FAMILY"), QStringLiteral("Long")}});
    FDB.Add(QStringLiteral("CATALOGUES"), {{QStringLiteral("CD_CATALOGUE"), QStringLiteral("CATALOGUE1")},
                                           {QStringLiteral("DS_CATALOGUE"), QStringLiteral("Catalogue")}});
    FDB.AddItem(QStringLiteral("A1"), {{QStringLiteral("CD_FAMILY"), QStringLiteral("F01")},
                                       {QStringLiteral("CD_CATALOGUE"), QStringLiteral("CATALOGUE1")},
                                       {QStringLiteral("DIM_Z"), QStringLiteral("12.5")}});
    FDB.AddItem(QStringLiteral("A2"), {{QStringLiteral("CD_FAMILY"), QStringLiteral("FAMILY_OF_16_CHR")},
                                       {QStringLiteral("CD_COLOR"), QStringLiteral("WHT")}});
    auto model = Model();
    const TItemsListModel& list = model->List();
    model->Locate(QStringLiteral("A1"));
    const int a1 = model->CurrentRow();
    EXPECT_EQ(list.ShowText(a1, QStringLiteral("SHOW_FAMILY")),
              QString(13, u' ') + QStringLiteral("F01 -> Family F01"));
    EXPECT_EQ(list.ShowText(a1, QStringLiteral("SHOW_CATALOGUE")), QStringLiteral("CAT"));
    EXPECT_EQ(list.ShowText(a1, QStringLiteral("SHOW_DIMENSIONS")), QStringLiteral("      x       x  12.5"));
    EXPECT_EQ(list.ShowText(a1, QStringLiteral("SHOW_TAX")), QStringLiteral("        General -> 21 %"));
    EXPECT_TRUE(list.ShowText(a1, QStringLiteral("SHOW_COLOR")).isNull());
    model->Locate(QStringLiteral("A2"));
    const int a2 = model->CurrentRow();
    EXPECT_EQ(list.ShowText(a2, QStringLiteral("SHOW_FAMILY")), QStringLiteral("FAMILY_OF_16_CHR -> Long"));
    EXPECT_EQ(list.ShowText(a2, QStringLiteral("SHOW_COLOR")), QStringLiteral("WHT -> White"));
    EXPECT_TRUE(list.ShowText(a2, QStringLiteral("SHOW_DIMENSIONS")).isNull());
    const int column = list.ColumnIndex(QStringLiteral("SHOW_COLOR"));
    EXPECT_EQ(list.data(list.index(a2, column)).toString(), QStringLiteral("WHT -> White"));
    EXPECT_EQ(model->GetCurrent()->Field(QStringLiteral("SHOW_COLOR")).AsString(),
              QStringLiteral("WHT -> White"));
}

// Every measure shows whole in the enterprise's dimension format, with the separators of
// the user's locale: none is cut to the column's width.
TEST_F(ItemsModelTest, TheDimensionsShowWholeInOneNumberForm) {
    FDB.AddItem(QStringLiteral("BOARD"), {{QStringLiteral("DIM_X"), QStringLiteral("2440")},
                                          {QStringLiteral("DIM_Y"), QStringLiteral("1220.5")},
                                          {QStringLiteral("DIM_Z"), QStringLiteral("3")}});
    FDB.AddItem(QStringLiteral("SHELF"), {{QStringLiteral("DIM_X"), QStringLiteral("800")},
                                          {QStringLiteral("DIM_Y"), QStringLiteral("450")}});
    TDisplayFormats formats;
    formats.DimensionsFormat = QStringLiteral("#,##0.00");
    const struct {
        const char* Locale;
        const char* Board;
        const char* Shelf;
    } cases[] = {{"en_GB", "2,440.00 x 1,220.50 x  3.00", "800.00 x 450.00 x      "},
                 {"es_ES", "2.440,00 x 1.220,50 x  3,00", "800,00 x 450,00 x      "}};
    const QLocale before = DisplayLocale();
    for (const auto& c : cases) {
        SetDisplayLocale(QLocale(QLatin1String(c.Locale)));
        TItemsModel model(FDB.DB(), formats, true);
        const TItemsListModel& list = model.List();
        ASSERT_TRUE(model.Locate(QStringLiteral("BOARD")));
        EXPECT_EQ(list.ShowText(model.CurrentRow(), QStringLiteral("SHOW_DIMENSIONS")),
                  QLatin1String(c.Board))
            << c.Locale;
        EXPECT_EQ(model.GetCurrent()->Field(QStringLiteral("SHOW_DIMENSIONS")).AsString(),
                  QLatin1String(c.Board))
            << c.Locale;
        ASSERT_TRUE(model.Locate(QStringLiteral("SHELF")));
        EXPECT_EQ(list.ShowText(model.CurrentRow(), QStringLiteral("SHOW_DIMENSIONS")),
                  QLatin1String(c.Shelf))
            << c.Locale;
    }
    SetDisplayLocale(before);
}

// The grid shows the price in the enterprise's price format, right-aligned; the stored
// number stays what the list reads.
TEST_F(ItemsModelTest, TheListShowsThePriceInThePriceFormat) {
    FDB.AddItem(QStringLiteral("A1"));
    FDB.AddPrice(QStringLiteral("DEF"), QStringLiteral("A1"), QStringLiteral("1234.5"));
    TDisplayFormats formats;
    formats.PriceFormat = QStringLiteral("###,##0.00");
    TItemsModel model(FDB.DB(), formats, true);
    const TItemsListModel& list = model.List();
    ASSERT_TRUE(model.Locate(QStringLiteral("A1")));
    const QModelIndex price = list.index(model.CurrentRow(), list.ColumnIndex(QStringLiteral("PRICE")));
    EXPECT_EQ(list.data(price).toString(), QStringLiteral("1,234.50"));
    EXPECT_EQ(list.data(price, Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(TFixed::Parse(list.Value(model.CurrentRow(), QStringLiteral("PRICE")).toString()).ToString(),
              QStringLiteral("1234.5000"));
}

TEST_F(ItemsModelTest, ItemWithoutTaxShowsNoTaxText) {
    // The column may not be null in the database: the list is read from a row that has none.
    FDB.AddItem(QStringLiteral("A1"));
    auto model = Model();
    TQuery& items = *model->DataModule().QItems;
    items.Close();
    items.SetSQL({QStringLiteral("SELECT CAST(NULL AS VARCHAR(1)) AS CD_TAX, 'General' AS DS_TAX,"),
                  QStringLiteral("CAST(21 AS NUMERIC(15,3)) AS PRC_TAX FROM RDB$DATABASE")});
    items.Open();
    model->List().Load(items);
    EXPECT_TRUE(model->List().ShowText(0, QStringLiteral("SHOW_TAX")).isNull());
}

TEST_F(ItemsModelTest, CurrentItemCarriesOneTypedFieldPerProperty) {
    FDB.AddProperty(QStringLiteral("WIDTH"), QStringLiteral("N"));
    FDB.AddProperty(QStringLiteral("HANDLE"), QStringLiteral("V"), 20);
    FDB.AddProperty(QStringLiteral("GLASS"), QStringLiteral("B"));
    FDB.AddProperty(QStringLiteral("ODD"), QStringLiteral("X"));
    FDB.AddProperty(QStringLiteral("DIM_X"), QStringLiteral("N"));
    FDB.AddItem(QStringLiteral("TABLE01"),
                {{QStringLiteral("QTY_QUANTITY"), 5}, {QStringLiteral("DIM_X"), 2}});
    FDB.AddPropertyValue(QStringLiteral("TABLE01"), QStringLiteral("WIDTH"), QStringLiteral("80.25"));
    FDB.AddPropertyValue(QStringLiteral("TABLE01"), QStringLiteral("HANDLE"), QStringLiteral("Brass knob"));
    FDB.AddPropertyValue(QStringLiteral("TABLE01"), QStringLiteral("GLASS"), QStringLiteral("Y"));
    FDB.AddPropertyValue(QStringLiteral("TABLE01"), QStringLiteral("ODD"), QStringLiteral("?"));
    FDB.AddPropertyValue(QStringLiteral("TABLE01"), QStringLiteral("DIM_X"), QStringLiteral("7"));

    auto model = Model();
    auto item = model->GetCurrent(QStringLiteral("table01"));
    EXPECT_EQ(item->Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("TABLE01"));
    ASSERT_EQ(item->DataSet().FieldCount(), 71);
    const TOrmField& glass = item->DataSet().Field(68);
    const TOrmField& handle = item->DataSet().Field(69);
    const TOrmField& width = item->DataSet().Field(70);
    EXPECT_EQ(glass.FieldName(), QStringLiteral("GLASS"));
    EXPECT_EQ(glass.Size(), 1);
    EXPECT_EQ(glass.AsString(), QStringLiteral("Y"));
    EXPECT_EQ(handle.Kind(), ftWideString);
    EXPECT_EQ(handle.Size(), 20);
    EXPECT_EQ(handle.AsString(), QStringLiteral("Brass knob"));
    EXPECT_EQ(width.Kind(), ftCurrency);
    EXPECT_EQ(width.AsFixed(), TFixed::Parse(u"80.25"));
    EXPECT_EQ(item->FindField(QStringLiteral("ODD")), nullptr);
    // A property named like a column fills that column.
    EXPECT_EQ(item->Field(QStringLiteral("DIM_X")).AsFixed(), TFixed::Parse(u"7"));
    EXPECT_EQ(item->Field(QStringLiteral("QTY_QUANTITY")).AsFixed(), TFixed::Parse(u"1"));
    EXPECT_EQ(item->State(), dsBrowse);
    EXPECT_EQ(Codes(*model), QStringList{"TABLE01"});

    // Refilling a record without property fields refills the columns only.
    TItemOrm plain{TDisplayFormats()};
    model->GetCurrent(plain);
    EXPECT_EQ(plain.Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("TABLE01"));
    EXPECT_EQ(plain.FindField(QStringLiteral("WIDTH")), nullptr);
    EXPECT_EQ(plain.Field(QStringLiteral("QTY_QUANTITY")).AsFixed(), TFixed::Parse(u"1"));
    EXPECT_EQ(plain.Field(QStringLiteral("DIM_X")).AsFixed(), TFixed::Parse(u"7"));

    // Property fields are formula variables.
    item->Edit();
    item->Field(QStringLiteral("FORMULA_CALC_PRICE")).SetAsString(QStringLiteral("width * 2"));
    item->Post();
    item->Evaluate();
    EXPECT_EQ(item->Field(QStringLiteral("CALC_PRICE")).AsFixed(), TFixed::Parse(u"160.5"));
}

TEST_F(ItemsModelTest, CurrentItemByCodeFindsTheStoredCodeBeforeTheUpperCasedOne) {
    FDB.AddItem(QStringLiteral("mesa-b"), {{QStringLiteral("SCRIPT_STL"), QStringLiteral("solid b")}});
    FDB.AddItem(QStringLiteral("MESA-B"));
    FDB.AddItem(QStringLiteral("MESA-C"));
    auto model = Model();
    auto mesaB = model->GetCurrent(QStringLiteral("mesa-b"));
    EXPECT_EQ(mesaB->Field(QStringLiteral("CD_ITEM")).AsString(), QStringLiteral("mesa-b"));
    EXPECT_EQ(mesaB->Field(QStringLiteral("SCRIPT_STL")).AsString(), QStringLiteral("solid b"));
    EXPECT_EQ(Codes(*model), QStringList{"mesa-b"});
    EXPECT_EQ(model->GetCurrent(QStringLiteral("mesa-c"))->Field(QStringLiteral("CD_ITEM")).AsString(),
              QStringLiteral("MESA-C"));
    auto missing = model->GetCurrent(QStringLiteral("NOPE"));
    EXPECT_TRUE(missing->Field(QStringLiteral("CD_ITEM")).IsNull());
    EXPECT_EQ(missing->Field(QStringLiteral("QTY_QUANTITY")).AsFixed(), TFixed::Parse(u"1"));
    EXPECT_TRUE(model->GetCurrent(QString(30, u'X'))->Field(QStringLiteral("CD_ITEM")).IsNull());
}

TEST_F(ItemsModelTest, PropertyValuesAreReadAndWrittenOneByOne) {
    FDB.AddProperty(QStringLiteral("WIDTH"), QStringLiteral("N"));
    FDB.AddProperty(QStringLiteral("HANDLE"), QStringLiteral("V"), 20);
    FDB.AddItem(QStringLiteral("T1"));
    auto model = Model();
    EXPECT_FALSE(model->PreviouslyExistsItemProperty(QStringLiteral("T1"), QStringLiteral("WIDTH")));
    TItemPropertyOrm property{TDisplayFormats()};
    property.Edit();
    property.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("T1"));
    property.Field(QStringLiteral("CD_PROPERTY_TYPE")).SetAsString(QStringLiteral("HANDLE"));
    property.Post();
    model->InsertProperty(property);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM ITEM_PROPERTIES WHERE PROPERTY_VALUE IS NULL")),
              1);
    // A value is written only over the row as it was read.
    property.Edit();
    property.Field(QStringLiteral("PROPERTY_VALUE")).SetAsString(QStringLiteral("Knob"));
    property.Post();
    EXPECT_THROW(model->UpdateProperty(property), EcvRecordNotRead);
    TItemsModel::TPropertyList list;
    model->LoadItemProperties(QStringLiteral("T1"), list);
    ASSERT_EQ(list.size(), 1u);
    TItemPropertyOrm& read = *list[0];
    read.Edit();
    read.Field(QStringLiteral("PROPERTY_VALUE")).SetAsString(QStringLiteral("Knob"));
    read.Post();
    model->UpdateProperty(read);
    EXPECT_TRUE(model->PreviouslyExistsItemProperty(QStringLiteral("T1"), QStringLiteral("HANDLE")));

    model->LoadItemProperties(QStringLiteral("T1"), list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->Field(QStringLiteral("PROPERTY_VALUE")).AsString(), QStringLiteral("Knob"));
    EXPECT_EQ(list[0]->Field(QStringLiteral("DATA_TYPE")).AsString(), QStringLiteral("V"));
    EXPECT_EQ(list[0]->Field(QStringLiteral("MAX_LENGTH")).AsInteger(), 20);
    EXPECT_EQ(list[0]->LineState, rsUnchanged);

    // Another user's value stays; the one read is written after it is read again.
    FDB.Exec(QStringLiteral("UPDATE ITEM_PROPERTIES SET PROPERTY_VALUE = 'Bar' WHERE CD_ITEM = 'T1'"));
    TItemPropertyOrm& stale = *list[0];
    stale.Edit();
    stale.Field(QStringLiteral("PROPERTY_VALUE")).Clear();
    stale.Post();
    EXPECT_THROW(model->UpdateProperty(stale), EcvRecordChangedByAnotherUser);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM ITEM_PROPERTIES WHERE PROPERTY_VALUE = 'Bar'")),
              1);
    model->LoadItemProperties(QStringLiteral("T1"), list);
    list[0]->Edit();
    list[0]->Field(QStringLiteral("PROPERTY_VALUE")).Clear();
    list[0]->Post();
    model->UpdateProperty(*list[0]);
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM ITEM_PROPERTIES WHERE PROPERTY_VALUE IS NULL")),
              1);
    model->DeleteProperty(property);
    EXPECT_EQ(Rows(QStringLiteral("ITEM_PROPERTIES"), QStringLiteral("T1")), 0);

    TCustomItemOrm notEditing{TDisplayFormats()};
    EXPECT_THROW(model->LoadPropertyValues(notEditing), EcvAItemAttributeShouldBeInAEditState);
}

// The shown item's property records come with its fields, as the list of them gives them.
TEST_F(ItemsModelTest, TheCurrentItemBringsItsPropertyRecords) {
    FDB.AddProperty(QStringLiteral("HANDLE"), QStringLiteral("V"), 20);
    FDB.AddProperty(QStringLiteral("WIDTH"), QStringLiteral("N"));
    FDB.AddItem(QStringLiteral("T1"));
    FDB.AddItem(QStringLiteral("T2"));
    FDB.AddPropertyValue(QStringLiteral("T1"), QStringLiteral("WIDTH"), QStringLiteral("20"));
    FDB.AddPropertyValue(QStringLiteral("T1"), QStringLiteral("HANDLE"), QStringLiteral("Knob"));
    auto model = Model();
    ASSERT_TRUE(model->Locate(QStringLiteral("T1")));
    TItemsModel::TPropertyList read;
    auto item = model->GetCurrent(read);
    EXPECT_EQ(item->Field(QStringLiteral("HANDLE")).AsString(), QStringLiteral("Knob"));
    TItemsModel::TPropertyList listed;
    model->LoadItemProperties(QStringLiteral("T1"), listed);
    ASSERT_EQ(read.size(), listed.size());
    ASSERT_EQ(read.size(), 2u);
    for (size_t i = 0; i < read.size(); ++i)
        for (const char* column : {"CD_ITEM", "CD_PROPERTY_TYPE", "DS_PROPERTY_TYPE", "DATA_TYPE",
                                   "MAX_LENGTH", "PROPERTY_VALUE", "DECIMAL_POSITIONS", "VALUE_RANGE"}) {
            const QString name = QLatin1String(column);
            EXPECT_EQ(read[i]->Field(name).AsString(), listed[i]->Field(name).AsString()) << column;
            EXPECT_EQ(read[i]->Field(name).IsNull(), listed[i]->Field(name).IsNull()) << column;
        }
    EXPECT_EQ(read[0]->LineState, rsUnchanged);
    // An item without properties empties the list given.
    ASSERT_TRUE(model->Locate(QStringLiteral("T2")));
    model->GetCurrent(read);
    EXPECT_TRUE(read.empty());
}

TEST_F(ItemsModelTest, PricesPerSchemaKeepTheirSevenDecimals) {
    FDB.AddItem(QStringLiteral("T1"));
    FDB.AddPrice(QStringLiteral("DEF"), QStringLiteral("T1"), QStringLiteral("10"));
    FDB.AddPrice(QStringLiteral("CUS"), QStringLiteral("T1"), QStringLiteral("12"));
    auto model = Model();
    TItemsModel::TPriceList prices;
    model->LoadPriceItem(QStringLiteral("T1"), prices);
    ASSERT_EQ(prices.size(), 3u);
    EXPECT_EQ(prices[0]->FCD_SCHEMA->AsString(), QStringLiteral("CUS"));
    EXPECT_EQ(prices[1]->FPRICE->AsFixed(), TFixed::Parse(u"10"));
    EXPECT_EQ(prices[2]->FCD_SCHEMA->AsString(), QStringLiteral("PRV"));
    EXPECT_TRUE(prices[2]->FPRICE->IsNull());
    EXPECT_EQ(prices[2]->LineState, rsUnchanged);

    prices[2]->Edit();
    prices[2]->FPRICE->SetAsString(QStringLiteral("12.3456789"));
    prices[2]->Post();
    model->InsertPrice(*prices[2]);
    prices[0]->Edit();
    prices[0]->FPRICE->SetAsString(QStringLiteral("0.0000001"));
    prices[0]->Post();
    model->UpdatePrice(*prices[0]);
    model->DeletePrice(*prices[1]);
    model->LoadPriceItem(QStringLiteral("T1"), prices);
    ASSERT_EQ(prices.size(), 3u);
    EXPECT_EQ(prices[0]->FPRICE->SQLValue().toString(), QStringLiteral("0.0000001"));
    EXPECT_TRUE(prices[1]->FPRICE->IsNull());
    EXPECT_EQ(prices[2]->FPRICE->SQLValue().toString(), QStringLiteral("12.3456789"));
    EXPECT_EQ(FDB.Value(QStringLiteral(
                  "SELECT CAST(PRICE AS VARCHAR(30)) FROM PRICE_LIST WHERE CD_SCHEMA = 'PRV'")),
              QStringLiteral("12.3456789"));
    // A price another user changed since it was read stays his.
    FDB.Exec(QStringLiteral("UPDATE PRICE_LIST SET PRICE = 99 WHERE CD_SCHEMA = 'CUS'"));
    prices[0]->Edit();
    prices[0]->FPRICE->SetAsString(QStringLiteral("1"));
    prices[0]->Post();
    EXPECT_THROW(model->UpdatePrice(*prices[0]), EcvRecordChangedByAnotherUser);
    EXPECT_EQ(FDB.Value(QStringLiteral(
                  "SELECT CAST(PRICE AS VARCHAR(30)) FROM PRICE_LIST WHERE CD_SCHEMA = 'CUS'")),
              QStringLiteral("99.0000000"));
}

TEST_F(ItemsModelTest, InsertUpdateAndRenameWriteOnlyTheItemRow) {
    auto model = Model();
    TItemOrm item{TDisplayFormats()};
    item.Edit();
    model->SetDefaultValues(item);
    item.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("NEW1"));
    item.Field(QStringLiteral("DS_ITEM")).SetAsString(QStringLiteral("New item"));
    item.Field(QStringLiteral("PRICE")).SetAsInteger(50);           // joined: never written
    item.Field(QStringLiteral("CD_FAMILY")).SetAsString(QString()); // emptied: stored as null
    item.Post();
    EXPECT_EQ(item.Field(QStringLiteral("CD_TAX")).AsString(), QStringLiteral("G"));
    EXPECT_EQ(item.Field(QStringLiteral("ACTIVE")).AsString(), QStringLiteral("Y"));
    model->Insert(item);
    EXPECT_TRUE(model->ItemExists(QStringLiteral("NEW1")));
    EXPECT_EQ(FDB.Value(QStringLiteral("SELECT CAST(QTY_MINIM AS VARCHAR(20)) FROM ITEMS")),
              QStringLiteral("0.000"));
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE CD_FAMILY IS NULL")), 1);

    // The same code again: refused, the engine's text kept as the reason, nothing written.
    try {
        model->Insert(item);
        FAIL() << "inserted twice";
    } catch (const EcvModelInsertImpossible& error) {
        EXPECT_EQ(error.Message(),
                  QStringLiteral("Insert imposible!  There is a problem with this operation"));
        EXPECT_FALSE(error.Reason().isEmpty());
    }
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM ITEMS")), 1);

    // Renamed over the row as read; the record inserted was never read.
    const auto unread = item.Clone();
    auto old = model->GetCurrent(QStringLiteral("NEW1"));
    item.Edit();
    item.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("NEW2"));
    item.Field(QStringLiteral("DS_ITEM")).SetAsString(QStringLiteral("Renamed"));
    item.Post();
    EXPECT_THROW(model->Update(item, *unread), EcvRecordNotRead);
    model->Update(item, *old);
    EXPECT_EQ(FDB.Column(QStringLiteral("SELECT CD_ITEM || ':' || DS_ITEM FROM ITEMS")),
              QStringList{"NEW2:Renamed"});
    EXPECT_THROW(model->Update(item, *old), EcvModelRecordNotFound);
}

TEST_F(ItemsModelTest, AnUpdateWritesOnlyWhatTheEditChanged) {
    FDB.AddItem(QStringLiteral("WARDROBE"),
                {{QStringLiteral("FORMULA_CALC_PRICE"), QStringLiteral("PRICE")}});
    auto model = Model();
    auto shown = model->GetCurrent(QStringLiteral("WARDROBE"));
    // Another screen stores a price formula after this one read the item.
    FDB.Exec(QStringLiteral("UPDATE ITEMS SET FORMULA_CALC_PRICE = 'SUM_PRICES' WHERE CD_ITEM = 'WARDROBE'"));
    auto edited = shown->Clone();
    edited->Edit();
    edited->Field(QStringLiteral("DIM_X")).SetAsInteger(1500);
    edited->Post();
    model->Update(*edited, *shown);
    EXPECT_EQ(
        FDB.Value(QStringLiteral("SELECT FORMULA_CALC_PRICE || ' ' || CAST(DIM_X AS INTEGER) FROM ITEMS")),
        QStringLiteral("SUM_PRICES 1500"));
    // Nothing changed, nothing written.
    FDB.Exec(QStringLiteral("UPDATE ITEMS SET DS_ITEM = 'Changed meanwhile'"));
    model->Update(*edited, *edited);
    EXPECT_EQ(FDB.Value(QStringLiteral("SELECT DS_ITEM FROM ITEMS")), QStringLiteral("Changed meanwhile"));
}

// Another user changed the very column this edit writes: the edit is refused and his
// value stays.
TEST_F(ItemsModelTest, AnEditOfAColumnAnotherUserChangedMeanwhileIsRefused) {
    FDB.AddItem(QStringLiteral("WARDROBE"));
    auto model = Model();
    auto shown = model->GetCurrent(QStringLiteral("WARDROBE"));
    FDB.Exec(QStringLiteral("UPDATE ITEMS SET DIM_X = 900 WHERE CD_ITEM = 'WARDROBE'"));
    auto edited = shown->Clone();
    edited->Edit();
    edited->Field(QStringLiteral("DIM_X")).SetAsInteger(1500);
    edited->Post();
    EXPECT_THROW(model->Update(*edited, *shown), EcvRecordChangedByAnotherUser);
    EXPECT_EQ(FDB.Value(QStringLiteral("SELECT CAST(DIM_X AS INTEGER) FROM ITEMS")), QStringLiteral("900"));
}

TEST_F(ItemsModelTest, RenamingAnItemWithDependantRowsIsRefused) {
    FDB.AddItem(QStringLiteral("T1"));
    FDB.AddPrice(QStringLiteral("DEF"), QStringLiteral("T1"), 5);
    auto model = Model();
    auto old = model->GetCurrent(QStringLiteral("T1"));
    auto renamed = old->Clone();
    renamed->Edit();
    renamed->Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("T2"));
    renamed->Field(QStringLiteral("DS_ITEM")).SetAsString(QStringLiteral("Changed"));
    renamed->Post();
    EXPECT_THROW(model->Update(*renamed, *old), EcvModelUpdateImpossible);
    EXPECT_EQ(FDB.Column(QStringLiteral("SELECT CD_ITEM || ':' || DS_ITEM FROM ITEMS")),
              QStringList{"T1:Item T1"});
    // Keeping the code, the row is written.
    renamed->Edit();
    renamed->Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("T1"));
    renamed->Post();
    model->Update(*renamed, *old);
    EXPECT_EQ(FDB.Column(QStringLiteral("SELECT DS_ITEM FROM ITEMS")), QStringList{"Changed"});
}

TEST_F(ItemsModelTest, DeleteTakesTheDependantsAlongOrNothingAtAll) {
    FDB.AddProperty(QStringLiteral("WIDTH"), QStringLiteral("N"));
    for (const char* code : {"T1", "T2", "OTHER"}) {
        FDB.AddItem(QLatin1String(code));
        FDB.AddPrice(QStringLiteral("DEF"), QLatin1String(code), 5);
        FDB.AddPropertyValue(QLatin1String(code), QStringLiteral("WIDTH"), 1);
        FDB.Add(QStringLiteral("FILES_ITEM"), {{QStringLiteral("CD_ITEM"), QLatin1String(code)},
                                               {QStringLiteral("ID_FILE_ITEM"), QVariant()},
                                               {QStringLiteral("DS_FILE_ITEM"), QStringLiteral("plan.pdf")}});
        FDB.Add(QStringLiteral("IMAGES_ITEM"),
                {{QStringLiteral("CD_ITEM"), QLatin1String(code)},
                 {QStringLiteral("ID_IMAGE_ITEM"), QVariant()},
                 {QStringLiteral("DS_IMAGE_ITEM"), QStringLiteral("photo.png")}});
        FDB.AddConfigurationRow(QLatin1String(code), 1);
    }
    FDB.Exec(
        QStringLiteral("UPDATE CONFIGURATIONS SET FORMULA_CD_COMPONENT = 'T1' WHERE CD_PARENT = 'OTHER'"));
    auto model = Model();
    // Its own configuration makes an item referenced.
    model->DBIntegrity()->ClearOriginalValues();
    model->DBIntegrity()->AddOriginalValue(QStringLiteral("T1"));
    EXPECT_TRUE(model->DBIntegrity()->IsReferenced());
    EXPECT_EQ(model->DBIntegrity()->LastTableName(), QStringLiteral("CONFIGURATIONS"));
    auto t1 = model->GetCurrent(QStringLiteral("T1"));
    model->Delete(*t1);
    for (const char* table : {"ITEMS", "FILES_ITEM", "IMAGES_ITEM", "PRICE_LIST", "ITEM_PROPERTIES"})
        EXPECT_EQ(Rows(QLatin1String(table), QStringLiteral("T1")), 0) << table;
    EXPECT_EQ(Rows(QStringLiteral("CONFIGURATIONS"), QStringLiteral("T1"), QStringLiteral("CD_PARENT")), 0);
    // Where the item is a component of another item, nothing changes.
    EXPECT_EQ(
        Rows(QStringLiteral("CONFIGURATIONS"), QStringLiteral("T1"), QStringLiteral("FORMULA_CD_COMPONENT")),
        1);
    EXPECT_THROW(model->Delete(*t1), EcvModelRecordNotFound);

    // A serial number holds T2: the item stays with every dependant.
    FDB.Add(QStringLiteral("SERIAL_NUMBERS"), {{QStringLiteral("CD_ITEM"), QStringLiteral("T2")}});
    auto t2 = model->GetCurrent(QStringLiteral("T2"));
    EXPECT_THROW(model->Delete(*t2), EcvModelDeleteImpossible);
    ASSERT_EQ(FMessages.size(), 1);
    for (const char* table : {"ITEMS", "FILES_ITEM", "IMAGES_ITEM", "PRICE_LIST", "ITEM_PROPERTIES"})
        EXPECT_EQ(Rows(QLatin1String(table), QStringLiteral("T2")), 1) << table;
    EXPECT_EQ(Rows(QStringLiteral("CONFIGURATIONS"), QStringLiteral("T2"), QStringLiteral("CD_PARENT")), 1);
}

struct TRuleCase {
    const char* Name;
    QVariantMap Values;
    bool Valid;
    QString Message;
    QString Code;
    QString Description;
};

TEST_F(ItemsModelTest, BusinessRulesRefuseOrCorrectTheItem) {
    const QString colorRequired = QStringLiteral("Color Required in Item Type. Assign a Color, please");
    const QString added = QStringLiteral("Color code has been added to the Item code. Revise it!");
    const QString changed =
        QStringLiteral("Color code in Item code, has been changed by current color code. Revise it!");
    const TRuleCase cases[] = {
        {"slash",
         {{"CD_ITEM", "MESA/1"}},
         false,
         QStringLiteral("Code contains invalid character: /"),
         "MESA/1",
         "Table"},
        {"blanks and dots", {{"CD_ITEM", "MESA 1.A-B_C"}}, true, QString(), "MESA 1.A-B_C", "Table"},
        {"accent",
         {{"CD_ITEM", "MESÁ"}},
         false,
         QStringLiteral("Code contains invalid character: Á"),
         "MESÁ",
         "Table"},
        {"colour required",
         {{"CD_ITEM", "MESA/1"}, {"CD_ITEM_TYPE", "REQ"}},
         false,
         colorRequired,
         "MESA/1",
         "Table"},
        {"colour in code without colour",
         {{"CD_ITEM", "TABLE01"}, {"CD_ITEM_TYPE", "CIC"}},
         false,
         colorRequired,
         "TABLE01",
         "Table"},
        {"colour added",
         {{"CD_ITEM", "TABLE01"}, {"CD_ITEM_TYPE", "CIC"}, {"CD_COLOR", "WHT"}},
         false,
         added,
         "TABLE01WHT",
         "Table White"},
        {"colour already there",
         {{"CD_ITEM", "TABLE01WHT"}, {"CD_ITEM_TYPE", "CIC"}, {"CD_COLOR", "WHT"}},
         true,
         QString(),
         "TABLE01WHT",
         "Table"},
        {"colour changed",
         {{"CD_ITEM", "TABLE01BLK"},
          {"CD_ITEM_TYPE", "CIC"},
          {"CD_COLOR", "WHT"},
          {"DS_ITEM", "BLACK table, black"}},
         false,
         changed,
         "TABLE01WHT",
         "White table, White"},
        {"colour without a name",
         {{"CD_ITEM", "TABLE01NON"}, {"CD_ITEM_TYPE", "CIC"}, {"CD_COLOR", "WHT"}},
         false,
         changed,
         "TABLE01WHT",
         "Table"},
        {"code too long",
         {{"CD_ITEM", "ABCDEFGHIJKLMNOP"}, {"CD_ITEM_TYPE", "CIC"}, {"CD_COLOR", "WHT"}},
         false,
         QStringLiteral(
             "The item code with the color code would be longer than 18 characters: ABCDEFGHIJKLMNOPWHT"),
         "ABCDEFGHIJKLMNOP",
         "Table"},
    };
    FDB.Add(QStringLiteral("COLORS"), {{QStringLiteral("CD_COLOR"), QStringLiteral("NON")},
                                       {QStringLiteral("DS_COLOR"), QString(QLatin1String(""))}});
    auto model = Model();
    for (const TRuleCase& rule : cases) {
        FMessages.clear();
        TItemOrm item{TDisplayFormats()};
        item.Edit();
        item.Field(QStringLiteral("DS_ITEM")).SetAsString(QStringLiteral("Table"));
        for (auto it = rule.Values.cbegin(); it != rule.Values.cend(); ++it)
            item.Field(it.key()).SetAsString(it.value().toString());
        EXPECT_EQ(model->BusinessRulesValidate(item), rule.Valid) << rule.Name;
        EXPECT_EQ(FMessages.value(0), rule.Message) << rule.Name;
        EXPECT_LE(FMessages.size(), 1) << rule.Name;
        EXPECT_EQ(item.Field(QStringLiteral("CD_ITEM")).AsString(), rule.Code) << rule.Name;
        EXPECT_EQ(item.Field(QStringLiteral("DS_ITEM")).AsString(), rule.Description) << rule.Name;
        EXPECT_EQ(item.State(), dsInsert) << rule.Name;
    }
    // The corrected item passes on the next attempt.
    TItemOrm item{TDisplayFormats()};
    item.Edit();
    item.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("TABLE01"));
    item.Field(QStringLiteral("CD_ITEM_TYPE")).SetAsString(QStringLiteral("CIC"));
    item.Field(QStringLiteral("CD_COLOR")).SetAsString(QStringLiteral("WHT"));
    item.Field(QStringLiteral("SCRIPT_STL")).SetAsString(QStringLiteral("solid x"));
    item.Field(QStringLiteral("SCRIPT_DRAWING")).SetAsString(QStringLiteral("cube();"));
    EXPECT_FALSE(model->BusinessRulesValidate(item));
    EXPECT_TRUE(item.Field(QStringLiteral("SCRIPT_DRAWING")).IsNull());
    EXPECT_TRUE(model->BusinessRulesValidate(item));
}

TEST_F(ItemsModelTest, CloneHelpersCopyTheRowsDatedToday) {
    TClock::Set(std::make_shared<TFixedClock>());
    FDB.AddProperty(QStringLiteral("WIDTH"), QStringLiteral("N"));
    FDB.AddItem(QStringLiteral("ORIG"));
    FDB.AddItem(QStringLiteral("COPY"));
    FDB.AddPrice(QStringLiteral("DEF"), QStringLiteral("ORIG"), QStringLiteral("3.1234567"));
    FDB.AddPropertyValue(QStringLiteral("ORIG"), QStringLiteral("WIDTH"), QStringLiteral("80"));
    FDB.Add(QStringLiteral("FILES_ITEM"),
            {{QStringLiteral("CD_ITEM"), QStringLiteral("ORIG")},
             {QStringLiteral("DS_FILE_ITEM"), QStringLiteral("plan.pdf")},
             {QStringLiteral("DTE_INSERT"), QDateTime(QDate(2020, 1, 1), QTime(8, 0))},
             {QStringLiteral("BLOB_FILE"), QByteArray("PDF")}});
    FDB.Add(QStringLiteral("IMAGES_ITEM"),
            {{QStringLiteral("CD_ITEM"), QStringLiteral("ORIG")},
             {QStringLiteral("DS_IMAGE_ITEM"), QStringLiteral("photo.png")},
             {QStringLiteral("DTE_INSERT"), QDateTime(QDate(2020, 1, 1), QTime(8, 0))}});
    FDB.AddConfigurationRow(QStringLiteral("ORIG"), 1);
    FDB.AddConfigurationRow(QStringLiteral("ORIG"), 2);
    auto model = Model();
    model->ClonePrices(QStringLiteral("ORIG"), QStringLiteral("COPY"));
    model->CloneProperties(QStringLiteral("ORIG"), QStringLiteral("COPY"));
    model->CloneImages(QStringLiteral("ORIG"), QStringLiteral("COPY"));
    model->CloneFiles(QStringLiteral("ORIG"), QStringLiteral("COPY"));
    model->CopyConfigurationFrom(QStringLiteral("ORIG"), QStringLiteral("COPY"));
    TClock::Set(nullptr);
    EXPECT_EQ(
        FDB.Value(QStringLiteral("SELECT CAST(PRICE AS VARCHAR(30)) FROM PRICE_LIST WHERE CD_ITEM = 'COPY'")),
        QStringLiteral("3.1234567"));
    EXPECT_EQ(FDB.Value(QStringLiteral("SELECT PROPERTY_VALUE FROM ITEM_PROPERTIES WHERE CD_ITEM = 'COPY'")),
              QStringLiteral("80"));
    for (const char* table : {"FILES_ITEM", "IMAGES_ITEM"})
        EXPECT_EQ(
            FDB.Value(QStringLiteral("SELECT CAST(DTE_INSERT AS VARCHAR(30)) FROM %1 WHERE CD_ITEM = 'COPY'")
                          .arg(QLatin1String(table))),
            QStringLiteral("2026-03-14 00:00:00.0000"))
            << table;
    EXPECT_EQ(FDB.Value(QStringLiteral("SELECT BLOB_FILE FROM FILES_ITEM WHERE CD_ITEM = 'COPY'")),
              QStringLiteral("PDF"));
    EXPECT_EQ(
        FDB.Column(QStringLiteral("SELECT DS_PIECE FROM CONFIGURATIONS WHERE CD_PARENT = 'COPY' ORDER BY 1")),
        (QStringList{"Piece 1", "Piece 2"}));
    EXPECT_TRUE(model->ItemHasConfiguration(QStringLiteral("COPY")));
    auto copy = model->GetCurrent(QStringLiteral("COPY"));
    model->DeleteConfiguration(*copy);
    EXPECT_FALSE(model->ItemHasConfiguration(QStringLiteral("COPY")));
    EXPECT_TRUE(model->ItemHasConfiguration(QStringLiteral("ORIG")));
}

TEST_F(ItemsModelTest, ClonedConfigurationMembersTakeTheNewCode) {
    TItemOrm item{TDisplayFormats()};
    item.Edit();
    item.Field(QStringLiteral("CD_ITEM")).SetAsString(QStringLiteral("NEW"));
    for (int i = 0; i < 2; ++i) {
        auto member = std::make_unique<TConfigMemberOrm>(TDisplayFormats());
        member->Edit();
        member->Field(QStringLiteral("CD_PARENT")).SetAsString(QStringLiteral("OLD"));
        member->Field(QStringLiteral("NM_COMPONENT")).SetAsInteger(i + 1);
        member->Field(QStringLiteral("FORMULA_CD_COMPONENT")).SetAsString(QStringLiteral("\"X\""));
        member->Post();
        item.Configuration().push_back(std::move(member));
    }
    Model()->UpdateClonedConfiguration(item);
    for (const auto& member : item.Configuration()) {
        EXPECT_EQ(member->Field(QStringLiteral("CD_PARENT")).AsString(), QStringLiteral("NEW"));
        EXPECT_EQ(member->State(), dsBrowse);
    }
}

TEST_F(ItemsModelTest, LookupsAndOrderChoicesAreOpen) {
    auto model = Model();
    TDataModuleItems& dm = model->DataModule();
    EXPECT_EQ(dm.QFilterColors->AsString(QStringLiteral("CD_COLOR")), QStringLiteral("BLK"));
    model->RefreshFilterColors();
    EXPECT_EQ(dm.QFilterColors->AsString(QStringLiteral("DS_COLOR")), QStringLiteral("Black"));
    model->RefreshFamilies();
    EXPECT_EQ(dm.QFamilies->AsString(QStringLiteral("CD_FAMILY")), QStringLiteral("F01"));
    ASSERT_EQ(dm.cdsOrderBy.size(), 7u);
    EXPECT_EQ(dm.cdsOrderBy[1].NAME, QStringLiteral("DS_ITEM"));
    EXPECT_EQ(dm.cdsOrderBy[6].DS_ORDER, QStringLiteral("Catalogue"));
    EXPECT_TRUE(model->TableIsEmpty());
    EXPECT_EQ(model->GetDefaultValueForTAX(), QStringLiteral("G"));
    model->InitializeReports();
    EXPECT_EQ(model->ReportDataSets().size(), 11u);
    model->FinalizeReports();
    EXPECT_TRUE(model->ReportDataSets().empty());
    EXPECT_EQ(model->GetDsColor(QStringLiteral("WHT")), QStringLiteral("White"));
    EXPECT_EQ(model->GetDsColor(QStringLiteral("RED")), QString());
}

TEST(ItemsStatements, SqlServerFormsOfTheConfigurationFlagAndThePricesPerSchema) {
    const QStringList list = DMItems::QItems(TDBType::dbtMSSQL);
    EXPECT_EQ(list.at(2),
              QStringLiteral("CASE WHEN EXISTS (SELECT CD_PARENT FROM CONFIGURATIONS WHERE CD_PARENT = "
                             "ITM.CD_ITEM) THEN CAST('Y' AS NVARCHAR(1)) ELSE CAST('N' AS NVARCHAR(1)) "
                             "END AS HAS_CONFIGURATION,"));
    EXPECT_EQ(DMItems::QItems(TDBType::dbtFirebird).at(2),
              QStringLiteral(
                  "CASE WHEN EXISTS (SELECT CD_PARENT FROM CONFIGURATIONS WHERE CD_PARENT = ITM.CD_ITEM) "
                  "THEN 'Y' ELSE 'N' END AS HAS_CONFIGURATION,"));
    EXPECT_EQ(DMItems::QPriceItem(TDBType::dbtMSSQL).join(u'\n'),
              QStringLiteral("SELECT ITM.CD_ITEM, ITM.DS_ITEM, PS.CD_SCHEMA,\n"
                             "(SELECT PL.PRICE FROM PRICE_LIST PL\n"
                             " WHERE PL.CD_SCHEMA = PS.CD_SCHEMA AND PL.CD_ITEM = ITM.CD_ITEM) AS PRICE\n"
                             "FROM ITEMS ITM CROSS JOIN PRICE_SCHEMA PS\n"
                             "WHERE ITM.CD_ITEM = :prmCD_ITEM\n"
                             "ORDER BY ITM.CD_ITEM, PS.CD_SCHEMA"));
}

} // namespace
