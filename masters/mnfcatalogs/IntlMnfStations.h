#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the manufacturing stations screen: Spanish for every Spanish language
// code, English otherwise.
class TIntlMnfStations {
public:
    explicit TIntlMnfStations(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString LabelCode;
    QString LabelDescription;
    QString CheckBoxActive;
    QString DropTargetImage;
    QString MsgFileImported;
    QString MsgAtLeastOnfFile;
    // A photo that is no picture, or one too large to decode; %s is the file.
    QString MsgNotAPicture;
    QString MsgPictureTooLarge;
};
