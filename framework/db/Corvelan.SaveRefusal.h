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

// How a failure a list's search met is told: in the words the program has for the database
// failure found in AFailure or nested in it (the connection, the server, a conflict…);
// empty for a damage, told by the program's own message, and for any other failure, a
// fault of the program.
QString SearchFailureText(TLanguageLocation ALanguage, const std::exception& AFailure);

// Runs ASearch; a database failure the program words is told through ATell and ends the
// action silently (ESilentAbort), anything else goes on to the caller.
void SearchTellingFailure(TLanguageLocation ALanguage, const std::function<void()>& ASearch,
                          const std::function<void(const QString&)>& ATell);
