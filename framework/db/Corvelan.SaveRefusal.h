#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QSqlDatabase>
#include <QString>

#include <exception>
#include <functional>

class TCustomOrm;

// How a save the database refused is told to the user: the words of the refusal's kind,
// found in AFailure or the failures nested in it, then the engine's own. A reference to a
// row no longer there names the field (by ACaption, else by its column) and the value of
// ASaved, the record being saved, that no longer exist. Empty when no database refusal is found.
QString SaveRefusalText(TLanguageLocation ALanguage, const QSqlDatabase& AConnection,
                        const std::exception& AFailure, const TCustomOrm* ASaved,
                        const std::function<QString(const QString&)>& ACaption);
