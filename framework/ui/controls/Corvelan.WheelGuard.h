#pragma once

#include <QObject>

class QWidget;

// The mouse wheel changes a combo box, a spin box or a slider only while it has the
// focus: over an unfocused one the wheel scrolls what holds it, and it never gives such
// a box the focus. One guard serves the whole application.
class TWheelGuard : public QObject {
    Q_OBJECT

public:
    // Installs the guard on the application, once; later calls do nothing.
    static void Install();
    // The box the wheel would change at AWidget (itself or the box it is part of); null
    // for any other widget (a scroll bar scrolls, focused or not).
    static QWidget* BoxOf(QWidget* AWidget);

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    using QObject::QObject;
};
