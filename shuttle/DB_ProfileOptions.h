#pragma once

// The built-in option tree of the profiles: every menu, screen and single permission
// a profile can hold, with the enabled and visible flags of the three built-in
// profile types and the captions in English and Spanish.

#include "Corvelan.LanguageLocation.h"

#include <QString>

#include <memory>
#include <vector>

// The code of the tree's root, the parent of every top-level option.
inline constexpr char OptionsRootCode[] = "B13599C21516";

// A cursor over the tree, level by level.
class IProfileOptions {
public:
    virtual ~IProfileOptions() = default;
    // The next option of the current level as "code;admin enabled;admin visible;user
    // enabled;user visible;observer enabled;observer visible;caption" with the caption
    // in the named language; "EOF" after the last option (and on every later call).
    virtual QString GetNext(const QString& ALanguage) = 0;
    // Whether the option GetNext returned last on this level has children.
    virtual bool CurrentHasChilds() const = 0;
    // The children of the option returned last become the current level.
    virtual void GoDownLevel() = 0;
    // Back to the parent level, after the option whose children were read.
    virtual void ReturnUpLevel() = 0;
    // The number of options of the current level.
    virtual int Count() const = 0;
};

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
