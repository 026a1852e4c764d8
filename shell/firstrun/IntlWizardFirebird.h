#pragma once

#include "IntlWizardFrame.h"

#include <QString>

// Texts of the Firebird connection wizard.
class TIntlWizardFirebird : public TIntlWizardFrame {
public:
    explicit TIntlWizardFirebird(TLanguageLocation ALang);

    QString RBtnConnection;
    QString RBtnConfirmation;
    QString LabelHostName;
    QString LabelDataFolder;
    QString LabelUserName;
    QString LabelPassword;
    QString BtnConnectionTest;
    QString LabelTestStateNot;
    QString LabelTestStateOk;
    QString LabelTestStateKo;
    QString TextConnectFirst;
    QString TextFinalizeTasks;
    QString TextEmptyParamNowAllowed;
    QString LabelCreateDotINIFile;
    QString LabelCreateCORVELANDatabase;
    QString CheckBoxCreateENT_01;
    // A failed test that the user can mend: the server refused the account, or no
    // server answers at the host ("%1").
    QString TextLoginRefused;
    QString TextServerUnreachable;
    // The connection page's title and the prompts of its fields ("%1": the typical user).
    QString LabelWriteTheData;
    QString PromptHostName;
    QString PromptDataFolder;
    QString PromptUserName;
    QString PromptPassword;
};

// Texts of the SQL Server connection wizard: those of the Firebird wizard with a title
// of its own.
class TIntlWizardMSSQL : public TIntlWizardFirebird {
public:
    explicit TIntlWizardMSSQL(TLanguageLocation ALang);
};
