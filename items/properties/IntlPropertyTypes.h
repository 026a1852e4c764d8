#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the property types screen.
class TIntlPropertyTypes {
public:
    explicit TIntlPropertyTypes(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    // The name of a data-type letter; another letter gives an empty text.
    QString DataTypeName(const QString& ALetter) const;

    QString Caption;
    QString LabelCode;
    QString LabelDescription;
    QString LabelDataType;
    QString RadioNumeric;
    QString RadioString;
    QString RadioInteger;
    QString RadioBoolean;
    QString LabelMaxLength;
    QString LabelMaxValue;
    QString LabelMinValue;
    QString LabelValueRange;
    QString LabelDefaultValue;
    QString LabelDecimals;
    QString CheckAllowNull;
    QString CheckWithSign;
};
