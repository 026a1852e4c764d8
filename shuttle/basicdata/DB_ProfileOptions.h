#pragma once

// The built-in option tree of the profiles: every menu, screen and single permission
// a profile can hold, with the enabled and visible flags of the three built-in
// profile types and the captions in English and Spanish.

#include "Corvelan.LanguageLocation.h"
#include "ProfileOptionsTree.h"

#include <QString>

#include <memory>
#include <vector>

// One option of the tree with its children.
class TProfileOptions {
public:
    TProfileOptions* FParent = nullptr;
    QString FCD_OPTION;
    QString FADM_ENABLED, FADM_VISIBLE;
    QString FUSR_ENABLED, FUSR_VISIBLE;
    QString FOBS_ENABLED, FOBS_VISIBLE;
    std::vector<std::unique_ptr<TProfileOptions>> FOptions;

    // The answer of GetNext for this option.
    QString Line(TLanguageLocation ALang) const;
};

// Creates a node with the code and the six flags, appended to the parent's children.
TProfileOptions* CreateOption(TProfileOptions* AParent, const QString& Code, const QString& Adm_E,
                              const QString& Adm_V, const QString& Usr_E, const QString& Usr_V,
                              const QString& Obs_E, const QString& Obs_V);

// Builds the whole tree; the cursor stands before the first top-level option.
std::unique_ptr<IProfileOptions> InstantiateOptions();

// The caption of an option in the language (Spanish for a Spanish locale, English
// otherwise); a code that is not in the tree gives the fallback caption.
QString GetLanguageString(const QString& Code, TLanguageLocation ALang);
