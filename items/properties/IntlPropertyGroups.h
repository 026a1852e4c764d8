#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the property groups screen.
class TIntlPropertyGroups {
public:
    explicit TIntlPropertyGroups(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString Caption;
    QString LabelCode;
    QString LabelDescription;
    QString BtnSynchronize;
    QString TextOnlyOneTypePerGroup;
    QString TextSelectAProperty;
    QString TextNotImplemented;
    // The member list's caption and header, the same in both languages.
    QString CaptionProperties;
    QString HeaderCode;
    QString HeaderDescription;
};
