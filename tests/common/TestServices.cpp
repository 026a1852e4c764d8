#include "TestServices.h"

#include "Corvelan.ViewOwnMessages.h"

#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

class TManualTimer;

} // namespace

struct TManualClock::TState {
    qint64 Now = 0;
    std::vector<TManualTimer*> Timers;
};

namespace {

class TManualTimer final : public TClockTimer {
public:
    explicit TManualTimer(std::shared_ptr<TManualClock::TState> state) : FState(std::move(state)) {
        FState->Timers.push_back(this);
    }
    ~TManualTimer() override { std::erase(FState->Timers, this); }

    void SetInterval(int msec) override { FInterval = msec; }
    int Interval() const override { return FInterval; }
    void Start() override {
        FActive = true;
        FDeadline = FState->Now + std::max(FInterval, 1);
    }
    void Stop() override { FActive = false; }
    bool IsActive() const override { return FActive; }

    qint64 Deadline() const { return FDeadline; }
    // A repeating timer starts its next period before its handler runs.
    void Expire() {
        FDeadline += std::max(FInterval, 1);
        Fire();
    }

private:
    std::shared_ptr<TManualClock::TState> FState;
    int FInterval = 0;
    bool FActive = false;
    qint64 FDeadline = 0;
};

TManualTimer* NextDue(const TManualClock::TState& state, qint64 until) {
    TManualTimer* next = nullptr;
    for (TManualTimer* timer : state.Timers)
        if (timer->IsActive() && timer->Deadline() <= until &&
            (!next || timer->Deadline() < next->Deadline()))
            next = timer;
    return next;
}

QString FocusedButtonName(const TOwnMessagesView& box) {
    for (QPushButton* button : box.Buttons())
        if (box.focusWidget() == button) return button->objectName();
    return QString();
}

} // namespace

TManualClock::TManualClock() : FState(std::make_shared<TState>()) {}

QDateTime TManualClock::Now() const {
    return QDateTime(QDate(2024, 1, 1), QTime(9, 0)).addMSecs(FState->Now);
}

std::unique_ptr<TClockTimer> TManualClock::CreateTimer() {
    return std::make_unique<TManualTimer>(FState);
}

void TManualClock::Advance(int msec) {
    const qint64 until = FState->Now + msec;
    while (TManualTimer* timer = NextDue(*FState, until)) {
        FState->Now = timer->Deadline();
        timer->Expire();
    }
    FState->Now = until;
}

qint64 TManualClock::Elapsed() const {
    return FState->Now;
}

int TAnsweringMessages::Present(TOwnMessagesView& Box) {
    QStringList buttons;
    QStringList captions;
    std::vector<QPushButton*> ordered = Box.Buttons();
    std::sort(ordered.begin(), ordered.end(), [](QPushButton* a, QPushButton* b) { return a->x() < b->x(); });
    for (QPushButton* button : ordered) {
        buttons << button->objectName();
        captions << button->text();
    }
    FAsked.push_back({Box.windowTitle(), Box.MessageText(), buttons, FocusedButtonName(Box), captions});
    if (FUser) {
        QTimer::singleShot(0, &Box, [this, &Box] { FUser(Box); });
        return Box.ShowModal();
    }
    if (!FAnswers.empty()) {
        const int answer = FAnswers.front();
        FAnswers.pop_front();
        return answer;
    }
    return Box.DefaultButton() ? TOwnMessagesView::ResultOf(Box.DefaultButton()) : TModalResult::mrNone;
}

QString TAnsweringMessages::OtherThanRefusal(const QString& ARefusal, const QString& AEntry) const {
    QStringList shown;
    for (const TAsked& asked : FAsked)
        shown << asked.Text;
    const bool refusal = FAsked.size() == 1 && shown.first().startsWith(ARefusal + QStringLiteral("\n\n")) &&
                         shown.first().endsWith(AEntry + u'.');
    return refusal ? QString() : QStringLiteral("shown: ") + shown.join(QStringLiteral(" | "));
}
