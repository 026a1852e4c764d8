#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the workers screen of its own; the common ones come from TIntlCommon.
class TIntlWorkers {
public:
    explicit TIntlWorkers(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString CheckBoxWhatsapp;
    QString Labelemail;
    QString LabelIdSocSecurity;
    QString LabelCurrency;
    QString LabelPriceNormalHour;
    QString LabelPriceExtraHourMT;
    QString LabelPriceExtraHourF;
    QString LabelPriceExtraHourS;
    QString LabelPriceExtraHourHoliday;
    QString LabelPriceExtraHourNight;
    QString LabelShoeClothingSize;
    QString LabelDateLastDelivery;
    QString LabelObservations;
    QString DropDocument;
};
