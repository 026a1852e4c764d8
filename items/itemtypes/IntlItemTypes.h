#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the item types screen of its own; the common ones come from TIntlCommon.
class TIntlItemTypes {
public:
    explicit TIntlItemTypes(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString GroupPrices;
    QString GroupWarehouses;
    QString GroupManufacturing;
    QString CheckIS_DIVISIBLE;
    QString CheckIS_LABOUR;
    QString CheckNOT_PAYABLE;
    QString CheckUSE_MEASURES;
    QString CheckUSE_SERIAL_NUMBERS;
    QString CheckUSE_LOTS;
    QString CheckUPDATE_STOCK;
    QString CheckHAS_CADUCITY;
    QString CheckCOLOR_REQUIRED;
    QString CheckCOLOR_IN_CODE;
    QString CheckAUXILIARY_PART;
    QString HeadingNotDrawing;
    QString HeadingMaterial;
    QString HeadingOperation;
    QString HeadingMitreJoints;
};
