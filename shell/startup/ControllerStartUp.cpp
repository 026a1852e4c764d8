#include "ControllerStartUp.h"

#include "Corvelan.Clock.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.InstallationKey.h"
#include "Corvelan.ReportsServer.h"
#include "Corvelan.Setup.h"
#include "InvoicedNoteMarks.h"
#include "ViewStartUp.h"

#include <QEventLoop>
#include <QLabel>

TStartUpController::TStartUpController(TSetup& ASetup)
    : TViewController(ASetup), FTimer(TClock::Current().CreateTimer()) {
    if (!ASetup.DBController())
        throw Exception(QStringLiteral("The start-up needs an open enterprise connection"));
    FModel = std::make_unique<TStartUpModel>(*ASetup.DBController(), ASetup.DisplayFormats(), false);
    FModel->SetSetup(&ASetup);
    FModel->Language = ASetup.Language();
    FModel->DoInitialize();
    FTimer->SetInterval(MessageMsec);
    FTimer->SetOnTimeout([this] { Finish(); });
}

TStartUpController::~TStartUpController() = default;

TFormStartUpView* TStartUpController::StartUpView() const {
    return static_cast<TFormStartUpView*>(View());
}

void TStartUpController::Run() {
    auto* view = new TFormStartUpView;
    AttachView(view);
    view->TextMessage->clear();
    SetIntlViewTexts();
    FModel->SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->show();
    OnShowForm();
}

void TStartUpController::SetIntlViewTexts() {
    FIntlStartUp = std::make_unique<TIntlStartUp>(Setup().Language());
}

void TStartUpController::MessageListener(int ASenderID, int AMessageID) {
    if (AMessageID == TControllersManager::MsgLanguageChanged) SetIntlViewTexts();
}

void TStartUpController::OnShowForm() {
    QStringList notices = InstallationKey::TakeNotices(IsSpanishLanguage(Setup().Language()));
    try {
        StoredSecret::RewriteOutdatedSettings();
    } catch (const Exception& e) {
        notices << e.Message();
    }
    try {
        FModel->AddMissingColumns();
        FModel->FillMissingCounts();
        FModel->WidenNarrowColumns();
    } catch (const Exception& e) {
        notices << e.Message();
    }
    // The delivery notes' marks spare the invoicing tools a look-up per note; without them
    // the tools read the invoice lines as before, so a refusal waits for the next start.
    try {
        KeepInvoicedNoteMarks(*Setup().DBController());
    } catch (const Exception&) {
    }
    try {
        FModel->InstallShippedReports();
    } catch (const Exception& e) {
        notices << FIntlStartUp->TextLayoutsNotInstalled.arg(e.Message());
    }
    // An installation without a reports server has nothing more to bring in line.
    if (TReportsServer::IsConfigured()) {
        if (!FModel->ConnectRemoteDB())
            notices << QStringLiteral("It was not possible the remote connection");
        else if (!FModel->SynchronizeCatalogue())
            notices << QStringLiteral("It was not possible the synchronization");
    }
    if (notices.isEmpty())
        Finish();
    else
        ShowFailure(notices.join(u'\n'));
}

void TStartUpController::ShowFailure(const QString& AText) {
    if (StartUpView()) StartUpView()->TextMessage->setText(AText);
    FTimer->SetInterval(MessageMsec);
    FTimer->Start();
}

void TStartUpController::Finish() {
    FTimer->Stop();
    if (FFinished) return;
    FFinished = true;
    emit FinishedChanged();
}

void RunStartUpSynchronisation(TControllersManager& AManager, TSetup& ASetup) {
    const int index =
        AManager.Instantiate(TControllerClass::Named(QStringLiteral("TStartUpController")), ASetup, true);
    auto& controller = dynamic_cast<TStartUpController&>(AManager.Controllers(index));
    if (!controller.Finished()) {
        QEventLoop loop;
        QObject::connect(&controller, &TStartUpController::FinishedChanged, &loop, &QEventLoop::quit);
        loop.exec();
    }
    controller.CloseView();
}
