#pragma once

#include "Corvelan.ORMOption.h"

#include <QString>

// What an option of the profile makes of the control it governs.
enum class TOptionRight {
    orEnabled,  // IS_ENABLED "Y", IS_VISIBLE "Y"
    orDisabled, // IS_ENABLED "N", IS_VISIBLE "Y": shown greyed
    orHidden,   // any other pair of flags
    orMissing   // the profile has no such option
};

// The option of that code anywhere in the tree (depth first, first match); null when none.
const TOptionOrm* FindProfileOption(const TOptionList& AOptions, const QString& AOptionCode);
TOptionRight ProfileOptionRight(const TOptionList& AOptions, const QString& AOptionCode);
