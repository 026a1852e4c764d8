#pragma once

#include "Corvelan.CustomView.h"
#include "Corvelan.ModuleController.h"
#include "Corvelan.PaintPace.h"
#include "Corvelan.ProgressMonitor.h"

#include <QPointer>

#include <functional>

class TLargeProcessMonitorController;
class TLargeProcessMonitorView;

using TLargeProcessCancelEvent = std::function<void(TLargeProcessMonitorController& Sender)>;

// The progress window of a long loop on the GUI thread, one for the whole program.
// The caller gets it from the controllers manager (see TLargeProcessMonitorScope),
// sets the title, FMax and FOnCancel, calls StepUp once per item and closes it.
// The window comes up only once the process has lasted three seconds; from then on
// it is application-modal, and it paints and takes pending events at most every
// TPaintPace::RepaintMs (and at the last step), so a click on Cancel reaches FOnCancel
// without a call to the system per step. The user cannot close it (edit mode).
class TLargeProcessMonitorController : public TViewController {
    Q_OBJECT

public:
    static constexpr int ShowAfterMsec = 3000;

    explicit TLargeProcessMonitorController(TSetup& ASetup);

    // Creates the window, hidden, and starts measuring.
    void Run() override;
    // Puts the window in view mode and closes it, which frees this controller.
    void CloseView() override;

    const QString& Title() const { return FTitle; }
    // Caption "Large Process Monitoring (<title>)", set only when the title changes.
    void SetTitle(const QString& ATitle);
    // One step more: shows the window after three seconds, moves the bar (never past
    // FMax) and the percentage; pending events are processed when the pace is due, calls
    // queued meanwhile (a Cancel clicked by the program) at every step.
    void StepUp();
    void StepUp(const QString& AMessage);

    bool Showing() const { return FShowing; }
    int Position() const { return FPosition; }
    TLargeProcessMonitorView* MonitorView() const;

    // The steps that make 100 %; set before the first step.
    int FMax = 100;
    // Called when Cancel is clicked; nothing else happens then.
    TLargeProcessCancelEvent FOnCancel;

protected:
    QString HelpAddress() const override;

private:
    void ShowWhenDue();
    void OnClick_Cancel();

    QString FTitle;
    qint64 FStartMsecs = 0;
    TPaintPace FPaintPace;
    bool FShowing = false;
    int FPosition = 0;
    int FShownPercent = 0; // the percentage the window reads
};

// Held by a caller for the length of its loop: opens (or joins) the progress window
// and closes it on every way out of the scope, a thrown failure included. A scope that
// joined a window opened by an outer one leaves it to that one.
//
//   TLargeProcessMonitorScope progress(Manager, Setup, title, count);
//   progress->FOnCancel = [&](TLargeProcessMonitorController&) { cancelled = true; };
//   for (...) { if (cancelled) break; ...; progress->StepUp(name); }
class TLargeProcessMonitorScope {
public:
    TLargeProcessMonitorScope(TControllersManager& AManager, TSetup& ASetup, const QString& ATitle, int AMax);
    ~TLargeProcessMonitorScope();
    TLargeProcessMonitorScope(const TLargeProcessMonitorScope&) = delete;
    TLargeProcessMonitorScope& operator=(const TLargeProcessMonitorScope&) = delete;

    TLargeProcessMonitorController* operator->() const { return FMonitor; }
    TLargeProcessMonitorController* Monitor() const { return FMonitor; }

private:
    QPointer<TLargeProcessMonitorController> FMonitor;
    bool FOwnsWindow = false;
};

// The progress window as the progress of a cancellable pass (a bulk screen's row pass):
// SetMax and StepUp move its bar, and a click on its Cancel is read by CancelRequested.
// The window's own cancel handler, when a joined outer scope set one, still runs.
class TLargeProcessProgress : public TCancellableProgress {
public:
    TLargeProcessProgress(TControllersManager& AManager, TSetup& ASetup, const QString& ATitle,
                          int AMax = 100);
    ~TLargeProcessProgress() override;

    void SetMax(int MaxValue) override;
    void StepUp(const QString& CurrentProc) override;
    bool CancelRequested() const override { return FCancelled; }

    TLargeProcessMonitorController* Monitor() const { return FScope.Monitor(); }

private:
    TLargeProcessMonitorScope FScope;
    TLargeProcessCancelEvent FOuterCancel;
    bool FCancelled = false;
};
