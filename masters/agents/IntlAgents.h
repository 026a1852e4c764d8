#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the agents screen that the common texts do not give.
class TIntlAgents {
public:
    explicit TIntlAgents(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString TabSpecialCommissions;
    QString HeaderCustomer;
    QString HeaderPrcCommission;
    QString DropTargetAgentCustFix;
    QString DropTargetFiles;
    QString TextCustomerPreviouslyIntroduced;
    QString TextMustBeInEditMode;
    QString TextThereIsNothingToEliminate;
    QString TextYouMustSelectAnItemToDelete;
    QString TextIsNotACorrectNumber;
    QString BtnCommissionsReport;
};
