#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The caption of the supplier screen's code field.
class TIntlSuppliers {
public:
    explicit TIntlSuppliers(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString LabelCode;
};
