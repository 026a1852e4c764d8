#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the price schemas: the screen's labels, the two choice lists and the
// model's messages.
class TIntlPriceSchema {
public:
    explicit TIntlPriceSchema(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString LabelCode;
    QString LabelDescription;
    QString LabelPriPointValue;
    QString LabelPriceType;
    QString LabelApplyTo;
    QString LabelTAX;
    QString LabelTaxDescription;
    QString CheckBoxACTIVE;
    QString CheckBoxIS_DEFAULT;
    QString TextApplyToSales;
    QString TextApplyToPurchases;
    QString TextApplyToBoth;
    QString TextPriceTypeNormal;
    QString TextPriceTypeByPoints;
    QString TextPriceTypeTaxIncl;
    QString MessagePricePerPointIsMandatory;
    QString MessageTaxIsMandatory;
    QString MessageTaxRemoved;
    QString MessageNewSchemaFail;
    QString MessageDefaultSchemaShallBeActive;
};
