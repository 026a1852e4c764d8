#include "Corvelan.LanguageLocation.h"

#include <array>

namespace {

#define CORVELAN_LANGUAGE_NAME(name) #name,
constexpr std::array LanguageNames{CORVELAN_LANGUAGE_LOCATIONS(CORVELAN_LANGUAGE_NAME)};
#undef CORVELAN_LANGUAGE_NAME

static_assert(LanguageNames.size() == 137);
static_assert(static_cast<int>(TLanguageLocation::es_AR) == 104);
static_assert(static_cast<int>(TLanguageLocation::es_VE) == 122);

bool IsBetween(TLanguageLocation language, TLanguageLocation first, TLanguageLocation last) {
    return language >= first && language <= last;
}

} // namespace

QString LanguageLocationToText(TLanguageLocation language) {
    const auto index = static_cast<std::size_t>(language);
    return index < LanguageNames.size() ? QString::fromLatin1(LanguageNames[index]) : QString();
}

std::optional<TLanguageLocation> LanguageLocationFromText(const QString& text) {
    for (std::size_t i = 0; i < LanguageNames.size(); ++i)
        if (text == QLatin1String(LanguageNames[i])) return static_cast<TLanguageLocation>(i);
    return std::nullopt;
}

bool IsSpanishLanguage(TLanguageLocation language) {
    return IsBetween(language, TLanguageLocation::es_AR, TLanguageLocation::es_VE);
}

TTextVariant CommonTextVariant(TLanguageLocation language) {
    return IsSpanishLanguage(language) ? TTextVariant::Spanish : TTextVariant::English;
}

TTextVariant FrameworkTextVariant(TLanguageLocation language) {
    if (IsBetween(language, TLanguageLocation::fr_BE, TLanguageLocation::fr_CH)) return TTextVariant::French;
    if (IsBetween(language, TLanguageLocation::de_AT, TLanguageLocation::de_CH)) return TTextVariant::German;
    return CommonTextVariant(language);
}
