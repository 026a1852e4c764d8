#include "Corvelan.WheelGuard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>

namespace {

bool IsBox(const QWidget* AWidget) {
    return qobject_cast<const QComboBox*>(AWidget) || qobject_cast<const QAbstractSpinBox*>(AWidget) ||
           (qobject_cast<const QAbstractSlider*>(AWidget) && !qobject_cast<const QScrollBar*>(AWidget));
}

// The widget of a window that the wheel at APosition (in the window) reaches first.
QWidget* WidgetAt(const QWindow& AWindow, const QPoint& APosition) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowHandle() == &AWindow) {
            QWidget* child = top->childAt(APosition);
            return child ? child : top;
        }
    return nullptr;
}

// The wheel of an unfocused box goes to what holds it, as it would if the box ignored it.
void PassToHolders(QWidget& ABox, const QWheelEvent& AWheel) {
    for (QWidget* holder = ABox.parentWidget(); holder; holder = holder->parentWidget()) {
        QWheelEvent copy(holder->mapFromGlobal(AWheel.globalPosition()), AWheel.globalPosition(),
                         AWheel.pixelDelta(), AWheel.angleDelta(), AWheel.buttons(), AWheel.modifiers(),
                         AWheel.phase(), AWheel.inverted(), AWheel.source(), AWheel.pointingDevice());
        copy.setTimestamp(AWheel.timestamp());
        QApplication::sendEvent(holder, &copy);
        if (copy.isAccepted() || holder->isWindow()) return;
    }
}

} // namespace

void TWheelGuard::Install() {
    static QPointer<TWheelGuard> installed;
    if (installed || !QCoreApplication::instance()) return;
    installed = new TWheelGuard(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

QWidget* TWheelGuard::BoxOf(QWidget* AWidget) {
    for (QWidget* widget = AWidget; widget; widget = widget->parentWidget()) {
        if (IsBox(widget)) return widget;
        if (widget->isWindow()) break;
    }
    return nullptr;
}

bool TWheelGuard::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AEvent->type() != QEvent::Wheel) return false;
    const auto* wheel = static_cast<QWheelEvent*>(AEvent);
    if (AWatched->isWindowType()) {
        // Before Qt hands the wheel to a widget, which would give a box with wheel focus the
        // focus: such a box keeps the other ways to the focus only.
        QWidget* box = BoxOf(WidgetAt(*static_cast<QWindow*>(AWatched), wheel->position().toPoint()));
        if (box && !box->hasFocus() && (box->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
            box->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (!AWatched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(AWatched);
    if (!IsBox(widget) || widget->hasFocus()) return false;
    PassToHolders(*widget, *wheel);
    AEvent->accept();
    return true;
}
