#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// What a refused or failed database operation means to the user, and the ends of a run of
// the database program: Spanish for every Spanish language code, English otherwise.
struct TIntlDatabaseFailures {
    explicit TIntlDatabaseFailures(TLanguageLocation ALanguage);

    // The engine's refusals.
    QString TextLockConflict;
    QString TextUpdateConflict;
    QString TextDeadlock;
    QString TextUniqueKey;
    QString TextReferenceTargetMissing;
    QString TextReferenceStillReferred;
    QString TextReferenceUnknown;
    QString TextShutdown;
    QString TextConnectionLost;    // %1 " <server>" or nothing
    QString TextServerUnreachable; // %1 " <server>" or nothing
    QString TextLoginRefused;      // %1 " <server>" or nothing
    QString TextFileMissing;
    QString TextEngineSaid; // %1 the engine's own text

    // The database program's run.
    QString TextShuttleNotStarted;
    QString TextShuttleCancelled;
    QString TextShuttleTimedOut;
    QString TextShuttleNotEnded;
    QString TextShuttleUnfinished;
    QString TextShuttleCrashed;
    QString TextShuttleFailed; // %1 the exit code
    QString TextShuttleSaid;   // %1 what it wrote
};
