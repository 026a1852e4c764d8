#pragma once

#include <QString>

class TDBController;

// The database file of an enterprise: the trimmed code with the engine's extension,
// directly in the data folder of the system connection. Empty when the engine keeps
// no file (SQL Server) or when the code is not a plain file name (a path, "..").
QString EnterpriseDatabaseFile(const TDBController& ASystem, const QString& ACode);

// Removes the enterprise's database file, but only when it is a plain file directly
// in the data folder and no connection is attached to it. False, touching nothing,
// otherwise.
bool DeleteEnterpriseDatabaseFile(const TDBController& ASystem, const QString& ACode);
