#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QHash>
#include <QString>

// The texts of the delivery note's line window by control name, in the user's language;
// its caption stays the same in every language.
namespace IntlLinDlnSls {

extern const QString Caption;
QHash<QString, QString> Texts(TLanguageLocation ALanguage);

} // namespace IntlLinDlnSls
