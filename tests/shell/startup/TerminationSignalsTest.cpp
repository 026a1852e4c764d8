// SIGTERM and SIGINT reach the program's handler from the event loop, one call per
// signal; without the object the default action is back.
#include "TerminationSignals.h"

#include "TestDatabase.h"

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

// The embedded engine, started after the handler as in the program, hears the same signals;
// it leaves the open connections to the program's own end instead of shutting them down
// under it.
TEST(TerminationSignals, AnOpenDatabaseStaysUsableUntilTheProgramEnds) {
    QList<int> delivered;
    const TTerminationSignals termination([&delivered](int ASignal) { delivered << ASignal; });
    TestDatabase db;
    db.Exec(QStringLiteral("CREATE TABLE T (V INTEGER)"));
    std::raise(SIGTERM);
    QElapsedTimer used;
    used.start();
    while (delivered.isEmpty() && used.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(delivered, QList<int>{SIGTERM});
    // The engine's answer, were it given, comes from a thread of its own within moments.
    used.restart();
    int rows = 0;
    while (used.elapsed() < 1000) {
        QCoreApplication::processEvents();
        ASSERT_NO_THROW(db.Exec(QStringLiteral("INSERT INTO T (V) VALUES (1)"))) << "row " << rows;
        ++rows;
    }
    EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM T")), rows);
}
