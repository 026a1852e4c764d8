#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The own texts of the search configuration screen, English or Spanish; the others
// are common texts.
class TIntlConfigSearchs {
public:
    explicit TIntlConfigSearchs(TLanguageLocation ALang);
    void ChangeLanguage(TLanguageLocation ALang);

    QString TabSheets;
    QString LabelSalesDocuments;
    QString TabPurchaseDocuments;
    QString BtnCleanupInf;
    QString TextAskForCleanup;
    QString TextCleanupDone;
};
