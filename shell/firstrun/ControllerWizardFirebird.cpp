#include "ControllerWizardFirebird.h"

#include "Corvelan.DBController.h"
#include "PhysicalDBOperations.h"
#include "ViewWizardConnection.h"

#include <QLabel>
#include <QLineEdit>

TWizardFirebirdController::TWizardFirebirdController()
    : TWizardConnectionController(new TFormWizardFirebird,
                                  std::make_unique<TIntlWizardFirebird>(TLanguageLocation::en_GB)) {}

std::unique_ptr<TIntlWizardFirebird> TWizardFirebirdController::MakeTexts(TLanguageLocation ALanguage) const {
    return std::make_unique<TIntlWizardFirebird>(ALanguage);
}

int TWizardFirebirdController::Execute() {
    TFirebirdProbe probe;
    probe.DBSubtype = FDBSubtype;
    probe.Execute(FDataFolder);
    TakeProbeOutcome(probe);
    FCreateENT_01 = probe.CreateENT_01;
    return 0;
}

void TWizardFirebirdController::Run() {
    const bool local = FDBSubtype == TDBSubtype::dbstFBEmbedded || FDBSubtype == TDBSubtype::dbstFBUSB;
    View()->LabelHostName->setVisible(!local);
    View()->EditHostName->setVisible(!local);
    if (local) {
        View()->EditDataFolder->setText(FDataFolder);
        View()->EditUserName->setText(QStringLiteral("sysdba"));
        View()->EditPassword->setText(FirebirdAdminPassword());
    } else {
        View()->EditUserName->setText(FirebirdServerUser());
    }
    Show();
}

void TWizardFirebirdController::ConnectionTest() {
    ReadConnectionFields();
    FDataFolder = View()->EditDataFolder->text().trimmed();
    FDatabase = TFirebirdProbe::NewDatabaseName();
    if (FDataFolder.isEmpty() || FUsername.isEmpty() || (IsServer() && FHostName.isEmpty())) {
        RefuseEmptyParameter();
        return;
    }
    TFirebirdProbe probe;
    probe.DBSubtype = FDBSubtype;
    probe.HostName = FHostName;
    probe.DataFolder = FDataFolder;
    probe.Database = FDatabase;
    probe.Username = FUsername;
    probe.Password = FPassword;
    probe.ConnectionIsPossible();
    TakeProbeOutcome(probe);
    if (!probe.OKConnect) ShowTestFailed(FailureText(FConnectErrorMessage));
}

// What the user can mend is said in the user's language; the engine's text otherwise.
QString TWizardFirebirdController::FailureText(const QString& AEngineText) const {
    if (IsFirebirdLoginRefusedError(AEngineText)) return Texts().TextLoginRefused;
    if (IsServer() && IsFirebirdServerUnreachableError(AEngineText))
        return Texts().TextServerUnreachable.arg(FHostName);
    return AEngineText;
}

void TWizardFirebirdController::TakeProbeOutcome(const TFirebirdProbe& AProbe) {
    FHostName = AProbe.HostName;
    FDataFolder = AProbe.DataFolder;
    FDatabase = AProbe.Database;
    FUsername = AProbe.Username;
    FPassword = AProbe.Password;
    FConnectErrorMessage = AProbe.ConnectErrorMessage;
    FCreateCORVELAN = AProbe.CreateCORVELAN;
    if (AProbe.OKConnect)
        ShowTestPassed();
    else
        FOKConnect = false;
}
