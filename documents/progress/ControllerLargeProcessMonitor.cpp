#include "ControllerLargeProcessMonitor.h"

#include "Corvelan.Clock.h"
#include "Corvelan.ControllerShowProgress.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.Setup.h"
#include "ViewLargeProcessMonitor.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace {

const QString ClassName = QStringLiteral("TLargeProcessMonitorController");

qint64 SteadyMsecs() {
    return TClock::Current().SteadyMsecs();
}

// Rounded half to even, but never 100 while steps remain (999 of 1000 shows 99).
int PercentShown(int APosition, int AMax) {
    if (APosition < AMax && APosition * 200LL >= AMax * 199LL) return 99;
    return TShowProgressController::Percent(APosition, AMax);
}

} // namespace

TLargeProcessMonitorController::TLargeProcessMonitorController(TSetup& ASetup) : TViewController(ASetup) {}

TLargeProcessMonitorView* TLargeProcessMonitorController::MonitorView() const {
    return static_cast<TLargeProcessMonitorView*>(View());
}

void TLargeProcessMonitorController::Run() {
    auto* view = new TLargeProcessMonitorView;
    AttachView(view);
    view->ModeListAdd(view->BtnCancel, TMode::fmEdit);
    connect(view->BtnCancel, &QPushButton::clicked, this, [this] { Guard([this] { OnClick_Cancel(); }); });
    connect(view->ImageHelp, &QToolButton::clicked, this, [this] { Guard([this] { ShowHelp(); }); });
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmEdit);
    view->setWindowTitle(QStringLiteral("Large Process Monitoring"));
    view->ProgressBar->setRange(0, qMax(FMax, 1));
    FShownPercent = PercentShown(0, FMax);
    view->TextPercent->setText(TShowProgressController::PercentText(FShownPercent));
    FStartMsecs = SteadyMsecs();
}

void TLargeProcessMonitorController::CloseView() {
    if (!View()) return;
    View()->SetFormMode(TMode::fmView);
    TViewController::CloseView();
}

void TLargeProcessMonitorController::SetTitle(const QString& ATitle) {
    if (ATitle == FTitle) return;
    FTitle = ATitle;
    if (View()) View()->setWindowTitle(QStringLiteral("Large Process Monitoring (") + ATitle + u')');
}

void TLargeProcessMonitorController::StepUp(const QString& AMessage) {
    if (MonitorView()) MonitorView()->Text->setText(AMessage);
    StepUp();
}

void TLargeProcessMonitorController::StepUp() {
    TLargeProcessMonitorView* view = MonitorView();
    if (!view) return;
    ShowWhenDue();
    FPosition = qMin(FPosition + 1, qMax(FMax, 0));
    // The text only when its number moves: a text made per step costs more than the step.
    if (const int percent = PercentShown(FPosition, FMax); percent != FShownPercent) {
        FShownPercent = percent;
        view->TextPercent->setText(TShowProgressController::PercentText(percent));
    }
    // Moving the bar, painting and asking the window system for events cost far more
    // than a step.
    if (!FPaintPace.Due(FPosition >= FMax)) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        return;
    }
    if (view->ProgressBar->maximum() != qMax(FMax, 1)) view->ProgressBar->setRange(0, qMax(FMax, 1));
    view->ProgressBar->setValue(FPosition);
    if (FShowing) view->repaint();
    // Until the modal window is up, what the user types or clicks waits: nobody closes
    // the caller or starts a second loop in the middle of a step.
    QCoreApplication::processEvents(FShowing ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

void TLargeProcessMonitorController::ShowWhenDue() {
    // Elapsed time, not the time of day, so a process crossing midnight shows too.
    if (FShowing || SteadyMsecs() - FStartMsecs < ShowAfterMsec) return;
    View()->setWindowModality(Qt::ApplicationModal);
    View()->show();
    FShowing = true;
}

void TLargeProcessMonitorController::OnClick_Cancel() {
    if (FOnCancel) FOnCancel(*this);
}

QString TLargeProcessMonitorController::HelpAddress() const {
    return TModuleMng::AssemblesHelpURL(Setup().Language(), TAppGroup::agAdministration,
                                        TAppModule::amLargeProcessMonitor);
}

TLargeProcessMonitorScope::TLargeProcessMonitorScope(TControllersManager& AManager, TSetup& ASetup,
                                                     const QString& ATitle, int AMax) {
    FOwnsWindow = AManager.Search(ClassName) < 0;
    const int index = AManager.Instantiate(TControllerClass::Named(ClassName), ASetup, false);
    FMonitor = static_cast<TLargeProcessMonitorController*>(&AManager.Controllers(index));
    FMonitor->SetTitle(ATitle);
    FMonitor->FMax = AMax;
}

TLargeProcessMonitorScope::~TLargeProcessMonitorScope() {
    if (FOwnsWindow && FMonitor) FMonitor->CloseView();
}

TLargeProcessProgress::TLargeProcessProgress(TControllersManager& AManager, TSetup& ASetup,
                                             const QString& ATitle, int AMax)
    : FScope(AManager, ASetup, ATitle, AMax) {
    FOuterCancel = FScope->FOnCancel;
    FScope->FOnCancel = [this](TLargeProcessMonitorController& ASender) {
        FCancelled = true;
        if (FOuterCancel) FOuterCancel(ASender);
    };
}

TLargeProcessProgress::~TLargeProcessProgress() {
    if (FScope.Monitor()) FScope->FOnCancel = FOuterCancel;
}

void TLargeProcessProgress::SetMax(int MaxValue) {
    if (FScope.Monitor()) FScope->FMax = MaxValue;
}

void TLargeProcessProgress::StepUp(const QString& CurrentProc) {
    if (FScope.Monitor()) FScope->StepUp(CurrentProc);
}
