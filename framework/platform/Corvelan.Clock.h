#pragma once

#include "Corvelan.Services.h"

#include <QDateTime>

#include <functional>
#include <memory>

// A repeating timer of the GUI thread, made by a TClock: the clock decides when
// it fires. Handlers that throw are routed to the application's failure handler.
class TClockTimer {
public:
    virtual ~TClockTimer() = default;

    virtual void SetInterval(int msec) = 0;
    virtual int Interval() const = 0;
    // Starts a new period, also when one is running.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;

    void SetOnTimeout(std::function<void()> handler) { FOnTimeout = std::move(handler); }

protected:
    void Fire();

private:
    std::function<void()> FOnTimeout;
};

// Time and timers. TClock::Current() is the system clock unless a test has put
// a clock of its own in place (TClock::Set).
class TClock : public TReplaceable<TClock> {
public:
    virtual ~TClock() = default;

    virtual QDateTime Now() const = 0;
    // Milliseconds from a fixed start, never set back, to measure how long something took:
    // the system clock reads them without working out the time of day.
    virtual qint64 SteadyMsecs() const { return Now().toMSecsSinceEpoch(); }
    // A new, stopped timer.
    virtual std::unique_ptr<TClockTimer> CreateTimer() = 0;

    static std::shared_ptr<TClock> CreateSystem();
    // Timers of the system clock alive now.
    static int SystemTimerCount();
};
