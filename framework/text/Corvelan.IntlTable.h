#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

#include <cstddef>

// One text of a texts holder in its two languages (UTF-8).
template <typename T> struct TIntlText {
    QString T::*Field;
    const char* English;
    const char* Spanish;
};

// Spanish for every Spanish language code, English otherwise.
template <typename T, std::size_t N>
void FillTexts(T& Texts, const TIntlText<T> (&Table)[N], TLanguageLocation Language) {
    const bool spanish = IsSpanishLanguage(Language);
    for (const TIntlText<T>& text : Table)
        Texts.*text.Field = QString::fromUtf8(spanish ? text.Spanish : text.English);
}

// One text of a holder whose texts are shared by every instance (static members).
struct TSharedIntlText {
    QString* Field;
    const char* English;
    const char* Spanish;
};

template <std::size_t N> void FillSharedTexts(const TSharedIntlText (&Table)[N], TLanguageLocation Language) {
    const bool spanish = IsSpanishLanguage(Language);
    for (const TSharedIntlText& text : Table)
        *text.Field = QString::fromUtf8(spanish ? text.Spanish : text.English);
}
