// The texts of the item screens follow the language of the last instance that set them.

#include "IntlItems.h"

#include <gtest/gtest.h>

namespace {

using TLL = TLanguageLocation;

TEST(ItemsTextsTest, SpanishForEverySpanishCodeEnglishForTheRest) {
    const struct {
        TLL Language;
        const char* Description;
        const char* FilteredBy;
        const char* LessThanMin;
    } cases[] = {
        {TLL::es_ES, "Descripción", "Filtrador por...", "Valor inferior al mínimo"},
        {TLL::es_MX, "Descripción", "Filtrador por...", "Valor inferior al mínimo"},
        {TLL::ca_ES, "Description", "Filtered by...", "Value less than min"},
        {TLL::en_GB, "Description", "Filtered by...", "Value less than min"},
    };
    for (const auto& row : cases) {
        TIntlItems texts(row.Language);
        EXPECT_EQ(texts.LabelDescription, QString::fromUtf8(row.Description));
        EXPECT_EQ(TIntlItems::BtnFilteredBy, QString::fromUtf8(row.FilteredBy));
        EXPECT_EQ(TIntlItems::TextValueLessThanMin, QString::fromUtf8(row.LessThanMin));
    }
    TIntlItems texts(TLL::es_ES);
    EXPECT_EQ(TIntlItems::TextModuleNameMissing,
              QString::fromUtf8("Debe existir un módulo con el nombre \"Mod\"+ el código del artículo"));
    EXPECT_EQ(TIntlItems::TextThereIsAProblemWithTheProperty,
              QString::fromUtf8("Existe algún problema con la propiedad %s."));
}

TEST(ItemsTextsTest, ChangingTheLanguageOnOneInstanceChangesWhatEveryOtherShows) {
    TIntlItems screen(TLL::en_GB);
    TIntlItems card(TLL::en_GB);
    card.ChangeLanguage(TLL::es_AR);
    EXPECT_EQ(screen.TabImages, QString::fromUtf8("Imágenes"));
    EXPECT_EQ(screen.HeaderItemPrice, QStringLiteral("Precio"));
    screen.ChangeLanguage(TLL::gl_ES);
    EXPECT_EQ(card.TabImages, QStringLiteral("Images"));
}

} // namespace
