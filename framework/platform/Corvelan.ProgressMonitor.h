#pragma once

#include <QString>

// What long work reports its progress to; the progress window implements it and
// tests record it.
class TProgressMonitor {
public:
    virtual ~TProgressMonitor() = default;
    // Sets the bar back to 0 with this maximum.
    virtual void SetMax(int MaxValue) = 0;
    // Shows the text as the current sub-task and advances the bar by one.
    virtual void StepUp(const QString& CurrentProc) = 0;
    // Shows a message of the work (a refused row) without moving the bar; a monitor
    // with nowhere to show it ignores it.
    virtual void ShowMessage(const QString& /*Message*/) {}
    // Names the work in the window's caption; a monitor without one ignores it.
    virtual void SetTitle(const QString& /*Value*/) {}
};

// Progress of work the user may stop: the work asks before each step.
class TCancellableProgress : public TProgressMonitor {
public:
    virtual bool CancelRequested() const = 0;
};
