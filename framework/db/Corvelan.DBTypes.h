#pragma once

#include <QString>

// The engine. Interbase and Firebird share one SQL dialect; MSSQL is the other.
enum class TDBType {
    dbtNone = 0,
    dbtInterbase = 1,
    dbtFirebird = 2,
    dbtMSSQL = 3,
    dbtSQLITE = 4,
    dbtORACLE = 5,
    dbtMYSQL = 6
};

// The variant of the engine.
enum class TDBSubtype {
    dbstNone = 0,
    dbstFBServer = 1,
    dbstFBEmbedded = 2,
    dbstFBUSB = 3,
    dbstIBServer = 4,
    dbstIBLite = 5,
    dbstIBTogo = 6,
    dbstFileBased = 7,
    dbstSandboxed = 8
};

// The enumeration names are the texts stored in the configuration and request files.
QString DBTypeToText(TDBType type);
QString DBSubtypeToText(TDBSubtype subtype);
TDBType DBTypeFromText(const QString& text, TDBType fallback = TDBType::dbtNone);
TDBSubtype DBSubtypeFromText(const QString& text, TDBSubtype fallback = TDBSubtype::dbstNone);

// What a write transaction reads. A snapshot sees the database as it was when it began,
// and a row another transaction changed and committed since cannot be written in it
// (a checked write is refused there). Read committed sees each commit as it comes: a row it
// waited for is locked once its holder commits, in its new version.
enum class TIsolation { Snapshot, ReadCommitted };

inline bool IsInterbaseDialect(TDBType type) {
    return type == TDBType::dbtInterbase || type == TDBType::dbtFirebird;
}

// A text that LIKE matches character for character: the engine's wildcards written as
// themselves (Firebird and InterBase: "\%", "\_" and "\\" under LikeEscape; SQL Server:
// "[%]", "[_]" and "[[]").
QString LikeLiteral(const QString& AText, TDBType AType);
// What follows a LIKE pattern made with LikeLiteral: " ESCAPE '\'" on Firebird and
// InterBase, nothing on SQL Server.
QString LikeEscape(TDBType AType);
