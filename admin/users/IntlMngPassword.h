#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// Texts of the password change dialog. Its refusals are Spanish in every language.
class TIntlMngPassword {
public:
    explicit TIntlMngPassword(TLanguageLocation ALang);

    QString Caption;
    QString BtnCancel;
    QString BtnAccept;
    QString LabelTitle;
    QString LabelEditPassword;
    QString LabelEditRepeat;

    static QString FirstCaption() { return QStringLiteral("Gestión de Passwords"); }
    static QString TextEmptyPassword() { return QStringLiteral("No se permite un password vacio."); }
    static QString TextPasswordsDiffer() {
        return QStringLiteral("Debe escribir el mismo password dos veces.");
    }
    static QString TextSamePassword() { return QStringLiteral("El password debe ser diferente al actual."); }
};
