#include "Corvelan.ControllerShowProgress.h"

#include "Corvelan.ViewShowProgress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace {
constexpr int ReappearMs = 15000;
constexpr int NoAnimationMargin = 24;
} // namespace

TShowProgressController::TShowProgressController() {
    FTimer.setInterval(3000);
    QObject::connect(&FTimer, &QTimer::timeout, &FTimer, [this] { OnFinishTimer(); });
}

TShowProgressController::~TShowProgressController() {
    FTimer.stop();
    if (FView && FView->isVisible()) FView->hide();
}

std::unique_ptr<TShowProgressController> TShowProgressController::CreatePlain(const QString& ATitle) {
    auto progress = std::make_unique<TShowProgressController>();
    progress->ShowAnimation = true;
    progress->SetTitle(ATitle);
    progress->SetHideTime(0);
    progress->ShowHelp = false;
    progress->ShowCancel = false;
    progress->ShowClose = false;
    progress->Run();
    return progress;
}

void TShowProgressController::Run() {
    FView = std::make_unique<TShowProgressView>();
    InitializeView();
    FView->setWindowTitle(QStringLiteral("Large Process Monitoring"));
    QObject::connect(FView.get(), &TShowProgressView::FormClose, FView.get(), [this] { OnFormClose(); });
}

void TShowProgressController::InitializeView() {
    FView->setWindowTitle(Caption());
    FView->TextTaskDescription->setText(FDescription);
    QObject::connect(FView->BtnCancel, &QPushButton::clicked, FView.get(), [this] { OnClick_Cancel(); });
    QObject::connect(FView->ImageHelp, &QToolButton::clicked, FView.get(), [this] { OnClick_Help(); });
}

QString TShowProgressController::Caption() const {
    return QStringLiteral("Large Process Monitoring (") + FTitle + u')';
}

void TShowProgressController::Initialize() {
    FPosition = 0;
    if (!FView) return;
    FView->ImageHelp->setVisible(ShowHelp);
    FView->BtnCancel->setVisible(ShowCancel);
    FView->SetUserClose(ShowClose);
    FView->AniIndicator->setEnabled(ShowAnimation);
    FView->AniIndicator->setVisible(ShowAnimation);
    FView->SetContentLeftMargin(ShowAnimation ? 0 : NoAnimationMargin);
    FView->setWindowTitle(Caption());
    FView->TextTaskDescription->setText(FDescription);
    ShowPosition();
}

void TShowProgressController::Initialize(const QString& Message) {
    FDescription = Message;
    Initialize();
}

void TShowProgressController::StepUp() {
    const int before = FPosition;
    FPosition = qMin(FPosition + 1, qMax(FMax, 0));
    if (FView) ShowPosition();
    // The window repaints and takes its events at most every RepaintMs, and at the step
    // that fills the bar; the steps past the maximum (rows of a phase counted as one) are paced.
    const bool filled = FPosition >= FMax && before < FPosition;
    if (!FPaintPace.Due(filled)) return;
    if (FView) FView->update();
    QCoreApplication::processEvents();
}

void TShowProgressController::StepUp(const QString& Message) {
    if (FView) FView->TextCurrentSubtask->setText(Message);
    StepUp();
}

void TShowProgressController::SetMax(int MaxValue) {
    FMax = MaxValue;
    Initialize();
}

void TShowProgressController::ShowMessage(const QString& Message) {
    SetDescription(Message);
    if (FView) FView->update();
    QCoreApplication::processEvents();
}

void TShowProgressController::ShowPosition() {
    // A maximum of 0 would make the bar a busy animation: show it empty instead.
    FView->ProgressBar->setRange(0, qMax(FMax, 1));
    FView->ProgressBar->setValue(FPosition);
    FView->TextPercent->setText(PercentText(FPosition, FMax));
}

QString TShowProgressController::PercentText(int Value, int MaxValue) {
    return PercentText(Percent(Value, MaxValue));
}

int TShowProgressController::Percent(int Value, int MaxValue) {
    if (MaxValue <= 0) return 0;
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(Value * 100.0 / MaxValue));
}

QString TShowProgressController::PercentText(int Percent) {
    return QString::number(Percent) + QStringLiteral(" %");
}

void TShowProgressController::SetTitle(const QString& Value) {
    if (Value == FTitle) return;
    FTitle = Value;
    if (FView) FView->setWindowTitle(Caption());
}

void TShowProgressController::SetDescription(const QString& Value) {
    if (Value == FDescription) return;
    FDescription = Value;
    if (FView) FView->TextTaskDescription->setText(Value);
}

void TShowProgressController::ShowNow() {
    if (!FView) return;
    FTimer.stop();
    FView->show();
    FView->raise();
    FShowing = true;
    QCoreApplication::processEvents();
}

void TShowProgressController::SetHideTime(unsigned Seconds) {
    FHideTime = qMax(Seconds, 1u) * 1000;
    FTimer.setInterval(static_cast<int>(FHideTime));
    FTimer.start();
}

void TShowProgressController::BringToFront() {
    if (!FView) return;
    FView->setWindowState(FView->windowState() & ~Qt::WindowMinimized);
    FView->raise();
    FView->activateWindow();
}

void TShowProgressController::CloseView() {
    if (FView) FView->close();
}

void TShowProgressController::OnClick_Cancel() {
    if (OnCancel) OnCancel(*this);
}

void TShowProgressController::OnClick_Help() {
    if (OnHelp) OnHelp(*this);
}

void TShowProgressController::OnFinishTimer() {
    if (FShowing || !FView) return;
    FView->show();
    FShowing = true;
}

void TShowProgressController::OnFormClose() {
    // A window the user closed comes back while the work goes on.
    FTimer.stop();
    FTimer.setInterval(ReappearMs);
    FTimer.start();
    FShowing = false;
}
