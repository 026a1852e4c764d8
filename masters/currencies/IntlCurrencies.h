#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The labels of the currencies screen.
class TIntlCurrencies {
public:
    explicit TIntlCurrencies(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString Caption;
    QString LabelCode;
    QString LabelDescription;
    QString LabelChange;
    QString LabelDecimals;
    QString LabelDteUpdate;
    QString LabelFactor;
    QString LabelShortCurrency;
};
