// The colour record's RGBA forms and the colours model on a whole enterprise database:
// the special codes, Pantone codes, the code rules, and writes that fail whole.
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Exceptions.h"
#include "ItemsDatabase.h"
#include "ModelColors.h"
#include "ProcessLocale.h"

#include <QLocale>

#include <clocale>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<TColorOrm> ColorOf(const QVariant& AAlphaColor) {
    auto color = std::make_unique<TColorOrm>(TDisplayFormats());
    color->New();
    color->FCD_COLOR->SetAsString(QStringLiteral("TST"));
    color->FDS_COLOR->SetAsString(QStringLiteral("Test"));
    color->FHAS_ORIENTATION->SetAsString(QStringLiteral("N"));
    if (!AAlphaColor.isNull()) color->FALPHA_COLOR->SetAsString(AAlphaColor.toString());
    return color;
}

// Each component's four forms: hex|value|OpenSCAD, alpha, red, green, blue.
QStringList Forms(const TColorOrm& AColor) {
    const TColorOrmHelper rgba(AColor);
    return {rgba.GetHexAlpha() + u'|' + QString::number(rgba.GetAlpha()) + u'|' + rgba.GetScadAlpha(),
            rgba.GetHexR() + u'|' + QString::number(rgba.GetR()) + u'|' + rgba.GetScadR(),
            rgba.GetHexG() + u'|' + QString::number(rgba.GetG()) + u'|' + rgba.GetScadG(),
            rgba.GetHexB() + u'|' + QString::number(rgba.GetB()) + u'|' + rgba.GetScadB()};
}

TEST(ColorOrmHelperTest, ReadsEachComponentInEveryFormWhateverTheLocale) {
    const struct {
        const char* Text;
        QStringList Expected;
    } cases[] = {
        {"#C0336699", {"C0|192|0.75294", "33|51|0.20000", "66|102|0.40000", "99|153|0.60000"}},
        {"#80FF0000", {"80|128|0.50196", "FF|255|1.00000", "00|0|0.00000", "00|0|0.00000"}},
        {nullptr, {"00|0|0.00000", "00|0|0.00000", "00|0|0.00000", "00|0|0.00000"}},
    };
    // The machine has the German locale before anything is changed.
    ASSERT_TRUE(SetProcessLocale("de_DE.UTF-8"));
    const QLocale previous;
    for (const char* locale : {"C", "de_DE.UTF-8"}) {
        ASSERT_TRUE(SetProcessLocale(locale));
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        SetDisplayLocale(QLocale(QLocale::German, QLocale::Germany));
        for (const auto& test : cases) {
            const auto color = ColorOf(test.Text ? QVariant(QLatin1String(test.Text)) : QVariant());
            EXPECT_EQ(Forms(*color), test.Expected) << (test.Text ? test.Text : "null") << " in " << locale;
        }
    }
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(previous);
    SetDisplayLocale(QLocale::c());
    EXPECT_DOUBLE_EQ(TColorOrmHelper(*ColorOf(QStringLiteral("#C0336699"))).GetPrcB(), 0.6);
}

TEST(ColorOrmHelperTest, APairThatIsNoNumberReadsZeroButHasNoFraction) {
    const auto color = ColorOf(QStringLiteral("#ZZ-1AA"));
    const TColorOrmHelper rgba(*color);
    EXPECT_EQ(rgba.GetHexAlpha(), QStringLiteral("ZZ"));
    EXPECT_EQ(rgba.GetAlpha(), 0);
    // "-1" would read as a number to a lenient parser.
    EXPECT_EQ(rgba.GetR(), 0);
    EXPECT_EQ(rgba.GetG(), 170);
    EXPECT_EQ(rgba.GetHexB(), QString());
    EXPECT_THROW(rgba.GetPrcAlpha(), Exception);
    EXPECT_THROW(rgba.GetScadB(), Exception);
    EXPECT_FALSE(rgba.IsWellFormed());
    EXPECT_TRUE(TColorOrmHelper::OfText(QStringLiteral("#c0336699")).IsWellFormed());
}

TEST(ColorOrmHelperTest, SetAlphaKeepsTheColourAndMarksTheText) {
    const struct {
        const char* Before;
        int Alpha;
        const char* After;
    } cases[] = {{"#00123456", 255, "$FF123456"},
                 {"#FFAABBCC", 64, "$40AABBCC"},
                 {"#FFAABBCC", 5, "$05AABBCC"},
                 // Out of range: kept within a byte, so the text keeps its nine characters.
                 {"#FFAABBCC", 300, "$FFAABBCC"},
                 {"#FFAABBCC", -4, "$00AABBCC"}};
    for (const auto& test : cases) {
        const auto color = ColorOf(QLatin1String(test.Before));
        TColorOrmHelper::SetAlpha(*color, test.Alpha);
        EXPECT_EQ(color->FALPHA_COLOR->AsString(), QLatin1String(test.After))
            << test.Before << " " << test.Alpha;
    }
    const auto color = ColorOf(QStringLiteral("#00123456"));
    TColorOrmHelper::SetAlpha(*color, 255);
    EXPECT_EQ(TColorOrmHelper(*color).GetG(), 52);
    EXPECT_EQ(TColorOrmHelper(*color).GetAlpha(), 255);
}

class ColorsModelTest : public ::testing::Test {
protected:
    ColorsModelTest() {
        FDB.Add(QStringLiteral("COLORS"), {{QStringLiteral("CD_COLOR"), QStringLiteral("OAK")},
                                           {QStringLiteral("DS_COLOR"), QStringLiteral("Oak")},
                                           {QStringLiteral("HAS_ORIENTATION"), QStringLiteral("Y")},
                                           {QStringLiteral("ALPHA_COLOR"), QStringLiteral("#FF806040")},
                                           {QStringLiteral("FILE_NAME"), QStringLiteral("oak.png")},
                                           {QStringLiteral("IMG_PHOTO"), QByteArray("picture")}});
        FDB.Add(QStringLiteral("PNTN"), {{QStringLiteral("CODE"), QStringLiteral("100    ")},
                                         {QStringLiteral("HEX_CODE"), QStringLiteral("#FFF4ED7C")}});
        FModel.SetShowMessage([this](const QString& AText) { FMessages << AText; });
    }

    QStringList Colors() {
        return FDB.Column(QStringLiteral("SELECT CD_COLOR || ':' || DS_COLOR FROM COLORS ORDER BY CD_COLOR"));
    }
    std::unique_ptr<TColorOrm> Stored(const QString& ACode) {
        FModel.Refresh();
        for (; !FModel.Eof(); FModel.Next())
            if (FModel.MainQuery().AsString(QStringLiteral("CD_COLOR")) == ACode) return FModel.GetCurrent();
        return nullptr;
    }

    ItemsDatabase FDB;
    TColorsModel FModel{FDB.DB(), TDisplayFormats(), true};
    QStringList FMessages;
};

TEST_F(ColorsModelTest, GetGivesTheSelectionColoursAndTheStoredColourOfTheTrimmedCode) {
    const QString selected(3, QChar(0x00A9));
    const auto none = FModel.Get(QString());
    ASSERT_TRUE(none);
    EXPECT_EQ(none->FCD_COLOR->AsString(), selected);
    // The record's width, the table's, wins over the longer text.
    EXPECT_EQ(none->FDS_COLOR->AsString(), QStringLiteral("SELECTED COLOR NOT SPECIFIED").left(20));
    EXPECT_EQ(none->FALPHA_COLOR->AsString(), QStringLiteral("#FCFCFCFC"));
    EXPECT_EQ(FModel.Get(selected)->FALPHA_COLOR->AsString(), QStringLiteral("#FFFFFF00"));

    const auto oak = FModel.Get(QStringLiteral("  OAK "));
    ASSERT_TRUE(oak);
    EXPECT_EQ(oak->FCD_COLOR->AsString(), QStringLiteral("OAK"));
    EXPECT_EQ(oak->FHAS_ORIENTATION->AsString(), QStringLiteral("Y"));
    EXPECT_EQ(oak->FALPHA_COLOR->AsString(), QStringLiteral("#FF806040"));
    EXPECT_TRUE(oak->FFILE_NAME->IsNull());
    EXPECT_TRUE(oak->FIMG_PHOTO->IsNull());
    for (const char* missing : {"   ", "ASH", "OAKWOOD"})
        EXPECT_FALSE(FModel.Get(QLatin1String(missing))) << missing;
}

TEST_F(ColorsModelTest, PantoneCodesAndExistingCodes) {
    EXPECT_EQ(FModel.GetPantone(QStringLiteral("100")), QStringLiteral("#FFF4ED7C"));
    EXPECT_EQ(FModel.GetPantone(QStringLiteral(" 100 ")), QStringLiteral("#FFF4ED7C"));
    EXPECT_EQ(FModel.GetPantone(QStringLiteral("999")), QStringLiteral("#00000000"));
    EXPECT_EQ(FModel.GetPantone(QStringLiteral("A CODE TOO LONG")), QStringLiteral("#00000000"));
    EXPECT_TRUE(FModel.PreviouslyExists(QStringLiteral(" OAK")));
    EXPECT_FALSE(FModel.PreviouslyExists(QStringLiteral("ASH")));
}

TEST_F(ColorsModelTest, ACodeHasThreeCharactersACodeMayHold) {
    const struct {
        const char* Code;
        const char* Message; // empty: accepted
    } cases[] = {{"AB", "Color code must be of 3 characters long"},
                 {"A", "Color code must be of 3 characters long"},
                 {"A*1", "Code contains invalid character: *"},
                 {"AB/", "Code contains invalid character: /"},
                 {"a.1", ""},
                 {"A 1", ""},
                 {"_-9", ""}};
    for (const auto& test : cases) {
        FMessages.clear();
        const auto color = ColorOf(QVariant());
        color->FCD_COLOR->SetAsString(QLatin1String(test.Code));
        EXPECT_EQ(FModel.BusinessRulesValidate(*color), !*test.Message) << test.Code;
        EXPECT_EQ(FMessages.join(u'|'), QString::fromUtf8(test.Message)) << test.Code;
    }
}

TEST_F(ColorsModelTest, WritesAreRefusedWholeWithTheModelExceptions) {
    FDB.AddItem(QStringLiteral("TAB"), {{QStringLiteral("CD_COLOR"), QStringLiteral("OAK")}});

    // Another screen removed the colour meanwhile.
    auto gone = Stored(QStringLiteral("WHT"));
    ASSERT_TRUE(gone);
    FDB.Exec(QStringLiteral("DELETE FROM COLORS WHERE CD_COLOR = 'WHT'"));
    auto changed = gone->Clone();
    changed->Edit();
    changed->FDS_COLOR->SetAsString(QStringLiteral("Snow"));
    changed->Post();
    try {
        FModel.Update(*changed, *gone);
        ADD_FAILURE() << "updated a colour that is gone";
    } catch (const EcvModelRecordNotFound& failure) {
        EXPECT_EQ(failure.Message(), QStringLiteral("Record not found"));
    }
    EXPECT_THROW(FModel.Delete(*gone), EcvModelRecordNotFound);

    // A duplicate code, and a new code of a colour that items name.
    auto duplicate = ColorOf(QVariant());
    duplicate->Edit();
    duplicate->FCD_COLOR->SetAsString(QStringLiteral("OAK"));
    duplicate->Post();
    try {
        FModel.Insert(*duplicate);
        ADD_FAILURE() << "inserted a second OAK";
    } catch (const EcvModelInsertImpossible& failure) {
        EXPECT_EQ(failure.Message(), QStringLiteral("Insert impossible"));
    }
    auto oak = Stored(QStringLiteral("OAK"));
    auto renamed = oak->Clone();
    renamed->Edit();
    renamed->FCD_COLOR->SetAsString(QStringLiteral("ASH"));
    renamed->Post();
    EXPECT_THROW(FModel.Update(*renamed, *oak), EcvModelUpdateImpossible);
    try {
        FModel.Delete(*oak);
        ADD_FAILURE() << "deleted a colour an item names";
    } catch (const EcvModelDeleteImpossible& failure) {
        EXPECT_EQ(failure.Message(), QStringLiteral("Delete Impossible"));
    }
    EXPECT_TRUE(FModel.IsReferenced(QStringLiteral("OAK")));
    EXPECT_EQ(FModel.DBIntegrity()->LastTableName(), QStringLiteral("ITEMS"));
    EXPECT_EQ(Colors(), (QStringList{"BLK:Black", "OAK:Oak"}));
    EXPECT_FALSE(FDB.DB().InTransaction());
}

TEST_F(ColorsModelTest, InsertUpdateAndDeleteStoreEveryColumn) {
    auto ash = ColorOf(QStringLiteral("#FF102030"));
    ash->Edit();
    ash->FCD_COLOR->SetAsString(QStringLiteral("ASH"));
    ash->FFILE_NAME->SetAsString(QStringLiteral("ash.png"));
    ash->FIMG_PHOTO->SetAsBytes(QByteArray("\x89PNG", 4));
    ash->Post();
    FModel.Insert(*ash);
    auto stored = Stored(QStringLiteral("ASH"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->FALPHA_COLOR->AsString(), QStringLiteral("#FF102030"));
    EXPECT_EQ(stored->FIMG_PHOTO->AsBytes(), QByteArray("\x89PNG", 4));

    // The code itself may change in an update.
    auto renamed = stored->Clone();
    renamed->Edit();
    renamed->FCD_COLOR->SetAsString(QStringLiteral("AS2"));
    renamed->Post();
    FModel.Update(*renamed, *stored);
    EXPECT_EQ(Colors(), (QStringList{"AS2:Test", "BLK:Black", "OAK:Oak", "WHT:White"}));
    FModel.Delete(*renamed);
    EXPECT_EQ(Colors(), (QStringList{"BLK:Black", "OAK:Oak", "WHT:White"}));
}

} // namespace
