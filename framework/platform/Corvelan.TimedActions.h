#pragma once

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

// Actions that each run once when their time is up, all on one thread started by the first
// Arm. An action runs outside the lock, so that a slow one (a cancel sent to a server) holds
// up no other arming or disarming; disarming an action that is running waits for its end.
class TTimedActions {
public:
    using TAction = std::function<void()>;

    TTimedActions() = default;
    // An action still running is waited for; those not due yet never run.
    ~TTimedActions();
    TTimedActions(const TTimedActions&) = delete;
    TTimedActions& operator=(const TTimedActions&) = delete;

    quint64 Arm(int AMsec, TAction AAction);
    // True when the action ran, and has returned; after this it never runs.
    bool Disarm(quint64 AId);

private:
    using TClock = std::chrono::steady_clock;
    struct TArmed {
        TAction Action;
        TClock::time_point Due;
    };

    void Run();

    std::mutex FMutex;
    std::condition_variable FWake;
    std::condition_variable FRan;
    std::map<quint64, TArmed> FArmed;
    std::set<quint64> FFired;
    quint64 FRunning = 0;
    quint64 FLast = 0;
    bool FQuit = false;
    std::thread FThread;
};
