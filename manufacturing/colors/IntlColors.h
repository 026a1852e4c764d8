#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the colours screen: Spanish for every Spanish language code, English
// otherwise.
class TIntlColors {
public:
    explicit TIntlColors(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString LabelCode;
    QString LabelDescription;
    QString CheckBoxHasOrientation;
    QString DropTargetImage;
    QString MsgFileImported;
    QString MsgAtLeastOnfFile;
    // A picture file that is no picture, or one too large to decode; %s is the file.
    QString MsgNotAPicture;
    QString MsgPictureTooLarge;
    QString LabelAlphaColor;
    // An RGBA text that is not a mark and eight hexadecimal digits; %s is the text.
    QString MsgBadAlphaColor;
};
