#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the carriers screen of its own; the common ones come from TIntlCommon.
class TIntlTransports {
public:
    explicit TIntlTransports(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString LabelExpedition;
    QString LabelPriceKilo;
    QString LabelPriceVolume;
    QString LabelAssessment;
    QString DropDocument;
};
