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

// Removes a database through the engine (also one on a server). Fails with the engine's
// text, e.g. while another attachment uses it.
void DropFirebirdDatabase(const QString& path, const QString& user, const QString& plainPassword);

// Creates the database and drops it again at once: proves that the engine may create
// database files at `path` with that account. Fails with the engine's text.
void CreateAndDropFirebirdDatabase(const QString& path, const QString& user, const QString& plainPassword,
                                   int pageSize = 4096);

// Whether every page the engine writes into the database file waits until it is on the
// disk (the file's forced writes). Both go through an attachment of their own: a
// connection already open keeps writing the way it attached until it is opened again.
// Setting it is for the database's owner; the engine's refusal raises with its text.
bool FirebirdForcedWrites(const QString& path, const QString& user, const QString& plainPassword = QString());
void SetFirebirdForcedWrites(const QString& path, bool on, const QString& user,
                             const QString& plainPassword = QString());
// Waits until what was written into the file is on the disk.
void FlushFileToDisk(const QString& path);
