#pragma once

#include "ControllerWizard.h"
#include "Corvelan.DBTypes.h"
#include "Corvelan.LanguageLocation.h"
#include "IntlWizardBrenolit.h"

class TFormWizardBrenolit;

// The first-run wizard: greets the user, asks for the language, explains what follows
// and hands back the language and the engine to set up. It writes nothing.
class TWizardBrenolitController : public TWizardController {
    Q_OBJECT
public:
    enum TWizardStep { wsLanguage, wsPresentation, wsConfirmation };

    TWizardBrenolitController();

    // Shows the window, not modally.
    void Run();

    TLanguageLocation Language() const { return FLanguage; }
    TDBType DBType() const { return FDBType; }
    TDBSubtype DBSubtype() const { return FDBSubtype; }
    TFormWizardBrenolit* View() const { return FView; }

private:
    void SetNavigator(int AStep) override;
    void Next() override;
    void Finish() override;
    QString CancelQuestion() const override { return FIntl->TextCancelTheWizard; }
    void ChooseLanguage(TLanguageLocation ALanguage);
    void ApplyTexts();

    QPointer<TFormWizardBrenolit> FView;
    std::unique_ptr<TIntlWizardBrenolit> FIntl;
    TLanguageLocation FLanguage = TLanguageLocation::en_GB;
    TDBType FDBType = TDBType::dbtNone;
    TDBSubtype FDBSubtype = TDBSubtype::dbstNone;
};
