#pragma once

#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.ModuleController.h"

#include <functional>
#include <memory>

class QMenu;
class TConfigurationsView;
class TItemOrm;

// What the parts of the configuration editor ask of the screen they serve: its window
// (none while the screen never ran), the drawing, and showing another item.
struct TConfigurationsHost {
    TViewController& Screen;
    // Draws the configured item now; nothing until the drawing screen sets it.
    std::function<void()> Draw;
    // Shows the item in the editor, its configuration expanded when it holds none.
    std::function<void(std::unique_ptr<TItemOrm>)> Show;

    TConfigurationsView* View() const;
    bool InEditMode() const;
    // Draws when the window's auto drawing is on.
    void DrawIfAutoDrawing() const;
    // A slot body run through the screen's exception guard.
    template <class F> void Guard(F&& ABody) const {
        TExceptionGuard::Run(Screen.ClassName(), std::forward<F>(ABody));
    }
    template <class Sender, class Signal, class Body>
    void Connect(const Sender* ASender, Signal ASignal, Body ABody) const {
        TExceptionGuard::Connect(ASender, ASignal, &Screen, Screen.ClassName(), std::move(ABody));
    }
    // The menu's entry of that name runs the body, guarded.
    void ConnectEntry(const QMenu* AMenu, const char* AName, const std::function<void()>& ABody) const;
};
