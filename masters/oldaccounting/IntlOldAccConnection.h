#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the accounting link; "%s" stands for a value (FormatText) unless a text says otherwise.
class TIntlOldAccConnection {
public:
    explicit TIntlOldAccConnection(TLanguageLocation ALang) { ChangeLanguage(ALang); }
    void ChangeLanguage(TLanguageLocation ALang);

    QString TextNotConfigured;
    QString TextNoDatabase;
    QString TextInvalidDatabaseName;
    QString TextCannotConnect;
    QString TextServerSilent;
    QString TextNoSubAccounts;
    QString TextPartyNotStored;
    QString TextAccountTooLong;
    QString TextPushNewRecord;
    QString TextPushCodeChanged;
    QString TextPushDone;
    QString HintPush;
    QString TextSettingsChanged;
    QString TextNoTable;
    QString TextNoParameters;
    // "%1" stands for a value (QString::arg).
    QString TextNotBalanced;
    QString TextCustomerMissing;
    QString TextRateWithoutVATType;
    QString TextJournalBusy;
};
