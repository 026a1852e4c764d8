#include "Corvelan.TitleBar.h"

#include "Corvelan.CustomView.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

namespace {

// The room of a title bar's icon and its three buttons, with their margins.
constexpr int TitleBarButtons = 100;

} // namespace

int TitleBarWidth(const QWidget& AWindow) {
    // The window manager is given the title and, after a dash, the program's name.
    const QString program = QGuiApplication::applicationDisplayName();
    QString title = AWindow.windowTitle();
    if (!program.isEmpty() && program != title) title += QStringLiteral(" — ") + program;
    const int room = AWindow.screen() ? AWindow.screen()->availableGeometry().width() : AWindow.width();
    // Window managers write titles in bold.
    QFont font = AWindow.font();
    font.setBold(true);
    return qMin(QFontMetrics(font).horizontalAdvance(title) + TitleBarButtons, room);
}

void WidenForTitle(TFormCustomView& AWindow) {
    const int needed = TitleBarWidth(AWindow);
    if (needed <= AWindow.width()) return;
    // Also as its least width: a window manager that sizes it as it was before it showed
    // keeps to that.
    if (AWindow.minimumWidth() == AWindow.maximumWidth())
        AWindow.setFixedWidth(needed);
    else
        AWindow.setMinimumWidth(needed);
    AWindow.resize(needed, AWindow.height());
    AWindow.KeepOnScreen();
}
