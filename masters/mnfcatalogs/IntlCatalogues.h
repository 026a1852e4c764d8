#pragma once

#include "Corvelan.LanguageLocation.h"

// The catalogues screen has no texts of its own: every text is a common one.
class TIntlCatalogues {
public:
    explicit TIntlCatalogues(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation) {}
};
