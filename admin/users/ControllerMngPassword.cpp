#include "ControllerMngPassword.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.Setup.h"
#include "Corvelan.UserPassword.h"
#include "IntlMngPassword.h"
#include "ViewMngPassword.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TMngPasswordController::TMngPasswordController(TSetup& ASetup) : TViewController(ASetup) {}

TMngPasswordController::~TMngPasswordController() = default;

TMngPasswordView* TMngPasswordController::PasswordView() const {
    return static_cast<TMngPasswordView*>(View());
}

void TMngPasswordController::Run() {
    auto* view = new TMngPasswordView;
    AttachView(view);
    view->ModeListAdd(view->EditPASSWORD_1, TMode::fmView);
    view->ModeListAdd(view->EditPASSWORD_2, TMode::fmView);
    view->ModeListAdd(view->BtnAccept, TMode::fmView);
    view->BindKey(TFormKey::fkAccept, view->BtnAccept);
    view->BindKey(TFormKey::fkCancel, view->BtnCancel);
    connect(view->BtnAccept, &QPushButton::clicked, this, [this] { Guard([this] { ClickAccept(); }); });
    connect(view->BtnCancel, &QPushButton::clicked, this, [this] { Guard([this] { ClickCancel(); }); });
    connect(view->ImageHelp, &QPushButton::clicked, this, [this] { Guard([this] { ShowHelp(); }); });
    for (QLineEdit* edit : {view->EditPASSWORD_1, view->EditPASSWORD_2})
        connect(edit, &QLineEdit::returnPressed, view->BtnAccept, &QPushButton::click);
    SetIntlViewTexts();
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    // The first caption is the same in every language until the language changes.
    view->setWindowTitle(TIntlMngPassword::FirstCaption());
    view->SetActiveControl(view->EditPASSWORD_1);
    view->show();
    view->activateWindow();
}

void TMngPasswordController::SetIntlViewTexts() {
    FIntl = std::make_unique<TIntlMngPassword>(Setup().Language());
    TMngPasswordView* view = PasswordView();
    view->setWindowTitle(FIntl->Caption);
    view->BtnCancel->setText(FIntl->BtnCancel);
    view->BtnAccept->setText(FIntl->BtnAccept);
    view->LabelTitleText->setText(FIntl->LabelTitle);
    view->LabelEditPassword->setText(FIntl->LabelEditPassword);
    view->LabelEditRepeat->setText(FIntl->LabelEditRepeat);
}

void TMngPasswordController::MessageListener(int, int AMessageID) {
    if (AMessageID == TControllersManager::MsgLanguageChanged && PasswordView()) SetIntlViewTexts();
}

void TMngPasswordController::ClickAccept() {
    TMngPasswordView* view = PasswordView();
    const QString first = view->EditPASSWORD_1->text();
    if (first.trimmed().isEmpty()) {
        view->ShowMessage(TIntlMngPassword::TextEmptyPassword());
        return;
    }
    if (first != view->EditPASSWORD_2->text()) {
        view->ShowMessage(TIntlMngPassword::TextPasswordsDiffer());
        return;
    }
    if (UserPasswordMatches(first, FCurPassword)) {
        view->ShowMessage(TIntlMngPassword::TextSamePassword());
        return;
    }
    FCurPassword = SaltedPasswordDigest(first);
    CloseWithResult(1);
}

void TMngPasswordController::ClickCancel() {
    CloseWithResult(2);
}

void TMngPasswordController::CloseWithResult(int AResult) {
    FModalResult = AResult;
    CloseView();
}

void TMngPasswordController::ViewClosing() {
    // Closed by other means, the result stays 0.
    if (FOnResult) FOnResult(this, FModalResult);
}

QString TMngPasswordController::HelpAddress() const {
    return TModuleMng::AssemblesHelpURL(Setup().Language(), TAppGroup::agAdministration,
                                        TAppModule::amMngPassword);
}
