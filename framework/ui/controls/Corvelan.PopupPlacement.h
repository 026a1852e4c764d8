#pragma once

#include <QPoint>

class QMenu;
class QWidget;

// Where a button's popup menu of AItemCount entries (20 pixels each) opens, relative to
// the button of height AButtonHeight whose top is AButtonTop in its parent, on a
// drawing surface ACanvasHeight high: at the height of the button's left edge, centred
// on its middle; just above its middle when the button is too near the top (or at it);
// wholly above it when the menu would pass the surface's bottom.
QPoint PopupMenuOffset(int AButtonHeight, int AButtonTop, int AItemCount, int ACanvasHeight);
// Opens the menu beside the button by that rule; false, and nothing shown, while the
// button is on no window.
bool PopupBesideButton(QMenu& AMenu, QWidget& AButton);
