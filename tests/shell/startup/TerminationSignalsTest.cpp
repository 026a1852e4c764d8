// SIGTERM and SIGINT reach the program's handler from the event loop, one call per
// signal; without the object the default action is back.
#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <csignal>

namespace {

QList<int> DeliveredAfter(const QList<int>& ASignals) {
    QList<int> delivered;
    const TTerminationSignals termination([&delivered](int ASignal) { delivered << ASignal; });
    for (int signal : ASignals)
        std::raise(signal);
    EXPECT_TRUE(delivered.isEmpty()) << "a handler ran inside the signal";
    QElapsedTimer waited;
    waited.start();
    while (delivered.size() < ASignals.size() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return delivered;
}

} // namespace

TEST(TerminationSignals, EachSignalReachesTheHandlerFromTheEventLoop) {
    EXPECT_EQ(DeliveredAfter({SIGTERM, SIGINT}), (QList<int>{SIGTERM, SIGINT}));
    struct sigaction current {};
    sigaction(SIGTERM, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
}
