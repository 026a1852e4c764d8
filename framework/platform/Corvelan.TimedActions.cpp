#include "Corvelan.TimedActions.h"

#include <algorithm>
#include <utility>

TTimedActions::~TTimedActions() {
    {
        std::lock_guard lock(FMutex);
        FQuit = true;
    }
    FWake.notify_one();
    if (FThread.joinable()) FThread.join();
}

quint64 TTimedActions::Arm(int AMsec, TAction AAction) {
    std::lock_guard lock(FMutex);
    if (!FThread.joinable()) FThread = std::thread([this] { Run(); });
    const quint64 id = ++FLast;
    FArmed.emplace(id, TArmed{std::move(AAction), TClock::now() + std::chrono::milliseconds(AMsec)});
    FWake.notify_one();
    return id;
}

bool TTimedActions::Disarm(quint64 AId) {
    std::unique_lock lock(FMutex);
    FRan.wait(lock, [&] { return FRunning != AId; });
    if (FFired.erase(AId) > 0) return true;
    FArmed.erase(AId);
    return false;
}

void TTimedActions::Run() {
    std::unique_lock lock(FMutex);
    while (!FQuit) {
        if (FArmed.empty()) {
            FWake.wait(lock);
            continue;
        }
        const auto first = std::min_element(FArmed.begin(), FArmed.end(), [](const auto& a, const auto& b) {
            return a.second.Due < b.second.Due;
        });
        // The action may be disarmed, and its entry gone, while this waits.
        if (const TClock::time_point due = first->second.Due; TClock::now() < due) {
            FWake.wait_until(lock, due);
            continue;
        }
        const quint64 id = first->first;
        const TAction action = std::move(first->second.Action);
        FArmed.erase(first);
        FRunning = id;
        lock.unlock();
        action();
        lock.lock();
        FRunning = 0;
        FFired.insert(id);
        FRan.notify_all();
    }
}
