#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

// Turns SIGTERM and SIGINT, as the desktop sends them at logout, into a call of the
// handler from the event loop, where the program can end in order. One object at a time.
class TTerminationSignals : public QObject {
public:
    explicit TTerminationSignals(std::function<void(int Signal)> AHandler);
    ~TTerminationSignals() override;
    TTerminationSignals(const TTerminationSignals&) = delete;
    TTerminationSignals& operator=(const TTerminationSignals&) = delete;

private:
    void Deliver();

    std::function<void(int)> FHandler;
    int FFds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> FNotifier;
};
