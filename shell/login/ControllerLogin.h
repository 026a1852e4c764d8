#pragma once

#include "ControllerMngPassword.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.LanguageLocation.h"
#include "Corvelan.ModuleController.h"

#include <QPointer>

#include <functional>
#include <memory>

class TFormLoginView;
class TIntlLogin;
class TLoginModel;

// Which road the login opens: the administration menus for a configurator, the
// working menus for anyone else.
enum class TMenuShowed { msNone, msAdmin, msMain, msInvoicing, msAccounting };

// Receives the name of a language chosen in the login ("es_ES", "en_GB").
using TSaveLanguageMethod = std::function<void(const QString& ALanguage)>;

// The login dialog: checks a user and password against the system database, forces a
// due password change, counts the access, switches the language, and reports 1 (with
// Option and the logged user in the settings) or 2 through OnResult. Creating it makes
// sure a configurator exists and clears any logged user. The opener sets SaveLanguage
// and OnResult before Run and frees the controller in OnResult (deleteLater).
class TLoginController : public TViewController {
    Q_OBJECT

public:
    explicit TLoginController(TSetup& ASetup);
    ~TLoginController() override;

    // Shows the dialog, not modally.
    void Run() override;
    // The same as pressing Accept.
    void ClickAccept();
    void ClickCancel();
    void ChangeLanguage(TLanguageLocation ALanguage);

    TMenuShowed Option() const { return FOption; }
    void SetOnResult(TResultModalEvent Value) { FOnResult = std::move(Value); }
    void SetSaveLanguage(TSaveLanguageMethod Value) { FSaveLanguage = std::move(Value); }
    // 0 while open, 1 after a successful login, 2 after Cancel.
    int ModalResult() const { return FModalResult; }
    TFormLoginView* LoginView() const;
    TLoginModel& Model() const { return *FModel; }
    // The password change dialog while a due change is asked for.
    TMngPasswordController* PasswordChange() const { return FPasswordChange; }

protected:
    QString HelpAddress() const override;
    void ViewClosing() override;

private:
    void SetIntlViewTexts();
    void ShowInitialPasswordWarnings();
    void Accept(const QString& AUser, const QString& APassword);
    void AskForPasswordChange(const QString& AUser);
    void ResultOfPasswordChange(int AResult);
    void SetOption(TMenuShowed Value);
    void CloseWithResult(int AResult);
    QString TypedUser() const;

    std::unique_ptr<TIntlLogin> FIntl;
    std::unique_ptr<TLoginModel> FModel;
    TMenuShowed FOption = TMenuShowed::msNone;
    TResultModalEvent FOnResult;
    TSaveLanguageMethod FSaveLanguage;
    int FModalResult = 0;
    QPointer<TMngPasswordController> FPasswordChange;
};
