#include "Corvelan.PopupPlacement.h"

#include <QMenu>
#include <QWidget>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int MenuItemHeight = 20;

int Trunc(double AValue) {
    return static_cast<int>(std::trunc(AValue));
}

} // namespace

QPoint PopupMenuOffset(int AButtonHeight, int AButtonTop, int AItemCount, int ACanvasHeight) {
    const double half = AButtonHeight / 2.0;
    const double menuHalf = MenuItemHeight / 2.0 * AItemCount;
    const int centred = Trunc(half - menuHalf);
    if (AButtonTop == 0 || std::abs(centred) > AButtonTop) return {0, Trunc(-half)};
    if (AButtonTop + Trunc(half + menuHalf) > ACanvasHeight)
        return {0, -Trunc(AButtonHeight + MenuItemHeight * AItemCount)};
    return {0, centred};
}

bool PopupBesideButton(QMenu& AMenu, QWidget& AButton) {
    QWidget* window = AButton.window();
    if (window == &AButton) return false;
    const QPoint offset =
        PopupMenuOffset(AButton.height(), AButton.y(), int(AMenu.actions().size()), window->height());
    AMenu.popup(AButton.mapToGlobal(offset));
    return true;
}
