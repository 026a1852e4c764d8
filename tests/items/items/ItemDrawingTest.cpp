// The configuration and drawing operations of the item screen below the screen: the
// checks and the copy of a configuration, pictures rendered through a test drawing
// service and written alone, STL models, photos, scripts and the cleaning of a drawing.

#include "ItemDrawing.h"
#include "Corvelan.IntlCommon.h"
#include "DrawingServiceDouble.h"
#include "IntlItems.h"
#include "ItemEditingSupport.h"
#include "TestFailures.h"

#include <gtest/gtest.h>

namespace {

class ItemDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        TIntlCommon texts(TLanguageLocation::en_GB);
        TIntlItems::ChangeLanguage(TLanguageLocation::en_GB);
        const std::pair<const char*, const char*> kinds[] = {{"SPD", "04"}, {"BRD", "01"}, {"EDG", "05"}};
        for (const auto& [type, kind] : kinds)
            FDB.Add(QStringLiteral("ITEM_TYPES"), {{QStringLiteral("CD_ITEM_TYPE"), QLatin1String(type)},
                                                   {QStringLiteral("DS_ITEM_TYPE"), QLatin1String(type)},
                                                   {QStringLiteral("COLOR_REQUIRED"), QStringLiteral("N")},
                                                   {QStringLiteral("COLOR_IN_CODE"), QStringLiteral("N")},
                                                   {QStringLiteral("CSG_OBJECT"), QLatin1String(kind)}});
    }
    std::unique_ptr<TItemOrm> Item(const QString& code, const QVariantMap& values = {}) {
        FDB.AddItem(code, values);
        return FModel.GetCurrent(code);
    }
    QByteArray Stored(const QString& code, int number) {
        auto query = FDB.DB().GetQuery(
            {QStringLiteral("SELECT IMG_DRAW_%1 AS P FROM ITEMS WHERE CD_ITEM = :c").arg(number)});
        query->SetParam(QStringLiteral("c"), code);
        query->Open();
        return query->Value(QStringLiteral("P")).toByteArray();
    }

    ItemsDatabase FDB;
    TItemsModel FModel{FDB.DB(), TDisplayFormats(), true};
    TItemDrawing FDrawing{FModel};
    TDrawingServiceDouble FService;
};

TEST_F(ItemDrawingTest, KindsFallIntoTheirGroups) {
    const std::pair<const char*, TDrawingGroup> cases[] = {
        {"00", TDrawingGroup::Configurable},
        {"40", TDrawingGroup::Configurable},
        {"01", TDrawingGroup::Board},
        {"03", TDrawingGroup::Board},
        {"04", TDrawingGroup::Specific},
        {"06", TDrawingGroup::Specific},
        {"57", TDrawingGroup::Specific},
        {"58", TDrawingGroup::Specific},
        {"05", TDrawingGroup::Other},
        {"zz", TDrawingGroup::Configurable}, // unknown codes count as none
    };
    for (const auto& [code, group] : cases)
        EXPECT_EQ(TItemDrawing::GroupOf(QLatin1String(code)), group) << code;
    const QStringList script{QStringLiteral("// TAB01"),
                             QStringLiteral("  module   modtab01 () {cube(10);}")};
    EXPECT_TRUE(TItemDrawing::ModuleNameCorresponds(script, QStringLiteral(" tab01 ")));
    EXPECT_FALSE(TItemDrawing::ModuleNameCorresponds(script, QStringLiteral("TAB02")));
    EXPECT_FALSE(
        TItemDrawing::ModuleNameCorresponds({QStringLiteral("ModTAB01();")}, QStringLiteral("TAB01")));
}

TEST_F(ItemDrawingTest, CopyingAConfigurationChecksTheItemAndTheOrigin) {
    FDB.AddItem(QStringLiteral("ORIGIN"));
    FDB.AddConfigurationRow(QStringLiteral("ORIGIN"), 1);
    FDB.AddConfigurationRow(QStringLiteral("ORIGIN"), 2);
    FDB.AddItem(QStringLiteral("BARE"));
    auto target = Item(QStringLiteral("TAB01"));
    const QString arrow = QStringLiteral(" => ");
    const std::pair<const char*, QString> refusals[] = {
        {"TAB01", QStringLiteral("The Origin can't be himself")},
        {"ZZZ", QStringLiteral("The Origin Item doesn't exists => ZZZ")},
        {"", TIntlItems::TextTheOriginItemDoesNotExists + arrow},
        {"BARE", TIntlItems::TextTheOriginItemDoesNotHaveConfig + arrow + "BARE"},
    };
    for (const auto& [origin, message] : refusals)
        EXPECT_EQ(FDrawing.CopyConfigurationFrom(*target, QLatin1String(origin)), message) << origin;
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM CONFIGURATIONS WHERE CD_PARENT = 'TAB01'")), 0);

    EXPECT_EQ(FDrawing.CopyConfigurationFrom(*target, QStringLiteral("ORIGIN")),
              QStringLiteral("The Configuration has been copied => ORIGIN"));
    EXPECT_EQ(FDB.Count(QStringLiteral("SELECT COUNT(*) FROM CONFIGURATIONS WHERE CD_PARENT = 'TAB01'")), 2);
    EXPECT_EQ(FDrawing.CopyConfigurationFrom(*target, QStringLiteral("ORIGIN")),
              QStringLiteral("This item has jet a configuration."));

    const std::pair<QVariantMap, QString> items[] = {
        {{{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("BRD")}},
         QStringLiteral("The Item Type must be \"None\"")},
        {{{QStringLiteral("SCRIPT_DRAWING"), QStringLiteral("cube(1);")}},
         TIntlItems::TextNotAllowedIfHaveSpecificDrawing},
        {{{QStringLiteral("SCRIPT_STL"), QStringLiteral("solid")}},
         TIntlItems::TextNotAllowedIfHaveSTLGraphic},
    };
    int number = 0;
    for (const auto& [values, message] : items) {
        auto item = Item(QStringLiteral("REF%1").arg(++number), values);
        EXPECT_EQ(TItemDrawing::ConfigurationRefusal(*item), message);
        EXPECT_EQ(FDrawing.CopyConfigurationFrom(*item, QStringLiteral("ORIGIN")), message);
    }
}

TEST_F(ItemDrawingTest, ARenderedPictureIsWrittenAloneAndAFailureKeepsTheOldOne) {
    auto item = Item(QStringLiteral("CFG"), {{QStringLiteral("IMG_DRAW_2"), QByteArray("OLD")}});
    FDB.AddConfigurationRow(QStringLiteral("CFG"), 1);
    // A change made elsewhere to the row must survive the picture's write.
    FDB.Exec(QStringLiteral("UPDATE ITEMS SET DS_ITEM = 'Renamed elsewhere' WHERE CD_ITEM = 'CFG'"));

    FService.Failure = QStringLiteral("Render timed out");
    EXPECT_EQ(FDrawing.RenderPicture(FService, *item, 2), QStringLiteral("Render timed out"));
    EXPECT_EQ(Stored(QStringLiteral("CFG"), 2), QByteArray("OLD"));
    EXPECT_EQ(item->Field(QStringLiteral("IMG_DRAW_2")).AsBytes(), QByteArray("OLD"));

    FService.Failure.clear();
    FService.Calls.clear();
    EXPECT_EQ(FDrawing.RenderPicture(FService, *item, 2), QString());
    EXPECT_EQ(Stored(QStringLiteral("CFG"), 2), TDrawingServiceDouble::Picture);
    EXPECT_EQ(item->Field(QStringLiteral("IMG_DRAW_2")).AsBytes(), TDrawingServiceDouble::Picture);
    EXPECT_EQ(FDB.Column(QStringLiteral("SELECT DS_ITEM FROM ITEMS WHERE CD_ITEM = 'CFG'")),
              QStringList{"Renamed elsewhere"});
    EXPECT_EQ(FService.Calls.join(u'|').toStdString(),
              std::string("OptionsItems|Which 2|Viewport [ 400.00, 175.00, 1006.25 ] [ 52.20, 0.00, 314.30 ] "
                          "5658.32|Expand 0|Image CFG"));
    FService.Calls.clear();
    EXPECT_EQ(FDrawing.RenderPicture(FService, *item, 3), QString());
    EXPECT_TRUE(FService.Calls.contains(QStringLiteral("Expand 1")));
    EXPECT_GT(FService.Timeout, 0);

    TItemDrawing::ClearPicture(*item, 2);
    EXPECT_TRUE(item->Field(QStringLiteral("IMG_DRAW_2")).IsNull());
    EXPECT_EQ(Stored(QStringLiteral("CFG"), 2), TDrawingServiceDouble::Picture); // stored on the next Accept
}

TEST_F(ItemDrawingTest, PictureOneComesFromTheScriptTheModelOrTheBoard) {
    auto item = Item(QStringLiteral("TAB01"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("SPD")},
                                               {QStringLiteral("IMG_DRAW_1"), QByteArray("OLD")}});
    item->Edit();
    const QStringList script{QStringLiteral("module ModTAB01(){cube(10);} ModTAB01();")};
    EXPECT_EQ(TItemDrawing::ProduceImage(FService, *item, {QStringLiteral("cube(10);")}),
              QStringLiteral("A module with name \"Mod\" + Item Code must exist"));
    EXPECT_EQ(item->Field(QStringLiteral("IMG_DRAW_1")).AsBytes(), QByteArray("OLD"));

    FService.Failure = QStringLiteral("OpenSCAD failed");
    EXPECT_EQ(MessageOf([&] { TItemDrawing::ProduceImage(FService, *item, script); }),
              QStringLiteral("OpenSCAD failed"));
    EXPECT_EQ(item->Field(QStringLiteral("IMG_DRAW_1")).AsBytes(), QByteArray("OLD"));
    EXPECT_EQ(TItemDrawing::ProduceImageForSave(&FService, *item, script), QStringLiteral("OpenSCAD failed"));
    EXPECT_EQ(TItemDrawing::ProduceImageForSave(nullptr, *item, script), QString());
    EXPECT_EQ(item->Field(QStringLiteral("IMG_DRAW_1")).AsBytes(), QByteArray("OLD"));

    FService.Failure.clear();
    FService.Calls.clear();
    EXPECT_EQ(TItemDrawing::ProduceImage(FService, *item, script), QString());
    EXPECT_EQ(item->Field(QStringLiteral("IMG_DRAW_1")).AsBytes(), TDrawingServiceDouble::Picture);
    EXPECT_EQ(FService.Calls.join(u'|').toStdString(), std::string("OptionsConfigDetail|Script TAB01 1"));

    item->Field(QStringLiteral("SCRIPT_STL")).SetAsString(QStringLiteral("solid x\nendsolid x"));
    FService.Calls.clear();
    EXPECT_EQ(TItemDrawing::ProduceImage(FService, *item, {}), QString());
    EXPECT_EQ(FService.Calls.join(u'|').toStdString(), std::string("OptionsConfigDetail|STL TAB01"));

    auto board = Item(QStringLiteral("BOARD"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("BRD")}});
    FService.Calls.clear();
    EXPECT_EQ(TItemDrawing::ProduceImage(FService, *board, {}), QString());
    EXPECT_EQ(FService.Calls.join(u'|').toStdString(),
              std::string("OptionsConfigDetail|OptionsConfigTop|Board BOARD"));
    auto plain = Item(QStringLiteral("PLAIN"));
    FService.Calls.clear();
    EXPECT_EQ(TItemDrawing::ProduceImage(FService, *plain, script), QString());
    EXPECT_TRUE(FService.Calls.isEmpty());
}

TEST_F(ItemDrawingTest, ModelsPhotosAndScriptsLoadOnlyIntoSpecificDrawings) {
    const QByteArray cube = BinarySTLCube();
    const std::optional<QString> text = TItemDrawing::STLText(cube);
    ASSERT_TRUE(text.has_value());
    EXPECT_TRUE(text->startsWith(QStringLiteral("solid")));
    EXPECT_EQ(text->count(QStringLiteral("endfacet")), 12);
    EXPECT_EQ(text->count(QStringLiteral("vertex")), 36);
    EXPECT_TRUE(text->trimmed().endsWith(QStringLiteral("endsolid model")));
    const QByteArray ascii("solid x\n facet normal 0 0 1\n outer loop\n endloop\n endfacet\nendsolid x\n");
    EXPECT_EQ(TItemDrawing::STLText(ascii).value_or(QString()), QString::fromLatin1(ascii));
    EXPECT_FALSE(TItemDrawing::STLText(QByteArray("just some text")).has_value());
    EXPECT_FALSE(TItemDrawing::STLText(cube.left(cube.size() - 1)).has_value());

    auto item =
        Item(QStringLiteral("TAB01"), {{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("SPD")},
                                       {QStringLiteral("SCRIPT_DRAWING"), QStringLiteral("cube(1);")}});
    item->Edit();
    EXPECT_EQ(TItemDrawing::LoadSTLRefusal(*item), TIntlItems::TextNotAllowedIfHaveSpecificDrawing);
    EXPECT_EQ(TItemDrawing::ImportScriptRefusal(*item), QString());
    item->Field(QStringLiteral("SCRIPT_DRAWING")).SetAsString(QStringLiteral("  "));
    EXPECT_EQ(TItemDrawing::LoadSTL(*item, QByteArray("not a model")), TIntlItems::TextNotAnSTLFile);
    EXPECT_TRUE(item->Field(QStringLiteral("SCRIPT_STL")).IsNull());
    EXPECT_EQ(TItemDrawing::LoadSTL(*item, cube), QStringLiteral("A file imported."));
    EXPECT_EQ(item->Field(QStringLiteral("SCRIPT_STL")).AsString(), *text);
    EXPECT_TRUE(item->Field(QStringLiteral("SCRIPT_DRAWING")).IsNull());
    EXPECT_EQ(TItemDrawing::LoadPhotoRefusal(*item), TIntlItems::TextNotAllowedIfHaveSTLGraphic);
    EXPECT_EQ(TItemDrawing::ImportScriptRefusal(*item), TIntlItems::TextNotAllowedIfHaveSTLGraphic);

    item->Field(QStringLiteral("SCRIPT_STL")).Clear();
    EXPECT_EQ(TItemDrawing::LoadPhoto(*item, QByteArray("JPEG")), QStringLiteral("A file imported."));
    EXPECT_EQ(item->Field(QStringLiteral("IMG_DRAW_1")).AsBytes(), QByteArray("JPEG"));

    item->Field(QStringLiteral("IMG_DRAW_2")).SetAsBytes("2");
    item->Field(QStringLiteral("IMG_DRAW_3")).SetAsBytes("3");
    item->Field(QStringLiteral("SCRIPT_DRAWING")).SetAsString(QStringLiteral("cube(1);"));
    item->Field(QStringLiteral("SCRIPT_STL")).SetAsString(*text);
    TItemDrawing::CleanDrawing(*item);
    for (const char* field : {"IMG_DRAW_1", "IMG_DRAW_2", "IMG_DRAW_3", "SCRIPT_DRAWING", "SCRIPT_STL"})
        EXPECT_TRUE(item->Field(QLatin1String(field)).IsNull()) << field;

    const std::pair<QVariantMap, QString> refused[] = {
        {{{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("STD")}},
         TIntlItems::TextTheItemTypeMustBeSpecificDrawing},
        {{{QStringLiteral("CD_ITEM_TYPE"), QStringLiteral("EDG")}},
         TIntlItems::TextTheItemTypeMustBeSpecificDrawing},
    };
    int number = 0;
    for (const auto& [values, message] : refused) {
        auto other = Item(QStringLiteral("OTHER%1").arg(++number), values);
        EXPECT_EQ(TItemDrawing::LoadSTLRefusal(*other), message);
        EXPECT_EQ(TItemDrawing::LoadPhotoRefusal(*other), message);
        EXPECT_EQ(TItemDrawing::ImportScriptRefusal(*other), message);
    }
    FDB.AddConfigurationRow(QStringLiteral("OTHER1"), 1);
    auto configured = FModel.GetCurrent(QStringLiteral("OTHER1"));
    EXPECT_EQ(TItemDrawing::LoadSTLRefusal(*configured),
              QStringLiteral("This item has jet a configuration."));
}

} // namespace
