#include "Corvelan.WindowGone.h"

#include "Corvelan.CustomView.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <xcb/xproto.h>

void TWindowGoneFilter::Install() {
    static TWindowGoneFilter filter;
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installNativeEventFilter(&filter);
}

bool TWindowGoneFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !message) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY) return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    // A window Qt destroys itself is no longer known by its id by then.
    QPointer<TFormCustomView> view = qobject_cast<TFormCustomView*>(QWidget::find(destroyed->window));
    if (!view || !view->isWindow()) return false;
    // Later, outside the window system's event: the form may free itself meanwhile.
    QTimer::singleShot(0, view, [view] {
        if (view) view->NativeWindowDestroyed();
    });
    return false;
}
