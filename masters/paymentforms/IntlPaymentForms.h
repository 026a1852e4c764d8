#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The labels of the payment-forms screen.
class TIntlPaymentForms {
public:
    explicit TIntlPaymentForms(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString Caption;
    QString LabelCode;
    QString LabelDescription;
    QString LabelQtyPayments;
    QString LabelFirstPayment;
    QString LabelRateOfPayment;
    QString LabelPrcDownPayment;
    QString LabelPrcFinancing;
    QString CheckBoxREMITTANCES;
    QString CheckBoxPROMPT_PAYMENT;
    QString LabelDatesFreeExpiries;
    QString TextDatesFreeExpiries;
};
