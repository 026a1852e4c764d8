#include "ControllerLogin.h"

#include "ControllerMngPassword.h"
#include "Corvelan.DBController.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.ORMUser.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "IntlLogin.h"
#include "ModelLogin.h"
#include "ViewLogin.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TLoginController::TLoginController(TSetup& ASetup)
    : TViewController(ASetup), FIntl(std::make_unique<TIntlLogin>(ASetup.Language())) {
    ASetup.SetUserLogged(nullptr);
    FModel = std::make_unique<TLoginModel>(*ASetup.MainDBController(), ASetup.DisplayFormats());
}

TLoginController::~TLoginController() {
    if (FPasswordChange) delete FPasswordChange.data();
}

TFormLoginView* TLoginController::LoginView() const {
    return static_cast<TFormLoginView*>(View());
}

void TLoginController::Run() {
    auto* view = new TFormLoginView;
    AttachView(view);
    SetIntlViewTexts();
    view->BindKey(TFormKey::fkCancel, view->BtnCancel);
    GuardedConnect(view->BtnAccept, &QPushButton::clicked, [this] { ClickAccept(); });
    GuardedConnect(view->BtnCancel, &QPushButton::clicked, [this] { ClickCancel(); });
    GuardedConnect(view->ImageHelp, &QPushButton::clicked, [this] { ShowHelp(); });
    GuardedConnect(view->BtnToEnglish, &QPushButton::clicked,
                   [this] { ChangeLanguage(TLanguageLocation::en_GB); });
    GuardedConnect(view->BtnToSpanish, &QPushButton::clicked,
                   [this] { ChangeLanguage(TLanguageLocation::es_ES); });
    for (QLineEdit* edit : {view->EditUser, view->EditPassword})
        connect(edit, &QLineEdit::returnPressed, view->BtnAccept, &QPushButton::click);
    // A longer code could match no user.
    view->EditUser->setMaxLength(TUserOrm::CD_USER_Size);
    view->ApplyCommonAspects();
    ShowInitialPasswordWarnings();
    view->SetActiveControl(view->EditUser);
    view->show();
    view->raise();
    view->activateWindow();
}

void TLoginController::SetIntlViewTexts() {
    TFormLoginView* view = LoginView();
    view->BtnAccept->setText(FIntl->BtnAccept);
    view->BtnCancel->setText(FIntl->BtnCancel);
    view->LabelUser->setText(FIntl->LabelUser);
    view->LabelPassword->setText(FIntl->LabelPassword);
    view->LabelMissionTitle->setText(FIntl->LabelMissionTitle);
    view->LabelUserPasswordWarn->setText(FIntl->LabelUserPasswordWarn);
    view->LabelMasterPasswordWarn->setText(FIntl->LabelMasterPasswordWarn);
    view->setWindowTitle(FIntl->LabelMissionTitle);
}

void TLoginController::ShowInitialPasswordWarnings() {
    LoginView()->ShowWarning(LoginView()->LabelMasterPasswordWarn, FModel->GetMasterPasswordInitial());
    LoginView()->ShowWarning(LoginView()->LabelUserPasswordWarn, FModel->GetUserPasswordInitial());
}

QString TLoginController::TypedUser() const {
    return LoginView()->EditUser->text().trimmed();
}

void TLoginController::ClickAccept() {
    const QString user = TypedUser();
    const QString password = LoginView()->EditPassword->text().trimmed();
    if (user.isEmpty() || password.isEmpty()) {
        LoginView()->ShowMessage(FIntl->TextEmptyUserOrPassword);
        SetOption(TMenuShowed::msNone);
        return;
    }
    Accept(user, password);
}

void TLoginController::Accept(const QString& AUser, const QString& APassword) {
    if (!FModel->UserCorrect(AUser, APassword)) {
        LoginView()->ShowMessage(FIntl->TextUserOrPasswordAreWrong);
        SetOption(TMenuShowed::msNone);
        return;
    }
    // The user's and the installation's counters move together or not at all.
    TTransaction transaction(*Setup().MainDBController());
    FModel->RenewPasswordDigest(AUser, APassword);
    if (FModel->PasswordShallBeChanged(AUser)) {
        transaction.Commit();
        AskForPasswordChange(AUser);
        return;
    }
    FModel->IncreaseInstallationAccessCounter();
    transaction.Commit();
    SetOption(FModel->UserIsConfigurator(AUser) ? TMenuShowed::msAdmin : TMenuShowed::msMain);
    CloseWithResult(1);
}

void TLoginController::AskForPasswordChange(const QString& AUser) {
    const auto stored = FModel->GetUserLoggedData(AUser);
    auto* dialog = new TMngPasswordController(Setup());
    FPasswordChange = dialog;
    dialog->SetCurPassword(stored ? stored->FTHE_PASSWORD->AsString() : QString());
    dialog->SetOnResult(
        [this](QObject*, int AResult) { Guard([this, AResult] { ResultOfPasswordChange(AResult); }); });
    LoginView()->LayoutRoot->setEnabled(false);
    dialog->Run();
}

void TLoginController::ResultOfPasswordChange(int AResult) {
    TMngPasswordController* dialog = FPasswordChange;
    FPasswordChange = nullptr;
    if (!dialog) return;
    const QString newPassword = dialog->NewPassword();
    dialog->deleteLater();
    if (AResult != 1) {
        // Without the new password the program does not go on.
        SetOption(TMenuShowed::msNone);
        CloseWithResult(2);
        return;
    }
    FModel->UpdatePassword(TypedUser(), newPassword);
    ShowInitialPasswordWarnings();
    TMessage::Information(LoginView(), FIntl->TextPasswordChanged);
    LoginView()->EditPassword->clear();
    LoginView()->LayoutRoot->setEnabled(true);
    LoginView()->EditPassword->setFocus();
}

void TLoginController::ClickCancel() {
    SetOption(TMenuShowed::msNone);
    CloseWithResult(2);
}

void TLoginController::SetOption(TMenuShowed Value) {
    if (Value == FOption) return;
    FOption = Value;
    if (Value != TMenuShowed::msNone) Setup().SetUserLogged(FModel->GetUserLoggedData(TypedUser()));
}

void TLoginController::ChangeLanguage(TLanguageLocation ALanguage) {
    Setup().SetLanguage(ALanguage);
    FIntl = std::make_unique<TIntlLogin>(ALanguage);
    SetIntlViewTexts();
    if (FSaveLanguage) FSaveLanguage(LanguageLocationToText(ALanguage));
}

void TLoginController::CloseWithResult(int AResult) {
    FModalResult = AResult;
    CloseView();
}

void TLoginController::ViewClosing() {
    if (FModalResult == 0) FModalResult = 2;
    if (FOnResult) FOnResult(this, FModalResult);
}

QString TLoginController::HelpAddress() const {
    return TModuleMng::AssemblesHelpURL(Setup().Language(), TAppGroup::agAdministration, TAppModule::amLogin);
}
