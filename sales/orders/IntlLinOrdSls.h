#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QHash>
#include <QString>

// The texts of the order's line window by control name, in the user's language; its
// caption stays the same in every language.
namespace IntlLinOrdSls {

extern const QString Caption;
QHash<QString, QString> Texts(TLanguageLocation ALanguage);

} // namespace IntlLinOrdSls
