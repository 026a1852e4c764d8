#pragma once

#include "ControllerWizardConnection.h"

// The SQL Server counterpart of the Firebird wizard: names the server and an account
// with SQL Server authentication, tests it against the master database and learns
// whether the system database exists there.
class TWizardMSSQLController : public TWizardConnectionController {
    Q_OBJECT
public:
    TWizardMSSQLController();
    void Run();

private:
    std::unique_ptr<TIntlWizardFirebird> MakeTexts(TLanguageLocation ALanguage) const override;
    void ConnectionTest() override;
    void Finish() override { FinishWizard(false); }
};
