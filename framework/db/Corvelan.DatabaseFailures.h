#pragma once

#include "Corvelan.LanguageLocation.h"
#include "Corvelan.ShuttleFiles.h"

#include <QString>

#include <functional>

// The connection to a Firebird server broke off in the middle of the work (the server
// stopped, the network went away).
bool IsFirebirdConnectionLostError(const QString& AEngineText);

// What an engine failure means for the user, in the language, for the failures a user
// can act on: no server answering at AServer, a connection that broke off, a refused
// login, a database that is not there. Empty for any other failure.
QString DatabaseFailureMeaning(TLanguageLocation ALanguage, const QString& AEngineText,
                               const QString& AServer = QString());

// The failure as the user reads it: its meaning when known, then the engine's own words.
QString DatabaseFailureText(TLanguageLocation ALanguage, const QString& AEngineText,
                            const QString& AServer = QString());

// Why a run of the database program failed, in the language: how it ended, what its
// failure means, and what the program said, whole.
QString ShuttleFailureText(TLanguageLocation ALanguage, const TShuttleRunResult& ARun,
                           const QString& AServer = QString());

// The language the database layer says a lost connection in: the program's, once it
// tells it; until then, and in a program that never does, the engine's words alone.
void SetDatabaseFailureLanguage(std::function<TLanguageLocation()> ALanguage);
// An engine's failure as the database layer raises it: a connection that broke off is
// said in that language first, with the engine's words after it; any other unchanged.
QString EngineFailureText(const QString& AEngineText);
