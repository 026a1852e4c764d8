#pragma once

#include "ORMComponent.h"

#include <QString>

// The camera of the 3D viewer, as texts the viewer passes to OpenSCAD on the next drawing.
struct TOpenSCADViewport {
    QString Translate;
    QString Rotate;
    QString Distance;
};

// What the screens ask of the embedded 3D viewer. The viewer is a controller the
// controllers manager opens by the class name below; a drawing hands it a finished
// deployed tree, of which it keeps its own copy.
class TOpenSCADViewer {
public:
    static inline const QString ClassName = QStringLiteral("TEmbedOpenSCADController");

    virtual ~TOpenSCADViewer() = default;

    // The drawing (1 to 3) the next drawing uses.
    virtual int WhichDrawing() const = 0;
    virtual void SetWhichDrawing(int ADrawing) = 0;
    // The next ShowDraw starts a new OpenSCAD process.
    virtual void SetForceNewOpenSCAD(bool AValue) = 0;
    // The options of a configuration's top level or of a component's configuration,
    // read from the manufacturing parameters in force; both set the drawing number 1.
    virtual void OptionsConfigTop() = 0;
    virtual void OptionsConfigDetail() = 0;
    // Draws the tree below ARoot; the viewer keeps a deep copy, ARoot stays the caller's.
    virtual void ShowDraw(const TComponentOrm& ARoot) = 0;

    // Opacity in percent, shown by the viewer followed by "%".
    virtual int Opacity() const = 0;
    virtual void SetOpacity(int APercent) = 0;
    // Exploded parts and all details.
    virtual bool ExpandParts() const = 0;
    virtual void SetExpandParts(bool AValue) = 0;
    virtual bool ShowAllDetails() const = 0;
    virtual void SetShowAllDetails(bool AValue) = 0;

    virtual const TOpenSCADViewport& Viewport() const = 0;
    virtual void SetViewport(const TOpenSCADViewport& AViewport) = 0;
    // The viewport description; "##" while the viewer does not report one.
    virtual QString GetViewportInfo() const = 0;

    // The view-all keystroke to the OpenSCAD window.
    virtual void SendWindowSizeCommand() = 0;
    // Starts the timer that sends the reset-view keystrokes.
    virtual void SendResetViewCommand() = 0;
};
