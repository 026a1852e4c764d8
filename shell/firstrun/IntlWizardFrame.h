#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// Texts of the frame every set-up wizard shares: its title, the navigator and the
// question before cancelling.
class TIntlWizardFrame {
public:
    explicit TIntlWizardFrame(TLanguageLocation ALang);

    QString Caption;
    QString BtnHelp;
    QString BtnBack;
    QString BtnNext;
    QString BtnFinish;
    QString BtnCancel;
    QString TextCancelTheWizard;
};
