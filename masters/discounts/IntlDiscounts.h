#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The labels of the discounts screen.
class TIntlDiscounts {
public:
    explicit TIntlDiscounts(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString Caption;
    QString LabelCode;
    QString LabelName;
    QString LabelPercentage;
    QString CheckBoxOVER_PREVIOUS;
    QString CheckBoxFINANCIAL;
};
