#pragma once

#include "Corvelan.LanguageLocation.h"

#include <QString>

// The texts of the accounting push; "%s" stands for a value (FormatText).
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
};
