// How the configuration editor's form follows a row's layout, grain and kind, and the
// texts it shows of the item, the scripts and the synonyms.
#include "ConfigurationFormRules.h"
#include "ConfigEditBracket.h"
#include "ConfigurationEditorTexts.h"
#include "IntlConfigurations.h"
#include "ORMItems.h"

#include <gtest/gtest.h>

namespace {

using namespace ConfigurationForm;

QString S(const char* AText) {
    return QString::fromUtf8(AText);
}

TEST(ConfigurationFormRules, TheDimensionSlotsAndTheWizardFollowLayoutAndGrain) {
    const struct {
        char Layout, Orientation;
        QStringList Slots, Wizard;
    } cases[] = {
        {'U', 'H', {"X", "Y", "Z"}, {"DIM_X", "DIM_Y"}},
        {'D', 'V', {"Y", "X", "Z"}, {"DIM_Y", "DIM_X"}},
        {'F', 'H', {"X", "Z", "Y"}, {"DIM_X", "DIM_Z"}},
        {'B', 'V', {"Y", "Z", "X"}, {"DIM_Z", "DIM_X"}},
        {'L', 'H', {"Z", "X", "Y"}, {"DIM_Y", "DIM_Z"}},
        {'R', 'V', {"Z", "Y", "X"}, {"DIM_Z", "DIM_Y"}},
        {'U', '#', {}, {}},
        {'#', 'H', {}, {}},
        {'N', 'V', {}, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE((std::string{row.Layout, row.Orientation}));
        EXPECT_EQ(SlotAxes(QChar(row.Layout), QChar(row.Orientation)), row.Slots);
        EXPECT_EQ(WizardAxes(QChar(row.Layout), QChar(row.Orientation)), row.Wizard);
    }
}

TEST(ConfigurationFormRules, TheGroupsAKindHasNoUseFor) {
    const struct {
        TCSGObject Kind;
        bool Layout, Orientation, DimX, DimY;
    } cases[] = {
        {TCSGObject::csgNone, false, false, false, false},
        {TCSGObject::csgBoardOneSide, false, false, false, false},
        {TCSGObject::csgProfile, true, false, true, true},
        {TCSGObject::csgCaged, true, false, true, true},
        {TCSGObject::csgSpecificDrawing, false, true, false, false},
        {TCSGObject::csgCleavage, false, true, false, false},
        {TCSGObject::csgMark, true, false, false, false},
        {TCSGObject::csgMitreJointH, true, false, false, false},
        {TCSGObject::csgOpenwork, false, true, false, true},
        {TCSGObject::csgPerforation, false, true, false, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.Kind));
        const TInapplicable groups = InapplicableOf(row.Kind);
        EXPECT_EQ(groups.Layout, row.Layout);
        EXPECT_EQ(groups.Orientation, row.Orientation);
        EXPECT_EQ(groups.DimX, row.DimX);
        EXPECT_EQ(groups.DimY, row.DimY);
    }
}

TEST(ConfigurationFormRules, TheLayoutHelpPage) {
    EXPECT_EQ(LayoutHelpPage(S("L"), u'H'), TAppModule::amLayoutLFH);
    EXPECT_EQ(LayoutHelpPage(S("F"), u'V'), TAppModule::amLayoutFTV);
    EXPECT_EQ(LayoutHelpPage(S("D"), u'H'), TAppModule::amLayoutDWH);
    // No layout: the layouts' page; a layout without grain: none.
    EXPECT_EQ(LayoutHelpPage(QString(), u'H'), TAppModule::amLayouts);
    EXPECT_EQ(LayoutHelpPage(QString(), u'#'), TAppModule::amLayouts);
    EXPECT_FALSE(LayoutHelpPage(S("U"), u'#'));
}

TEST(ConfigurationEditorTexts, TheHeaderMarksATotalOfRowsInErrorIncomplete) {
    TIntlConfigurations::ChangeLanguage(TLanguageLocation::en_GB);
    TItemOrm item((TDisplayFormats()));
    item.Edit();
    for (const auto& [field, value] : {std::pair{"CD_ITEM", "TOP"},
                                       {"DIM_X", "600.4"},
                                       {"DIM_Y", "399.6"},
                                       {"DIM_Z", "19"},
                                       {"CD_FAMILY", "F01"},
                                       {"CD_ITEM_TYPE", "T1"},
                                       {"CD_MEASURE_UNIT", "UD"},
                                       {"CD_COLOR", "BLA"},
                                       {"FORMULA_CALC_PRICE", "sum_prices * 2"},
                                       {"FORMULA_CALC_COST", "SUM_COSTSX"},
                                       {"CALC_PRICE", "12"},
                                       {"CALC_COST", "3"}})
        item.Field(QLatin1String(field)).SetAsString(QLatin1String(value));
    PostAllowingMissingValues(item);
    TItemHeaderTexts texts = TItemHeaderTexts::Of(item);
    EXPECT_EQ(texts.Dimensions, S("600 x 400 x 19"));
    EXPECT_EQ(texts.Props, S("F = F01, T = T1, M = UD, C = BLA, "));
    EXPECT_EQ(texts.Unit, S("/UD"));
    EXPECT_EQ(texts.FormulaPrice, S("sum_prices * 2"));
    EXPECT_FALSE(texts.CalcPriceIncomplete);

    auto failed = std::make_unique<TConfigMemberOrm>(TDisplayFormats());
    failed->TagString = S("Formula Error => 1 +");
    item.Configuration().push_back(std::move(failed));
    texts = TItemHeaderTexts::Of(item);
    // Only a formula naming the rows' sum, as a whole word, in any case.
    EXPECT_TRUE(texts.CalcPriceIncomplete);
    EXPECT_TRUE(texts.CalcPrice.endsWith(S("(incomplete)"))) << texts.CalcPrice.toStdString();
    EXPECT_FALSE(texts.CalcCostIncomplete);
    EXPECT_EQ(texts.CalcCost, item.Field(S("CALC_COST")).DisplayText());
}

TEST(ConfigurationEditorTexts, TheScriptsHelpListsAndTheSynonymCaptions) {
    TIntlConfigurations::ChangeLanguage(TLanguageLocation::es_ES);
    const QList<TScriptHelpEntry> initial = ScriptHelpEntries(false, TDisplayFormats());
    const QList<TScriptHelpEntry> final = ScriptHelpEntries(true, TDisplayFormats());
    ASSERT_FALSE(initial.isEmpty());
    EXPECT_EQ(initial.first().Name, S("QTY_QUANTITY"));
    EXPECT_EQ(initial.first().Text(), S("QTY_QUANTITY   Currency (Actualizable)"));
    const TScriptHelpEntry& parent = initial.at(initial.size() / 2);
    EXPECT_EQ(parent.Name, S("PARENT_QTY_QUANTITY"));
    EXPECT_EQ(parent.Type, S("Extended"));
    EXPECT_EQ(parent.Mode, S("(Sólo lectura)"));
    EXPECT_EQ(final.first().Text(), S("function GetDS_COLOR(CD_COLOR :string):string;"));
    EXPECT_EQ(final.at(13).Name, S("function GetEXPLANATION(Index :Integer):String;"));
    ASSERT_EQ(final.size(), initial.size() + 14);
    for (int n = 0; n < initial.size(); ++n)
        EXPECT_EQ(final.at(n + 14).Text(), initial.at(n).Text());
    TIntlConfigurations::ChangeLanguage(TLanguageLocation::en_GB);

    TSynonymDictionary synonyms;
    synonyms.insert(S("DIM_X"), {S(" width "), S("w")});
    synonyms.insert(S("DIM_Y"), {S("depth"), S(" ")});
    EXPECT_EQ(SynonymCaption(S("DIM_X"), synonyms), S("(WIDTH/W)"));
    EXPECT_EQ(SynonymCaption(S("DIM_Y"), synonyms), S("(DEPTH)"));
    EXPECT_EQ(SynonymCaption(S("DIM_Z"), synonyms), S("(DIM_Z)"));
    EXPECT_TRUE(SynonymCaptionFields().contains(S("CD_MNF_STATION")));
}

} // namespace
