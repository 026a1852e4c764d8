#include "ControllerIssueReporting.h"

#include "ControllerSendMail.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "ORMIssueReporting.h"
#include "ShellScreens.h"
#include "ViewIssueReporting.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString ConfigUserController = QStringLiteral("TConfigUserController");
const QString IssueReportingController = QStringLiteral("TIssueReportingController");

TMailAccountProvider& Provider() {
    static TMailAccountProvider provider;
    return provider;
}

} // namespace

TIssueReportingController::TIssueReportingController(TSetup& ASetup) : TViewController(ASetup) {}

TIssueReportingController::~TIssueReportingController() = default;

void TIssueReportingController::SetMailAccountProvider(TMailAccountProvider AProvider) {
    Provider() = std::move(AProvider);
}

std::optional<TUserMailAccount> TIssueReportingController::MailAccount() {
    return Provider() ? Provider()() : std::nullopt;
}

TIssueReportingView* TIssueReportingController::IssueView() const {
    return static_cast<TIssueReportingView*>(View());
}

void TIssueReportingController::Run() {
    auto* view = new TIssueReportingView;
    AttachView(view);
    InitializeView();
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->setWindowTitle(QStringLiteral("Reporte de una Incidencia"));
    view->show();
}

void TIssueReportingController::InitializeView() {
    TIssueReportingView* view = IssueView();
    const auto account = MailAccount();
    view->ModeListAdd(view->BtnNotify, account && account->Checked ? TMode::fmView : TMode::fmDisabled);
    view->ModeListAdd(view->BtnConfigEmail, account ? TMode::fmView : TMode::fmDisabled);
    view->ModeListAdd(view->BtnContinue, TMode::fmView);
    view->ModeListAdd(view->EditEMAIL, TMode::fmView, {TValidationType::vtNotEmpty});
    view->ModeListAdd(view->EditDESCRIPTION, TMode::fmView, {TValidationType::vtNotEmpty});
    view->BindKey(TFormKey::fkAccept, view->BtnNotify);
    view->BindKey(TFormKey::fkCancel, view->BtnContinue);
    GuardedConnect(view->BtnNotify, &QPushButton::clicked, [this] { OnClick_Notify(); });
    GuardedConnect(view->BtnContinue, &QPushButton::clicked, [this] { OnClick_Continue(); });
    GuardedConnect(view->BtnConfigEmail, &QPushButton::clicked, [this] { OnClick_ConfigEmail(); });
    GuardedConnect(view->ImageHelpEdit, &QPushButton::clicked, [this] { ShowHelp(); });
}

void TIssueReportingController::SetIssueData(std::unique_ptr<TIssueReportingOrm> AIssue) {
    FIssueData = std::move(AIssue);
    TIssueReportingView* view = IssueView();
    if (!view || !FIssueData) return;
    view->EditDESCRIPTION->setPlainText(FIssueData->FMESSAGE->AsString());
    view->MemoIssueText->setPlainText(IssueReporting::IssueText(Setup(), *FIssueData).join(u'\n'));
    view->SwitchTo3D(view->LayoutRoot);
    view->SwitchTo2D();
}

void TIssueReportingController::OnClick_Notify() {
    TIssueReportingView* view = IssueView();
    const auto account = MailAccount();
    if (!account || !view->Validate()) return;
    const QString description = view->EditDESCRIPTION->toPlainText();
    TSendMailController mail;
    IssueReporting::PrepareMail(mail, *account, description,
                                IssueReporting::MailBody(description, view->EditEMAIL->text(),
                                                         view->MemoIssueText->toPlainText().split(u'\n')));
    try {
        mail.Send();
    } catch (const Exception& failure) {
        TMessage::Error(view, QStringLiteral("EXCEPTION: message = ") + failure.Message());
        return;
    }
    view->ShowMessage(QStringLiteral("La incidencia se ha notificado."));
}

void TIssueReportingController::OnClick_Continue() {
    CloseView();
}

void TIssueReportingController::OnClick_ConfigEmail() {
    // The user configuration screen belongs to the administration screens.
    if (CallerManager()) OpenScreenByName(*CallerManager(), Setup(), ConfigUserController);
}

void TIssueReportingController::BringToFront() {
    TViewController::BringToFront();
    if (IssueView()) IssueView()->AnimationActivate(IssueView()->LayoutRoot);
}

QString TIssueReportingController::HelpAddress() const {
    // The report has no page of its own: the help index then.
    const TAppModule page = HelpPageOf(TAppModule::amIssueReporting).isEmpty() ? TAppModule::amIndex
                                                                               : TAppModule::amIssueReporting;
    return TModuleMng::AssemblesHelpURL(Setup().Language(), TAppGroup::agAdministration, page);
}

void TIssueReportingController::ViewClosing() {
    FIssueData.reset();
}

void RegisterIssueReportingController() {
    TControllerClass::Register<TIssueReportingController>(IssueReportingController);
}

void ShowIssueReport(TControllersManager& AControllers, TSetup& ASetup, const TFailureReport& AFailure) {
    auto issue = IssueReporting::IssueFromFailure(AFailure, ASetup.DisplayFormats());
    const int index =
        AControllers.Instantiate(TControllerClass::Named(IssueReportingController), ASetup, false);
    if (auto* report = qobject_cast<TIssueReportingController*>(&AControllers.Controllers(index)))
        report->SetIssueData(std::move(issue));
}
