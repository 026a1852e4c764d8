#pragma once

#include "Corvelan.WindowGone.h"

#include <QWidget>

#include <xcb/xproto.h>

// What the window system tells the program when a tool destroyed one of its windows
// without asking it to close ("xdotool windowclose").
inline void DestroyNativeWindow(QWidget& AWindow) {
    xcb_destroy_notify_event_t event{};
    event.response_type = XCB_DESTROY_NOTIFY;
    event.event = static_cast<xcb_window_t>(AWindow.winId());
    event.window = event.event;
    TWindowGoneFilter filter;
    filter.nativeEventFilter(QByteArrayLiteral("xcb_generic_event_t"), &event, nullptr);
}
