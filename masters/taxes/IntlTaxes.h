#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The labels of the taxes screen.
class TIntlTaxes {
public:
    explicit TIntlTaxes(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString LabelCode;
    QString LabelDescription;
    QString LabelPercentage;
    QString LabelSurcharge;
    QString CheckBoxSPECIAL;
    QString LabelFirstDayEffective;
    QString LabelLastDayEffective;
};
