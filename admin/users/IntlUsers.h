#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the users screen, English or Spanish.
class TIntlUsers {
public:
    explicit TIntlUsers(TLanguageLocation ALang);
    void ChangeLanguage(TLanguageLocation ALang);

    QString LabelCode;
    QString LabelDescription;
    QString CheckBoxADMINISTRATOR;
    QString CheckBoxRESET_PWD_NT;
    QString LabelTitleList;
    QString TextDeleteProfileList;
    QString TextAssignAValidPassword;
    QString TextWillForceChangeOfPassword;
    QString TextThePasswordWasChanged;
    QString TextCantInsertProfiles;
    QString TextSelectAProfile;
};
