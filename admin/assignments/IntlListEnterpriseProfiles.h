#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the enterprise-profile picker, English or Spanish.
class TIntlListEnterpriseProfiles {
public:
    explicit TIntlListEnterpriseProfiles(TLanguageLocation ALang);
    void ChangeLanguage(TLanguageLocation ALang);

    QString Caption;
    QString BtnInclude;
};
