// Corvelan's OpenSCAD module library: the parts and machining operations that the
// generated drawing scripts call.
//
// Local frames: a board fills [0, width] x [0, depth] x [0, height]; an operation starts
// at its origin and goes along +Z into the part it machines. With solid operations off
// an operation module draws the material that is removed (the script subtracts it from
// the boards of its level); with them on, the same solid is drawn in a colour of its own.
// Colour components are fractions from 0 to 1. Modules use only their parameters.

// Below the outside faces, so that a cut leaves no skin behind.
CorvelanOverlap = 0.01;

function CorvelanSkin(height) = min(height / 4, 1);
function CorvelanLabelSize(width, depth) = max(min(min(width, depth) / 8, 40), 2);

module CorvelanBox(width, depth, height) {
    if (width > 0 && depth > 0 && height > 0) cube([width, depth, height]);
}

module CorvelanLabel(label, size) {
    color("black") linear_extrude(height = 0.5) text(label, size = size, halign = "center", valign = "center");
}

module CorvelanBoardLabels(width, depth, height, id, showGrain, showMeasurements, showPartMeasures, showIdPart) {
    size = CorvelanLabelSize(width, depth);
    if (showIdPart) translate([width / 2, depth / 2, height]) CorvelanLabel(id, size);
    if (showPartMeasures)
        translate([width / 2, depth / 2 - size * 1.5, height])
            CorvelanLabel(str(width, " x ", depth, " x ", height), size * 0.7);
    if (showMeasurements) {
        translate([width / 2, -size, 0]) CorvelanLabel(str(width), size);
        translate([-size, depth / 2, 0]) rotate([0, 0, 90]) CorvelanLabel(str(depth), size);
    }
    if (showGrain && width > 0 && depth > 0)
        color("black") translate([width * 0.1, depth / 2, height]) cube([width * 0.8, size / 6, 0.5]);
}

module RawBoard(width, depth, height, red, green, blue, alpha, rawRed, rawGreen, rawBlue, rawAlpha, id,
                showMeasurements, showPartMeasures, showIdPart) {
    color([red, green, blue], alpha) CorvelanBox(width, depth, height);
    CorvelanBoardLabels(width, depth, height, id, false, showMeasurements, showPartMeasures, showIdPart);
}

// The upper face finished in the main colour, the rest raw.
module BoardOneSide(width, depth, height, red, green, blue, alpha, rawRed, rawGreen, rawBlue, rawAlpha, id,
                    showGrainDirection, showMeasurements, showPartMeasures, showIdPart) {
    skin = CorvelanSkin(height);
    color([rawRed, rawGreen, rawBlue], rawAlpha) CorvelanBox(width, depth, height - skin);
    color([red, green, blue], alpha) translate([0, 0, height - skin]) CorvelanBox(width, depth, skin);
    CorvelanBoardLabels(width, depth, height, id, showGrainDirection, showMeasurements, showPartMeasures,
                        showIdPart);
}

// Both faces finished in the main colour, the raw core shows on the edges.
module BoardTwoSides(width, depth, height, red, green, blue, alpha, rawRed, rawGreen, rawBlue, rawAlpha, id,
                     showGrainDirection, showMeasurements, showPartMeasures, showIdPart) {
    skin = CorvelanSkin(height);
    color([red, green, blue], alpha) CorvelanBox(width, depth, skin);
    color([rawRed, rawGreen, rawBlue], rawAlpha) translate([0, 0, skin]) CorvelanBox(width, depth, height - 2 * skin);
    color([red, green, blue], alpha) translate([0, 0, height - skin]) CorvelanBox(width, depth, skin);
    CorvelanBoardLabels(width, depth, height, id, showGrainDirection, showMeasurements, showPartMeasures,
                        showIdPart);
}

// A division of the inner space: shown faintly, it holds other parts.
module Division(width, depth, height) {
    color([0.5, 0.6, 1], 0.15) CorvelanBox(width, depth, height);
}

// The space a section view takes away.
module Section(width, depth, height) {
    CorvelanBox(width, depth, height);
}

module CorvelanOperation(solid) {
    if (solid)
        color([1, 0.84, 0], 1) children();
    else
        children();
}

// Along +Z from the origin, starting just outside the face.
module CorvelanDepth(height) {
    if (height > 0) translate([0, 0, -CorvelanOverlap]) children();
}

// A hole of diameter width and length height with a cone of diameter depth at its mouth.
module Countersunk(width, depth, height, solid) {
    CorvelanOperation(solid) CorvelanDepth(height) {
        if (width > 0) cylinder(d = width, h = height + CorvelanOverlap);
        if (depth > width && width > 0) cylinder(d1 = depth, d2 = width, h = min((depth - width) / 2, height));
    }
}

// A shallow oval mark of width by depth.
module Mark(width, depth, height, solid) {
    CorvelanOperation(solid) CorvelanDepth(height) {
        if (width > 0 && depth > 0) scale([width / 2, depth / 2, 1]) cylinder(r = 1, h = height + CorvelanOverlap);
    }
}

// A rebate of width by depth, height deep.
module Reduction(width, depth, height, solid) {
    CorvelanOperation(solid) CorvelanDepth(height) CorvelanBox(width, depth, height + CorvelanOverlap);
}

// A groove of width by depth, height deep.
module Channel(width, depth, height, solid) {
    CorvelanOperation(solid) CorvelanDepth(height) CorvelanBox(width, depth, height + CorvelanOverlap);
}

// A cut of width by depth, height deep.
module Cleavage(width, depth, height, solid) {
    CorvelanOperation(solid) CorvelanDepth(height) CorvelanBox(width, depth, height + CorvelanOverlap);
}

// A square opening of side width, height deep, centred on the origin.
module Openwork(width, height, solid) {
    CorvelanOperation(solid) CorvelanDepth(height) {
        if (width > 0) translate([-width / 2, -width / 2, 0]) cube([width, width, height + CorvelanOverlap]);
    }
}

// A drilled hole of diameter width, height deep.
module Perforation(width, height, solid) {
    CorvelanOperation(solid) CorvelanDepth(height) {
        if (width > 0) cylinder(d = width, h = height + CorvelanOverlap);
    }
}

// The wedge at the corner (u0, v0) of the section, its legs t long along su and sv;
// extruded along X (axis "X") or Y over length.
module CorvelanWedge(axis, length, u0, v0, su, sv, t) {
    e = CorvelanOverlap;
    c = [u0 - su * e, v0 - sv * e];
    corner = [c, c + [su * (t + 2 * e), 0], c + [0, sv * (t + 2 * e)]];
    if (length > 0 && t > 0) {
        if (axis == "X")
            translate([-e, 0, 0]) rotate([90, 0, 90]) linear_extrude(height = length + 2 * e) polygon(corner);
        else
            translate([0, length + e, 0]) rotate([90, 0, 0]) linear_extrude(height = length + 2 * e) polygon(corner);
    }
}

// The 45 degree cut of a board end along one of its edges: A and B the front and back
// upper edges, C and D the left and right upper edges, E to H the same lower edges.
module MitreJoint(letter, width, depth, height, solid) {
    CorvelanOperation(solid) {
        if (letter == "A") CorvelanWedge("X", width, 0, height, 1, -1, height);
        else if (letter == "B") CorvelanWedge("X", width, depth, height, -1, -1, height);
        else if (letter == "C") CorvelanWedge("Y", depth, 0, height, 1, -1, height);
        else if (letter == "D") CorvelanWedge("Y", depth, width, height, -1, -1, height);
        else if (letter == "E") CorvelanWedge("X", width, 0, 0, 1, 1, height);
        else if (letter == "F") CorvelanWedge("X", width, depth, 0, -1, 1, height);
        else if (letter == "G") CorvelanWedge("Y", depth, 0, 0, 1, 1, height);
        else if (letter == "H") CorvelanWedge("Y", depth, width, 0, -1, 1, height);
    }
}
