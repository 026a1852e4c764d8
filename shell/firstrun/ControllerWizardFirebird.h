#pragma once

#include "ControllerWizardConnection.h"
#include "Corvelan.DBTypes.h"
#include "FirebirdProbe.h"

// Where the Firebird databases will live and whether the engine can create files
// there: silently with the default account (Execute), or in a dialog where the user
// types the connection and tests it (Run). It only decides and reports.
class TWizardFirebirdController : public TWizardConnectionController {
    Q_OBJECT
public:
    TWizardFirebirdController();

    TDBSubtype DBSubtype() const { return FDBSubtype; }
    void SetDBSubtype(TDBSubtype AValue) { FDBSubtype = AValue; }
    QString DataFolder() const { return FDataFolder; }
    void SetDataFolder(const QString& AValue) { FDataFolder = AValue; }
    QString ConnectErrorMessage() const { return FConnectErrorMessage; }

    // The silent probe: shows nothing and does not report a result.
    int Execute();
    void Run();

private:
    std::unique_ptr<TIntlWizardFirebird> MakeTexts(TLanguageLocation ALanguage) const override;
    void ConnectionTest() override;
    void Finish() override { FinishWizard(true); }
    void TakeProbeOutcome(const TFirebirdProbe& AProbe);
    QString FailureText(const QString& AEngineText) const;
    bool IsServer() const { return FDBSubtype == TDBSubtype::dbstFBServer; }

    TDBSubtype FDBSubtype = TDBSubtype::dbstNone;
    QString FDataFolder;
    QString FConnectErrorMessage;
};
