#pragma once

#include <QString>

// The embedded engine's root folder: our firebird.conf plus links to the system's
// engine files. Must be prepared before the first Firebird client call.
namespace FirebirdEnvironment {

// Finds or builds the root and exports FIREBIRD. Looks, in order, at $FIREBIRD,
// <program folder>/firebird, <program folder>/../firebird, and otherwise builds one
// in the user's data folder. Returns the root used.
QString Prepare(const QString& programFolder);

// Writes the program's firebird.conf into `root` (replacing another one) and the links
// when they are missing.
void BuildRoot(const QString& root);

} // namespace FirebirdEnvironment

// Creates an empty database file through the client API (Qt SQL cannot create one).
// Fails with the engine's text, e.g. when the file exists or the folder is missing.
// The default character set is a name of the engine's (UTF8, NONE, ...).
void CreateFirebirdDatabase(const QString& path, const QString& user = QStringLiteral("SYSDBA"),
                            const QString& plainPassword = QString(), int pageSize = 4096,
                            const QString& characterSet = QStringLiteral("UTF8"));

// Creates the database and drops it again at once: proves that the engine may create
// database files at `path` with that account. Fails with the engine's text.
void CreateAndDropFirebirdDatabase(const QString& path, const QString& user, const QString& plainPassword,
                                   int pageSize = 4096);
