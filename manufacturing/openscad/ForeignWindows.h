#pragma once

#include "Corvelan.Services.h"

#include <QRect>
#include <QString>

#include <memory>

// Another program's top-level window, moved and driven from outside: found by its
// title, stripped of its frame, placed, activated and sent keystrokes. The system
// service speaks X11; without an X display (Wayland, none) it finds nothing, and tests
// put a double in place with TForeignWindowService::Set.
class TForeignWindowService : public TReplaceable<TForeignWindowService> {
public:
    using TWindow = quint64;

    // The keystrokes the 3D viewer sends: Ctrl+0 (reset view), Ctrl+Shift+V (view all).
    enum class TKeys { ResetView, ViewAll };

    virtual ~TForeignWindowService() = default;

    // False where windows of other programs cannot be reached.
    virtual bool Available() const = 0;
    // The window whose title is the file name followed by " - " or " — " and then
    // AProgram; 0 when none.
    virtual TWindow FindByTitle(const QString& AFileName, const QString& AProgram) = 0;
    // The same, looked up again for at most AMsec while the program shows its window;
    // the screen keeps answering meanwhile.
    virtual TWindow WaitForWindow(const QString& AFileName, const QString& AProgram, int AMsec);
    virtual void RemoveDecoration(TWindow AWindow) = 0;
    // Outer position and size on the screen.
    virtual void Place(TWindow AWindow, const QRect& AGeometry) = 0;
    virtual QRect Geometry(TWindow AWindow) = 0;
    virtual void Activate(TWindow AWindow) = 0;
    virtual void SendKeys(TWindow AWindow, TKeys AKeys) = 0;

    // The title the window of a file opened by the program carries.
    static bool TitleMatches(const QString& ATitle, const QString& AFileName, const QString& AProgram);

    static std::shared_ptr<TForeignWindowService> CreateSystem();
};
