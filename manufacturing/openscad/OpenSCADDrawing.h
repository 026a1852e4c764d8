#pragma once

#include "ConfigMemberFields.h"
#include "ControllerOpenSCAD.h"
#include "ORMColor.h"
#include "OpenSCADFrame.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

// What one drawing reads once and fills while the tree is walked.
struct TOpenSCADController::TDrawing {
    struct TKind {
        TCSGObject Kind = TCSGObject::csgNone;
        bool Auxiliary = false;
    };
    // OpenSCAD forms of a colour: red, green, blue, alpha.
    using TForms = std::array<QString, 4>;

    // By trimmed item code.
    QHash<QString, TKind> Kinds;
    // By colour code as stored; null when no colour has it.
    QHash<QString, std::shared_ptr<TColorOrm>> Colors;
    QHash<QString, TForms> MainForms;
    TForms DefaultMain;
    TForms Raw;
    TSynonymDictionary Synonyms;
    // Instances per instance identifier, and the "use" lines of the instance scripts.
    QHash<QString, int> Counters;
    QStringList Uses;
    // The shared STL files written, so that an item numbered first still gets its file.
    QSet<QString> SharedFiles;
    // Which item code holds an instance identifier, and the identifier of each code.
    QHash<QString, QString> IdOwners;
    QHash<QString, QString> CodeIds;
    // The frames of the parts being walked, the whole's first, and what is drawn so far.
    std::vector<TOpenSCADPlacement> Frames{TOpenSCADPlacement()};
    TOpenSCADBox Drawn;

    TKind KindOf(const QString& ACode) const { return Kinds.value(ACode.trimmed()); }
};

// The six placement values of a part: position x, y, z, rotation x, y, z.
struct TOpenSCADController::TPlacement {
    std::array<TFixed, 3> Pos{TFixed::FromInteger(-1), TFixed::FromInteger(-1), TFixed::FromInteger(-1)};
    std::array<TFixed, 3> Rot{TFixed::FromInteger(-1), TFixed::FromInteger(-1), TFixed::FromInteger(-1)};
};

// A part's own lines and the list they go to.
struct TOpenSCADController::TPartLines {
    enum TTarget { None, Solids, Gaps } Target = None;
    QStringList Lines;
};
