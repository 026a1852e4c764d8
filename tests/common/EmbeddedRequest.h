#pragma once

#include "Corvelan.ShuttleFiles.h"

// A database-program request on the embedded database ADatabase of ADataFolder.
inline TShuttleRequestKeys EmbeddedRequestKeys(const QString& AOperation, const QString& ADatabase,
                                               const QString& ADataFolder, const QString& ALanguage) {
    TShuttleRequestKeys keys;
    keys.Operation = AOperation;
    keys.Database = ADatabase;
    keys.UserName = QStringLiteral("SYSDBA");
    keys.DataFolder = ADataFolder;
    keys.Language = ALanguage;
    keys.DBType = QStringLiteral("dbtFirebird");
    keys.DBSubType = QStringLiteral("dbstFBEmbedded");
    return keys;
}
