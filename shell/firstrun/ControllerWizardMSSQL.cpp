#include "ControllerWizardMSSQL.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"
#include "ViewWizardConnection.h"

TWizardMSSQLController::TWizardMSSQLController()
    : TWizardConnectionController(new TFormWizardMSSQL,
                                  std::make_unique<TIntlWizardMSSQL>(TLanguageLocation::en_GB)) {}

std::unique_ptr<TIntlWizardFirebird> TWizardMSSQLController::MakeTexts(TLanguageLocation ALanguage) const {
    return std::make_unique<TIntlWizardMSSQL>(ALanguage);
}

void TWizardMSSQLController::Run() {
    Show();
}

void TWizardMSSQLController::ConnectionTest() {
    ReadConnectionFields();
    FDatabase = QStringLiteral("master");
    if (FHostName.isEmpty() || FUsername.isEmpty()) {
        RefuseEmptyParameter();
        return;
    }
    try {
        TDBController connection(TDBType::dbtMSSQL, TDBSubtype::dbstNone);
        connection.SetHostName(FHostName);
        connection.SetDatabase(FDatabase);
        connection.SetUserName(FUsername);
        connection.SetPlainPassword(FPassword);
        connection.OpenConnection();
        FCreateCORVELAN = !connection.DatabaseExists(QStringLiteral("CORVELAN"));
    } catch (const Exception& e) {
        ShowTestFailed(e.Message());
        return;
    }
    ShowTestPassed();
}
