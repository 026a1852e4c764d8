#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The labels of the package-types screen.
class TIntlPackageTypes {
public:
    explicit TIntlPackageTypes(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString LabelCode;
    QString LabelDescription;
    QString LabelUnits;
    QString LabelEmptyWeight;
    QString LabelValume;
    QString LabelNotes;
};
