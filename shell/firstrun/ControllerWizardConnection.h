#pragma once

#include "ControllerWizard.h"
#include "Corvelan.LanguageLocation.h"
#include "IntlWizardFirebird.h"

#include <QPointer>

class TFormWizardConnection;

// What the database connection wizards share: a connection page whose test must
// succeed before Next, and a confirmation page that tells what will be created.
class TWizardConnectionController : public TWizardController {
    Q_OBJECT
public:
    enum TWizardStep { wsConnection, wsConfirmation };
    enum class TTestState { NotTested, Passed, Failed };

    TLanguageLocation Language() const { return FLanguage; }
    void SetLanguage(TLanguageLocation AValue) { FLanguage = AValue; }
    QString HostName() const { return FHostName; }
    QString Database() const { return FDatabase; }
    QString Username() const { return FUsername; }
    QString Password() const { return FPassword; }
    bool OKConnect() const { return FOKConnect; }
    bool CreateCORVELAN() const { return FCreateCORVELAN; }
    bool CreateENT_01() const { return FCreateENT_01; }
    TTestState TestState() const { return FTestState; }
    TFormWizardConnection* View() const { return FView; }

    // The colours of the test state.
    static QColor TestStateColour(TTestState AState);

protected:
    TWizardConnectionController(TFormWizardConnection* AView, std::unique_ptr<TIntlWizardFirebird> AIntl);

    virtual std::unique_ptr<TIntlWizardFirebird> MakeTexts(TLanguageLocation ALanguage) const = 0;
    virtual void ConnectionTest() = 0;
    // Shows the window, not modally, with the texts of Language.
    void Show();
    // Reads the edits, trimmed, into host, user and password.
    void ReadConnectionFields();
    void RefuseEmptyParameter();
    void ShowTestPassed();
    void ShowTestFailed(const QString& AMessage);
    void FinishWizard(bool AHideFirst);
    const TIntlWizardFirebird& Texts() const { return *FIntl; }

    QString FHostName;
    QString FDatabase;
    QString FUsername;
    QString FPassword;
    bool FOKConnect = false;
    bool FCreateCORVELAN = false;
    bool FCreateENT_01 = false;

private:
    void SetNavigator(int AStep) override;
    void Next() override;
    QString CancelQuestion() const override { return FIntl->TextCancelTheWizard; }
    void SetTestState(TTestState AState);
    void ApplyTexts();

    QPointer<TFormWizardConnection> FView;
    std::unique_ptr<TIntlWizardFirebird> FIntl;
    TLanguageLocation FLanguage = TLanguageLocation::en_GB;
    TTestState FTestState = TTestState::NotTested;
};
