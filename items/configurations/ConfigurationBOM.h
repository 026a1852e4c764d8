#pragma once

#include "Corvelan.Fixed.h"
#include "ORMConfigMember.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

// What the bill of materials needs to know of a component item.
struct TBOMComponentFacts {
    bool Exists = false;
    QString Description;
    QString CSGObject; // the item type's kind code
};
using TBOMFacts = QHash<QString, TBOMComponentFacts>;

// One line of a bill of materials: a part of the deployed tree that holds no parts of its
// own (operations on it, such as drillings, do not count as parts), with how many of it the
// product takes: its evaluated quantity, which its formula took from the members above it.
struct TBOMLine {
    QString Code;
    QString Description; // the piece's name, else the component's description
    TFixed Quantity;
    TFixed DimX, DimY, DimZ;
    // What the configuration prices the part's row at (its evaluated price; nothing for a
    // row without a price formula), and that shared by its pieces.
    TFixed Amount;
    TFixed Price;
    bool InError = false; // the part or a member above it did not evaluate
};

// Equal parts (code, description, measures and price) share one line, in the order the
// tree first shows them. The total is the product's price as the configuration gives it
// (the item's calculated price) when the product has a price formula, else what its
// parts add up to; what the price formulas of the assemblies and of the item add to the
// parts, or take from them, is a line of its own.
struct TBillOfMaterials {
    std::vector<TBOMLine> Lines;
    TFixed Parts;
    TFixed Formulas;
    TFixed Total;
    // The members of the tree whose evaluation failed: the lines and the total then lack
    // what those rows would give.
    int RowsInError = 0;

    bool Incomplete() const { return RowsInError > 0; }
};

// The codes of every member of the tree, each once.
QStringList ComponentCodes(const TConfigMemberOrm::TMembers& AMembers);
// Whether the member's last evaluation failed (its tag text holds the error).
bool MemberInError(const TConfigMemberOrm& AMember);
// Whether any member of the tree is in error.
bool AnyMemberInError(const TConfigMemberOrm::TMembers& AMembers);

// AProductPrice: the item's calculated price from its price formula, none without one.
TBillOfMaterials BillOfMaterials(const TConfigMemberOrm::TMembers& AMembers, const TBOMFacts& AFacts,
                                 std::optional<TFixed> AProductPrice = std::nullopt);
