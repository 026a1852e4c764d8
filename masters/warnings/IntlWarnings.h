#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the warnings screen.
class TIntlWarnings {
public:
    explicit TIntlWarnings(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString LabelCode;
    QString LabelDescription;
    QString LabelColorPattern;
    QString DropTargetSound;
    QString BtnDeleteSound;
    QString BtnPlayMedia;
    QString TextSoundAssigned;
    QString TextAskDeleteSound;
};
