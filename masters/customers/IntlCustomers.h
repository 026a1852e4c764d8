#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The labels of the customer screen that the common texts do not give.
class TIntlCustomers {
public:
    explicit TIntlCustomers(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString LabelCode;
    QString LabelDescription;
};
