#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// Texts of the start-up window.
class TIntlStartUp {
public:
    explicit TIntlStartUp(TLanguageLocation ALang);

    QString LabelCode;
    QString LabelDescription;
    // "%1": why the shipped layouts could not be written.
    QString TextLayoutsNotInstalled;
};
