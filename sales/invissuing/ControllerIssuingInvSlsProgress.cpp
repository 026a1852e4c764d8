#include "ControllerIssuingInvSlsProgress.h"

#include "ControllerLargeProcessMonitor.h"
#include "ViewIssuingInvSls.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

namespace {

// A progress with nowhere to show itself, for a tool opened without a manager.
class TSilentProgress final : public TCancellableProgress {
public:
    void SetMax(int) override {}
    void StepUp(const QString&) override {}
    bool CancelRequested() const override { return false; }
};

} // namespace

void TIssuingInvSlsProgress::Start(TIssuingInvSlsView& AView, int AMax) {
    AView.MemoResults->clear();
    FBar.Start(*AView.ProgressBar, AMax);
    AView.LabelProgressText->clear();
    AView.PanelProgress->show();
}

void TIssuingInvSlsProgress::Step(TIssuingInvSlsView* AView, const QString& AText) {
    if (!AView || !FBar.Step(*AView->ProgressBar)) return;
    AView->LabelProgressText->setText(AText);
    AView->PanelProgress->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 1);
}

std::unique_ptr<TCancellableProgress> TIssuingInvSlsProgress::Window(TControllersManager* AManager,
                                                                     TSetup& ASetup, const QString& ATitle,
                                                                     int AMax) {
    if (!AManager) return std::make_unique<TSilentProgress>();
    return std::make_unique<TLargeProcessProgress>(*AManager, ASetup, ATitle, AMax);
}
