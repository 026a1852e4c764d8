#include "Corvelan.TimedActions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// An action that says when it has started and returns only once the test lets it.
struct THeldAction {
    std::promise<void> Started;
    std::promise<void> Release;
    std::shared_future<void> Released = Release.get_future().share();
    std::atomic<bool> Returned{false};

    TTimedActions::TAction Action() {
        return [this] {
            Started.set_value();
            Released.wait();
            Returned = true;
        };
    }
};

// Timers with one action running, held until the test releases it.
class TimedActionsRunning : public ::testing::Test {
protected:
    void SetUp() override {
        Running = Actions.Arm(0, Held.Action());
        ASSERT_EQ(Held.Started.get_future().wait_for(10s), std::future_status::ready);
    }
    // Released at the latest here, so that a failed test does not hang.
    void TearDown() override {
        if (!Released) Held.Release.set_value();
    }
    void Release() {
        Held.Release.set_value();
        Released = true;
    }

    THeldAction Held; // outlives the timers, which wait for its action
    TTimedActions Actions;
    quint64 Running = 0;
    bool Released = false;
};

} // namespace

TEST(TimedActionsTest, RunsWhatIsDueOnceAndNothingThatWasDisarmedBefore) {
    TTimedActions actions;
    std::atomic<int> dueRuns{0};
    std::atomic<int> laterRuns{0};
    const quint64 due = actions.Arm(0, [&] { ++dueRuns; });
    const quint64 later = actions.Arm(60000, [&] { ++laterRuns; });

    const auto until = std::chrono::steady_clock::now() + 10s;
    while (dueRuns == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(actions.Disarm(due));
    EXPECT_FALSE(actions.Disarm(later));
    // Once told, an action is forgotten: asked again, it did not run.
    EXPECT_FALSE(actions.Disarm(due));
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(dueRuns, 1);
    EXPECT_EQ(laterRuns, 0);
}

TEST(TimedActionsTest, RunsActionsInTheOrderTheyFallDueWhateverTheOrderArmed) {
    TTimedActions actions;
    std::mutex mutex;
    std::vector<int> order;
    std::vector<quint64> ids;
    for (const int msec : {90, 30, 60, 0})
        ids.push_back(actions.Arm(msec, [&, msec] {
            std::lock_guard lock(mutex);
            order.push_back(msec);
        }));
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(1ms);
        std::lock_guard lock(mutex);
        if (order.size() == ids.size()) break;
    }
    for (const quint64 id : ids)
        EXPECT_TRUE(actions.Disarm(id));
    EXPECT_EQ(order, (std::vector<int>{0, 30, 60, 90}));
}

// A cancel sent to a server that does not answer at once must not hold up every other
// statement's watch that starts or ends meanwhile.
TEST_F(TimedActionsRunning, ASlowActionHoldsUpNoOtherArmingOrDisarming) {
    auto other = std::async(std::launch::async, [&] {
        const quint64 id = Actions.Arm(60000, [] {});
        return Actions.Disarm(id);
    });
    const bool waited = other.wait_for(5s) != std::future_status::ready;
    Release();
    EXPECT_FALSE(waited) << "arming and disarming waited for the running action";
    EXPECT_FALSE(other.get());
    EXPECT_TRUE(Actions.Disarm(Running));
}

// The watch withdraws a cancel that was sent; it may do so only once the cancel is out.
TEST_F(TimedActionsRunning, DisarmingARunningActionWaitsForItsEnd) {
    auto disarmed = std::async(std::launch::async, [&] {
        const bool ran = Actions.Disarm(Running);
        return ran && Held.Returned;
    });
    EXPECT_EQ(disarmed.wait_for(100ms), std::future_status::timeout);
    Release();
    EXPECT_TRUE(disarmed.get());
}

TEST(TimedActionsTest, EndingWaitsForTheRunningActionAndDropsThoseNotDue) {
    THeldAction held;
    std::atomic<bool> laterRan{false};
    std::future<void> ended;
    auto actions = std::make_unique<TTimedActions>();
    actions->Arm(0, held.Action());
    actions->Arm(50, [&] { laterRan = true; });
    ASSERT_EQ(held.Started.get_future().wait_for(10s), std::future_status::ready);
    ended = std::async(std::launch::async, [&] { actions.reset(); });
    EXPECT_EQ(ended.wait_for(100ms), std::future_status::timeout);
    held.Release.set_value();
    ended.get();
    EXPECT_TRUE(held.Returned);
    EXPECT_FALSE(laterRan);
}
