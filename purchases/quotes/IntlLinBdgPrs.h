#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QHash>
#include <QString>

// The texts of the purchase quote's line window by control name, in the user's
// language; its caption stays the same in every language.
namespace IntlLinBdgPrs {

extern const QString Caption;
QHash<QString, QString> Texts(TLanguageLocation ALanguage);

} // namespace IntlLinBdgPrs
