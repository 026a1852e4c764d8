#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// Texts of the first run's creation road and of the first data when they stop.
class TIntlFirstRun {
public:
    explicit TIntlFirstRun(TLanguageLocation ALang);

    // The four phases of the first data, as the user knows them.
    QString PhaseAuxiliary;
    QString PhaseSheets;
    QString PhaseCatalogue;
    QString PhaseDocuments;
    // %1 the enterprise, %2 the phase, %3 its operation, %4 why.
    QString TextFirstDataFailed;
    // %1 the file, %2 why.
    QString TextFileNotCreated;
    // %1 the database, %2 why, %3 the log file.
    QString TextBuildStopped;
    QString TextBuildRemoved;
    // A database file found at the first run: the system's, an enterprise's (%1 its code).
    QString TextSystemExists;
    QString TextEnterpriseExists;
    // %1 the file.
    QString TextAskRebuild;
    QString TextIncompleteKept;
    QString TextIncompleteNotRemoved;
    // %1 the enterprise, %2 why.
    QString TextNotRegistered;

    QString Phase(int APhase) const;
};
