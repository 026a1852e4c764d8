#pragma once

#include <QWidget>

// Window updates suspended for the life of the object.
class TUpdatesSuspended {
public:
    explicit TUpdatesSuspended(QWidget* AWindow) : FWindow(AWindow) {
        if (FWindow) FWindow->setUpdatesEnabled(false);
    }
    ~TUpdatesSuspended() {
        if (FWindow) FWindow->setUpdatesEnabled(true);
    }
    TUpdatesSuspended(const TUpdatesSuspended&) = delete;
    TUpdatesSuspended& operator=(const TUpdatesSuspended&) = delete;

private:
    QWidget* FWindow;
};
