#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the item list window in the user's language.
class TIntlListItems {
public:
    explicit TIntlListItems(TLanguageLocation ALang) { ChangeLanguage(ALang); }

    void ChangeLanguage(TLanguageLocation ALang);

    QString TextAll;
    QString TextWithoutConfiguration;
    QString TextWithConfiguration;
    QString LabelWithConfig;
    QString LabelActive;
    QString BtnOrderBy;
    QString BtnFilteredBy;
    QString LabelCode;
    QString LabelDescription;
};
