#pragma once

#include "OpenSCADViewer.h"

#include <array>
#include <optional>

using TOpenSCADPoint = std::array<double, 3>;

// Where a script's translate() and rotate() calls put their children: the frame of a part
// within the whole drawing.
class TOpenSCADPlacement {
public:
    // translate(AOffset) inside this frame.
    TOpenSCADPlacement Translated(const TOpenSCADPoint& AOffset) const;
    // rotate([x, y, z]) inside this frame, in degrees: about X, then Y, then Z.
    TOpenSCADPlacement Rotated(const TOpenSCADPoint& ADegrees) const;
    TOpenSCADPoint Map(const TOpenSCADPoint& APoint) const;

private:
    // Rows of the rotation, then the origin.
    std::array<TOpenSCADPoint, 3> FAxes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    TOpenSCADPoint FOrigin{0, 0, 0};
};

// The box that holds what a drawing shows.
class TOpenSCADBox {
public:
    bool IsEmpty() const { return FEmpty; }
    const TOpenSCADPoint& Low() const { return FLow; }
    const TOpenSCADPoint& High() const { return FHigh; }
    void Add(const TOpenSCADPoint& APoint);
    // The local box [ALow, AHigh] placed by APlacement: its eight corners.
    void Add(const TOpenSCADPlacement& APlacement, const TOpenSCADPoint& ALow, const TOpenSCADPoint& AHigh);
    // The camera of OpenSCAD's view all onto the box: OpenSCAD's own angle, aimed at the
    // centre, far enough for the box's sphere to fill the field of view. None for an empty
    // box or a single point.
    std::optional<TOpenSCADViewport> ViewAll() const;

private:
    bool FEmpty = true;
    TOpenSCADPoint FLow{0, 0, 0};
    TOpenSCADPoint FHigh{0, 0, 0};
};
