#pragma once

class TFormCustomView;
class QWidget;

// The width a window's title bar needs to show its title and the program's name whole
// beside the window manager's icon and buttons; no wider than the window's screen.
int TitleBarWidth(const QWidget& AWindow);
// The window widened to that width when it is narrower, never narrower again, and kept on
// its screen.
void WidenForTitle(TFormCustomView& AWindow);
