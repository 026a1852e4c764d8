#pragma once

#include "Corvelan.DBController.h"

#include <QString>

// Where one stored secret lives: a column of one row, named by the program's own texts.
struct TStoredSecretCell {
    QString Table;
    QString KeyColumn;
    QString Key;
    QString Column;
};

// Whether the password gives the secret stored in the cell (SecretMatches). A match on a
// digest of an earlier version stores the current form in its place, unless the cell was
// changed meanwhile or cannot hold it; an empty cell or a missing row never matches.
bool CheckStoredSecret(TDBController& ADB, const TStoredSecretCell& ACell, const QString& APassword);
