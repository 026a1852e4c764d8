#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the information window, English or Spanish.
class TIntlInformation {
public:
    explicit TIntlInformation(TLanguageLocation ALang);
    void ChangeLanguage(TLanguageLocation ALang);

    QString BtnAccept;
    QString CaptionInformation;
    QString LabelProduct;
    QString LabelVersion;
    QString LabelDatabase;
    QString LabelCurrentEnterprise;
    QString LabelCurrentUser;
    QString LabelUserProfile;
};

// The texts of the about window, with the maker's city, country and web address
// in the language (settings of the installation).
class TIntlAboutInvoicing {
public:
    explicit TIntlAboutInvoicing(TLanguageLocation ALang);

    QString Caption;
    QString BtnClose;
    QString LabelSupport;
    QString LabelCity;
    QString LabelCountry;
    QString LabelWeb;
};

// The maker's street and telephone, the same in every language.
QString MakerAddress();
QString MakerPhone();
