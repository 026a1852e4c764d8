#pragma once

#include "Corvelan.PaintPace.h"
#include "Corvelan.ProgressMonitor.h"

#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class TShowProgressView;
class TShowProgressController;

using TProgressEvent = std::function<void(TShowProgressController& Sender)>;

// The progress window of long work on the GUI thread. Its owner creates it, sets its
// options, runs it, hands it to the work, and destroys it at the end (which closes
// the window). The window shows only when the work still runs after the hide time,
// so short work never flashes a window; StepUp processes pending events, which is
// when the window appears and repaints.
class TShowProgressController : public TProgressMonitor {
public:
    TShowProgressController();
    ~TShowProgressController() override;
    TShowProgressController(const TShowProgressController&) = delete;
    TShowProgressController& operator=(const TShowProgressController&) = delete;

    // A window already run, with the animation, without help, cancel button or close icon,
    // and no delay: for work the user cannot stop.
    static std::unique_ptr<TShowProgressController> CreatePlain(const QString& ATitle);

    // Creates the window, hidden.
    void Run();
    void InitializeView();
    // Applies the options and the maximum to the window and sets the bar back to 0.
    void Initialize();
    void Initialize(const QString& Message);
    // Advances the bar by one (never beyond the maximum) and processes pending events,
    // at most every RepaintMs.
    static constexpr int RepaintMs = TPaintPace::RepaintMs;
    void StepUp();
    // Shows the message as the current sub-task, then StepUp().
    void StepUp(const QString& Message) override;
    // Max := MaxValue, then Initialize().
    void SetMax(int MaxValue) override;
    // Shows the message as the description and processes pending events.
    void ShowMessage(const QString& Message) override;
    int Max() const { return FMax; }

    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& Value) override;
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& Value);
    // Read in milliseconds, written in seconds (0 counts as 1); writing starts the delay.
    unsigned HideTime() const { return FHideTime; }
    void SetHideTime(unsigned Seconds);
    // Shows the window at once and paints it: for work the user waits for from its
    // first moment, where no delay should pass without a sign.
    void ShowNow();

    void BringToFront();
    void CloseView();
    void OnClick_Cancel();
    void OnClick_Help();

    bool ShowAnimation = false;
    bool ShowHelp = false;
    bool ShowCancel = false;
    bool ShowClose = false;
    TProgressEvent OnCancel;
    TProgressEvent OnHelp;

    // "<value × 100 / max, rounded half to even> %"; "0 %" when there is no maximum.
    static QString PercentText(int Value, int MaxValue);
    // Value of MaxValue in whole percent, halves to even; and a percentage as shown.
    static int Percent(int Value, int MaxValue);
    static QString PercentText(int Percent);

    TShowProgressView* View() const { return FView.get(); }
    bool Showing() const { return FShowing; }
    const QTimer& Timer() const { return FTimer; }

private:
    void OnFinishTimer();
    void OnFormClose();
    void ShowPosition();
    QString Caption() const;

    std::unique_ptr<TShowProgressView> FView;
    TPaintPace FPaintPace;
    QTimer FTimer;
    QString FTitle;
    QString FDescription;
    unsigned FHideTime = 3000;
    int FMax = 100;
    int FPosition = 0;
    bool FShowing = false;
};
