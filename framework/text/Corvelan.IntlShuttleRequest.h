#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The refusals of a request to the database program, in the request's language: Spanish
// for every Spanish language code, English otherwise.
struct TIntlShuttleRequest {
    explicit TIntlShuttleRequest(TLanguageLocation ALanguage);

    // Reading the request file.
    QString TextRefused;      // %1 the file, %2 the reason
    QString TextCannotBeRead; // %1 why
    QString TextNoFileNamed;
    QString TextNotUtf8;
    QString TextLastLineCut;
    QString TextNoSection;
    QString TextNotKeyValue; // %1 the line
    QString TextRepeatedKey; // %1 the line, %2 the key
    QString TextEndMissing;  // %1 the end key, %2 the number of keys
    QString TextKeyMissing;  // %1 the key, %2 the operation

    // What the request asks.
    QString TextNoOperation;
    QString TextUnknownOperation;      // %1
    QString TextOperationNotAvailable; // %1
    QString TextUnknownDBType;         // %1
    QString TextUnknownDBVariant;      // %1
    QString TextDatabaseNameTooLong;   // %1 its length, %2 the most
    QString TextDatabaseNameNotPlain;  // %1
    QString TextDataFolderNotWhole;    // %1
    QString TextDataFolderMissing;     // %1
    QString TextEmbeddedOnly;
    QString TextDatabaseExists; // %1
    QString TextLogNotWritten;  // %1 the log, %2 why
};

// The language a request's text names in its Language line, read from what can be read
// of it (a file cut short, or not in UTF-8, included); English when it names none.
TLanguageLocation RequestLanguage(const QString& ARequestText);
