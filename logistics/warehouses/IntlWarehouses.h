#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the warehouses screen of its own; the common ones come from TIntlCommon.
class TIntlWarehouses {
public:
    explicit TIntlWarehouses(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString LabelIdFiscal;
    QString LabelResponsible;
    QString LabelPostalCode;
    QString Labelemail;
    QString LabelVatRegime;
    QString LabelNotes;
    QString BtnFreightRate;
};
