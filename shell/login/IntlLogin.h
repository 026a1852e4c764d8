#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// Texts of the login dialog: Spanish for every Spanish language code, English otherwise.
class TIntlLogin {
public:
    explicit TIntlLogin(TLanguageLocation ALang);

    QString BtnAccept;
    QString BtnCancel;
    QString LabelUser;
    QString LabelPassword;
    QString LabelMissionTitle;
    // The warnings name the account but never the password it still has.
    QString LabelUserPasswordWarn;
    QString LabelMasterPasswordWarn;
    QString TextEmptyUserOrPassword;
    QString TextUserOrPasswordAreWrong;
    QString TextPasswordChanged;
};
