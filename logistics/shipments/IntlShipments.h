#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the orders picker that name the shipment: Spanish for every Spanish
// language code, English otherwise.
class TIntlShipmentPicker {
public:
    explicit TIntlShipmentPicker(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString TextAllSelectedInclusion, TextNoShipment, TextShipmentGone;
};
