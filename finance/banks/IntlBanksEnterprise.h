#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The labels of the enterprise banks screen.
class TIntlBanksEnterprise {
public:
    explicit TIntlBanksEnterprise(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString LabelCode;
    QString LabelDescription;
    QString LabelSwift;
    QString LabelIBAN;
    QString LabelNotes;
};
