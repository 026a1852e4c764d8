#pragma once

#include <QAbstractNativeEventFilter>

// A window of the program that the window system destroyed without asking it to close
// (a tool such as "xdotool windowclose", not the window's close button) is treated as
// closed with its close button: its screen is freed and opens again, or, when it may not
// close (a form being edited), it is shown again.
class TWindowGoneFilter : public QAbstractNativeEventFilter {
public:
    // One filter for the application.
    static void Install();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};
