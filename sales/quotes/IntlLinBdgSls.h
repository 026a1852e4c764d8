#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QHash>
#include <QString>

// The texts of the quote's line window by control name, in the user's language; its
// caption stays the same in every language.
class TIntlLinBdgSls {
public:
    static const QString Caption;
    static QHash<QString, QString> Texts(TLanguageLocation ALanguage);
};
