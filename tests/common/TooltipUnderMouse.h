#pragma once

#include <QCoreApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QWidget>

// The tooltip shown while the mouse rests on the middle of the widget, asked of the widget
// found there as the program finds it (widgets that take no mouse are passed through, and
// an unanswered question goes on to the parents); empty when none shows.
inline QString TooltipUnderMouse(const QWidget& AWidget) {
    // A tooltip hides a moment after it is told to.
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return QStringLiteral("(still shown)");
    QWidget* window = AWidget.window();
    const QPoint global = AWidget.mapToGlobal(AWidget.rect().center());
    QWidget* under = window->childAt(window->mapFromGlobal(global));
    if (!under) under = window;
    QHelpEvent help(QEvent::ToolTip, under->mapFromGlobal(global), global);
    QCoreApplication::sendEvent(under, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
