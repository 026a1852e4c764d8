#include "ControllerUsers.h"

#include "ControllerListProfiles.h"
#include "ControllerMngPassword.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TextFormat.h"
#include "ModelUsers.h"
#include "ViewStyledRows.h"
#include "ViewUsers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const QString Yes = QStringLiteral("Y");

bool IsConfigurator(const TUserOrm& AUser) {
    return AUser.FCONFIGURATOR->AsString() == Yes;
}

const QString UserCode = QStringLiteral("textCD_USER");
const QString UserDescription = QStringLiteral("textDS_USER");

const TAssignmentRowStyle AssignmentRow{QStringLiteral("DetailEnterpriseProfileStyle"),
                                        QStringLiteral("textCD_ENTERPRISE"), EnterpriseWithApplication};

} // namespace

TUsersController::TUsersController(TSetup& ASetup)
    : TAdminScreenController(ASetup),
      FModel(std::make_unique<TUsersModel>(*ASetup.MainDBController(), ASetup.DisplayFormats(), true)),
      FIntlUsers(ASetup.Language()) {
    CreateModuleMng(TAppModule::amUsers, TAppGroup::agAdministration);
}

TUsersController::~TUsersController() = default;

TUsersView* TUsersController::UsersView() const {
    return static_cast<TUsersView*>(View());
}

TFormModuleView* TUsersController::CreateModuleView() {
    auto* view = new TUsersView;
    view->SetPosition(TFormPosition::poScreenCenter);
    Model().SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    return view;
}

void TUsersController::RegisterControls() {
    TUsersView* view = UsersView();
    WireAdminView();
    WireUsersView();
    for (QWidget* control : QList<QWidget*>{view->BtnFirst, view->BtnPrior, view->BtnNext, view->BtnLast})
        view->ModeListAdd(control, TMode::fmView);
    for (QWidget* control : QList<QWidget*>{view->BtnRESET_PWD, view->BtnChangePassword})
        view->ModeListAdd(control, TMode::fmEdit);
    for (QWidget* control :
         QList<QWidget*>{view->BtnIncludeProfile, view->BtnExcludeProfile, view->BtnGoSearch})
        view->ModeListAdd(control, TMode::fmView);
    view->ModeListAdd(view->EditCD_USER, TMode::fmEdit, {TValidationType::vtNotEmpty});
    view->ModeListAdd(view->EditDS_USER, TMode::fmEdit);
    view->ModeListAdd(view->CheckBoxADMINISTRATOR, TMode::fmEdit);
    view->ModeListAdd(view->CheckBoxRESET_PWD_NT, TMode::fmReadOnly);
    view->ModeListAdd(view->GridMain, TMode::fmView);
    SetRowStyle(std::make_unique<TStyledRow>(QStringLiteral("UserStyle"),
                                             QList<QStringList>{{UserCode}, {UserDescription}}),
                [this](TStyledRow& ARow, int ARecord) {
                    const TUserOrm& user = *FListItems[static_cast<size_t>(ARecord)];
                    ARow.SetText(UserCode, user.FCD_USER->AsString());
                    ARow.SetText(UserDescription, user.FDS_USER->AsString());
                });
}

void TUsersController::WireUsersView() {
    TUsersView* view = UsersView();
    connect(view->BtnRESET_PWD, &QToolButton::clicked, this,
            [this] { Guard([this] { ForceNewPassword(); }); });
    connect(view->BtnChangePassword, &QToolButton::clicked, this,
            [this] { Guard([this] { ChangePassword(); }); });
}

void TUsersController::SetIntlViewTexts() {
    TAdminScreenController::SetIntlViewTexts();
    FIntlUsers.ChangeLanguage(Setup().Language());
    const TIntlUsers& texts = FIntlUsers;
    TUsersView* view = UsersView();
    view->setWindowTitle(TIntlCommon(Setup().Language()).CaptionUsers);
    view->LabelCode->setText(texts.LabelCode);
    view->LabelDescription->setText(texts.LabelDescription);
    view->CheckBoxADMINISTRATOR->setText(texts.CheckBoxADMINISTRATOR);
    view->CheckBoxRESET_PWD_NT->setText(texts.CheckBoxRESET_PWD_NT);
    view->LabelTitleList->setText(texts.LabelTitleList);
    Rows().SetHeaders({texts.LabelCode});
}

// The list

TDBListModel& TUsersController::ListModel() const {
    return *FModel;
}

void TUsersController::ReadList() {
    FShowItem = nullptr;
    FListItems.clear();
    for (; !Model().Eof(); Model().Next()) {
        FListItems.push_back(Model().GetCurrent());
        FListItems.back()->InViewIndex = static_cast<int>(FListItems.size()) - 1;
    }
    Rows().Reset(static_cast<int>(FListItems.size()), [this](int ARow, int) {
        return FListItems[static_cast<size_t>(ARow)]->FCD_USER->AsString();
    });
    if (FListItems.empty()) {
        ShowRecord(nullptr);
        ShowAssignments({}, AssignmentRow);
    }
    SelectRow(0);
}

void TUsersController::ShowSelected() {
    const int row = SelectedRow();
    if (FState != stBrowsing || row < 0 || row >= static_cast<int>(FListItems.size())) return;
    FShowItem = FListItems[static_cast<size_t>(row)].get();
    ShowRecord(FShowItem);
    ShowAssignments(Model().LoadUserEnterpriseProfiles(FShowItem->FCD_USER->AsString()), AssignmentRow);
}

TCustomOrm* TUsersController::SelectedRecord() {
    return FShowItem;
}

void TUsersController::ShowRecord(const TUserOrm* AUser) {
    TUsersView* view = UsersView();
    view->EditCD_USER->setText(AUser ? AUser->FCD_USER->AsString() : QString());
    view->EditDS_USER->setText(AUser ? AUser->FDS_USER->AsString() : QString());
    view->CheckBoxADMINISTRATOR->setChecked(AUser && IsConfigurator(*AUser));
    view->CheckBoxRESET_PWD_NT->setChecked(AUser && AUser->FRESET_PWD_NT->AsString() == Yes);
}

void TUsersController::ReadEdits() {
    TUsersView* view = UsersView();
    FEditItem->FCD_USER->SetAsString(view->EditCD_USER->text().trimmed());
    FEditItem->FDS_USER->SetAsString(view->EditDS_USER->text().trimmed());
    FEditItem->FCONFIGURATOR->SetAsString(view->CheckBoxADMINISTRATOR->isChecked() ? Yes
                                                                                   : QStringLiteral("N"));
}

// Editing

void TUsersController::StartEditing(std::unique_ptr<TUserOrm> AItem, TState AState) {
    TUsersView* view = UsersView();
    FEditItem = std::move(AItem);
    FState = AState;
    ShowRecord(FEditItem.get());
    view->ShowEditPage();
    view->SetFormMode(TMode::fmEdit);
    view->EditCD_USER->setFocus();
}

void TUsersController::OnClick_New() {
    FEditItem.reset();
    auto user = std::make_unique<TUserOrm>(Setup().DisplayFormats());
    user->New();
    user->DisableCalcs();
    Model().SetDefaultValues(*user);
    user->EnableCalcs();
    Model().DBIntegrity()->ClearOriginalValues();
    StartEditing(std::move(user), stAdding);
}

void TUsersController::OnClick_Modify() {
    if (FListItems.empty() || !FShowItem) {
        UsersView()->ShowMessage(TIntlCommon(Setup().Language()).TextTheTableIsEmpty);
        return;
    }
    Model().DBIntegrity()->ClearOriginalValues();
    Model().DBIntegrity()->AddOriginalValue(FShowItem->FCD_USER);
    FEditItem.reset();
    auto user = FShowItem->Clone();
    user->Edit();
    StartEditing(std::move(user), stModifying);
}

void TUsersController::OnClick_Delete() {
    TUsersView* view = UsersView();
    const TIntlCommon common(Setup().Language());
    if (FListItems.empty() || !FShowItem) {
        view->ShowMessage(common.TextTheTableIsEmpty);
        return;
    }
    if (TMessage::MessageFormRef(common.TextAskForDelete, TMessageType::mtConfirmation, mbAceptarCancelar,
                                 TDefaultBtn::dbSecond, view) != TModalResult::mrOk)
        return;
    const int selectAfter = qMax(0, SelectedRow() - 1);
    const int lastBefore = Rows().rowCount() - 1;
    try {
        Model().Delete(*FShowItem);
    } catch (const Exception& failure) {
        view->ShowMessage(failure.Message());
        return;
    }
    BroadcastMessage(static_cast<int>(TAppModule::amUsers), TControllersManager::MsgRowChanged);
    Search(view->EditSearch->text());
    if (lastBefore <= 0)
        view->ShowSearchPage();
    else
        SelectRow(selectAfter);
}

// The duplicate test ignores letter case, as the login does; the former code of
// the user being modified is his own.
bool TUsersController::ValidateEdited() {
    TUsersView* view = UsersView();
    ReadEdits();
    if (!ValidateView()) return false;
    const QString code = FEditItem->FCD_USER->AsString();
    const QString former = FState == stModifying ? FShowItem->FCD_USER->AsString() : QString();
    if (Model().CodeTaken(code, former)) {
        view->ShowMessage(
            FormatText(TIntlCommon(Setup().Language()).TextPKProvidedExists, {view->LabelCode->text()}));
        return false;
    }
    return Model().BusinessRulesValidate(*FEditItem);
}

void TUsersController::OnClick_Accept() {
    if (!FEditItem || !ValidateEdited()) return;
    if (FState == stAdding) {
        RunChild(NewPasswordDialog(
            [this](TMngPasswordController& dialog, int result) { PasswordSet(dialog, result); }));
        return;
    }
    if (SaveModified()) Finish(FEditItem->FCD_USER->AsString());
}

// A configurator holds no assignment: they go, once the user agrees, with the
// user's update. A refusal of the model keeps the screen editing.
bool TUsersController::SaveModified() {
    TUsersView* view = UsersView();
    const bool dropAssignments =
        IsConfigurator(*FEditItem) && view->TreeViewProfiles->topLevelItemCount() > 0;
    if (dropAssignments && TMessage::Confirmation(view, FIntlUsers.TextDeleteProfileList,
                                                  TBtnMessage::mbNo) != TModalResult::mrYes)
        return false;
    FEditItem->Post();
    try {
        Model().Update(*FEditItem, *FShowItem);
        if (dropAssignments) Model().DeleteAllProfiles(*FEditItem);
    } catch (const Exception& failure) {
        FEditItem->Edit();
        view->ShowMessage(failure.Message());
        return false;
    }
    return true;
}

void TUsersController::Finish(const QString& ACode) {
    TUsersView* view = UsersView();
    FEditItem.reset();
    FState = stBrowsing;
    view->SetFormMode(TMode::fmView);
    Search(view->EditSearch->text());
    for (int row = 0; row < static_cast<int>(FListItems.size()); ++row)
        if (FListItems[static_cast<size_t>(row)]->FCD_USER->AsString().compare(ACode, Qt::CaseInsensitive) ==
            0) {
            SelectRow(row);
            break;
        }
}

void TUsersController::OnClick_Cancel() {
    if (FEditItem) FEditItem->Cancel();
    FEditItem.reset();
    FState = stBrowsing;
    UsersView()->SetFormMode(TMode::fmView);
    ShowRecord(FShowItem);
}

// Passwords

TMngPasswordController*
TUsersController::NewPasswordDialog(std::function<void(TMngPasswordController&, int)> AOnResult) {
    auto* dialog = new TMngPasswordController(Setup());
    dialog->SetOnResult(ChildResult([dialog, AOnResult](int AResult) { AOnResult(*dialog, AResult); }));
    return dialog;
}

void TUsersController::PasswordSet(TMngPasswordController& ADialog, int AResult) {
    if (AResult == 2) UsersView()->ShowMessage(FIntlUsers.TextAssignAValidPassword);
    if (AResult != 1 || !FEditItem) return;
    FEditItem->FTHE_PASSWORD->SetAsString(ADialog.NewPassword());
    FEditItem->Post();
    try {
        Model().Insert(*FEditItem);
    } catch (const Exception& failure) {
        FEditItem->Edit();
        UsersView()->ShowMessage(failure.Message());
        return;
    }
    Finish(FEditItem->FCD_USER->AsString());
}

void TUsersController::ForceNewPassword() {
    if (!FEditItem) return;
    if (TMessage::Confirmation(UsersView(), FIntlUsers.TextWillForceChangeOfPassword, TBtnMessage::mbNo) !=
        TModalResult::mrYes)
        return;
    FEditItem->FRESET_PWD_NT->SetAsString(Yes);
    UsersView()->CheckBoxRESET_PWD_NT->setChecked(true);
}

void TUsersController::ChangePassword() {
    if (!FEditItem) return;
    ReadEdits();
    RunChild(NewPasswordDialog(
        [this](TMngPasswordController& dialog, int result) { PasswordChanged(dialog, result); }));
}

void TUsersController::PasswordChanged(TMngPasswordController& ADialog, int AResult) {
    if (AResult == 2) UsersView()->ShowMessage(FIntlUsers.TextAssignAValidPassword);
    if (AResult != 1 || !FEditItem) return;
    FEditItem->FTHE_PASSWORD->SetAsString(ADialog.NewPassword());
    FEditItem->FRESET_PWD_NT->SetAsString(Yes);
    ShowRecord(FEditItem.get());
    UsersView()->ShowMessage(FIntlUsers.TextThePasswordWasChanged);
}

// Assignments

void TUsersController::IncludeAssignment() {
    if (!FShowItem) return;
    if (IsConfigurator(*FShowItem)) {
        UsersView()->ShowMessage(FIntlUsers.TextCantInsertProfiles);
        return;
    }
    auto* picker = new TListEnterpriseProfilesController(Setup());
    picker->FCD_USER = FShowItem->FCD_USER->AsString();
    OpenPicker(picker);
}

void TUsersController::AssignmentChosen(const TUserEnterpriseProfileOrm& AAssignment) {
    Model().InsertProfile(AAssignment);
    ShowSelected();
}

void TUsersController::DeleteAssignment(const TUserEnterpriseProfileOrm& AAssignment) {
    Model().DeleteProfile(AAssignment);
}

QString TUsersController::TextSelectAProfile() const {
    return FIntlUsers.TextSelectAProfile;
}
