#pragma once

#include "Corvelan.ModuleController.h"
#include "Corvelan.UserPassword.h"

#include <memory>

class TIntlMngPassword;
class TMngPasswordView;

// The password change dialog: the user types a new password twice; an empty one, two
// different entries and the current password are refused. It stores nothing: on
// Accept it hands the new password's digest back through OnResult (1), on Cancel it
// reports 2. The caller may set the digest of the current password before Run.
//
//   auto* dialog = new TMngPasswordController(Setup);
//   dialog->SetCurPassword(user.THE_PASSWORD);
//   dialog->SetOnResult([=](QObject*, int result) {
//       if (result == 1) Store(dialog->NewPassword());
//       dialog->deleteLater();
//   });
//   dialog->Run();
class TMngPasswordController : public TViewController {
    Q_OBJECT

public:
    explicit TMngPasswordController(TSetup& ASetup);
    ~TMngPasswordController() override;

    // Shows the dialog, not modally.
    void Run() override;
    // Message 2: the texts of the current language.
    void MessageListener(int ASenderID, int AMessageID) override;

    const QString& CurPassword() const { return FCurPassword; }
    void SetCurPassword(const QString& Value) { FCurPassword = Value; }
    // The accepted digest (SaltedPasswordDigest); the current one until Accept succeeds,
    // an earlier version's SHA-1 digest in upper case.
    QString NewPassword() const {
        return IsUserPasswordDigest(FCurPassword) ? FCurPassword.toUpper() : FCurPassword;
    }
    void SetOnResult(TResultModalEvent Value) { FOnResult = std::move(Value); }
    // 0 while open, 1 after Accept, 2 after Cancel.
    int ModalResult() const { return FModalResult; }
    TMngPasswordView* PasswordView() const;

    void ClickAccept();
    void ClickCancel();

protected:
    QString HelpAddress() const override;
    void ViewClosing() override;

private:
    void SetIntlViewTexts();
    void CloseWithResult(int AResult);

    std::unique_ptr<TIntlMngPassword> FIntl;
    QString FCurPassword;
    TResultModalEvent FOnResult;
    int FModalResult = 0;
};
