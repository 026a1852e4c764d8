#pragma once

#include "Corvelan.AppModules.h"

#include <memory>

class QAbstractButton;
class QWidget;
class TCustomViewLayout;
class TFormCustomView;
class TModuleMng;
class TSetup;

// The bounds a layout keeps of a window: its frame's place and its inside's size. Applied
// only when both sizes are set (true then), inside the screen; a window not shown yet
// opens exactly there (a shown one can be placed only by its inside until its frame is known).
bool ApplyWindowBounds(QWidget& AWindow, const TCustomViewLayout& ALayout);
void KeepWindowBounds(const QWidget& AWindow, TCustomViewLayout& ALayout);

// The saved layout of a window that is no screen of its own (a line window of a
// document screen): its bounds and its auto-drawing switch, per user under the
// module's name, where the screens keep theirs. Nothing is read or kept without a
// database connection.
class TWindowLayout {
public:
    TWindowLayout(TSetup& ASetup, TAppModule AModule, TAppGroup AGroup);
    ~TWindowLayout();
    TWindowLayout(const TWindowLayout&) = delete;
    TWindowLayout& operator=(const TWindowLayout&) = delete;

    // The saved bounds, kept on screen, and the switch; false (nothing changed) when
    // no bounds were saved.
    bool Restore(TFormCustomView& AWindow, QAbstractButton* AAutoDraw);
    void Save(const QWidget& AWindow, const QAbstractButton* AAutoDraw);

private:
    std::unique_ptr<TModuleMng> FModuleMng;
};
