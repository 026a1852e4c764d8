#pragma once

#include <QApplication>

// The desktop program's application object: an exception that escapes an event
// handler is routed to the application-wide failure handler (TExceptionGuard)
// instead of crossing the event loop. Slot bodies go through TExceptionGuard::Run
// themselves; this is the last net. The mouse wheel changes only a focused box.
class TGuardedApplication : public QApplication {
    Q_OBJECT

public:
    TGuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
