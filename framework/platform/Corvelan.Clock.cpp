#include "Corvelan.Clock.h"

#include "Corvelan.ExceptionGuard.h"

#include <QTimer>

#include <atomic>
#include <chrono>

namespace {

std::atomic<int> LiveSystemTimers{0};

class TSystemTimer final : public TClockTimer {
public:
    TSystemTimer() {
        ++LiveSystemTimers;
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Fire(); });
    }
    ~TSystemTimer() override { --LiveSystemTimers; }

    void SetInterval(int msec) override { FTimer.setInterval(msec); }
    int Interval() const override { return FTimer.interval(); }
    void Start() override { FTimer.start(); }
    void Stop() override { FTimer.stop(); }
    bool IsActive() const override { return FTimer.isActive(); }

private:
    QTimer FTimer;
};

class TSystemClock final : public TClock {
public:
    QDateTime Now() const override { return QDateTime::currentDateTime(); }
    qint64 SteadyMsecs() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    std::unique_ptr<TClockTimer> CreateTimer() override { return std::make_unique<TSystemTimer>(); }
};

} // namespace

void TClockTimer::Fire() {
    // A copy, since the handler may free this timer.
    std::function<void()> handler = FOnTimeout;
    if (handler) TExceptionGuard::Run(QStringLiteral("Timer"), handler);
}

std::shared_ptr<TClock> TClock::CreateSystem() {
    return std::make_shared<TSystemClock>();
}

int TClock::SystemTimerCount() {
    return LiveSystemTimers;
}
