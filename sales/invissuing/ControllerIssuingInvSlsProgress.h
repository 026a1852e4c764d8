#pragma once

#include "PacedProgressBar.h"

#include <QString>

#include <memory>

class TCancellableProgress;
class TControllersManager;
class TIssuingInvSlsView;
class TSetup;

// The progress of the invoice issuing tool's runs: the area of its window, shown with the
// results memo cleared when a run starts and stepped as it goes, and the progress window
// of its longer steps.
class TIssuingInvSlsProgress {
public:
    void Start(TIssuingInvSlsView& AView, int AMax);
    // Sets the text, advances the bar, repaints and lets one pending window message run.
    void Step(TIssuingInvSlsView* AView, const QString& AText);
    // The progress window through the manager; one that shows nothing without a manager.
    static std::unique_ptr<TCancellableProgress> Window(TControllersManager* AManager, TSetup& ASetup,
                                                        const QString& ATitle, int AMax);

private:
    TPacedProgressBar FBar;
};
