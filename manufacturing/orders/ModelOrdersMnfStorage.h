#pragma once

#include "ORMOrderMnf.h"

#include <QHash>
#include <QString>
#include <QStringList>

class TDBController;

// What a manufacturing order stores beside its header and line rows, inside the save's
// transaction: the order's colours, each line's property values and component tree.
namespace OrdersMnfStorage {

// The colours of the order, when the header asks for them to be saved.
void StoreColors(TDBController& ADB, THeaderOrm& AHeader, bool ANewHeader);
// The order's stored colours replaced by the list, each under the order's identifier and
// its own number (its place in the list when it has none).
void WriteColors(TDBController& ADB, const QString& AId, TOrdMnfColorList& AColors);
// The line's property values (numbered 1..n in list order) when they are the line's, and
// its tree when the line asks for it: every component numbered in pre-order from 2 under its parent's number
// (-1 at the top), with its item's family, type and package and its parent's.
void StoreLine(TDBController& ADB, TCustomOrm& ALine, bool ANewLine);

// Whether the save writes the line's tree: asked for, and for a stored line only a tree
// that was loaded or deployed (an empty one then removes the stored rows) or was built.
bool StoresTree(const TLinOrdMnfOrm& ALine, bool ANewLine);

// The part of a manufacturing path before its first "-" (the whole path without one).
QString FirstStation(const QString& APath);

// An item's family, type and its type's package; empty texts for an unknown item.
struct TItemRelated {
    QString Family;
    QString ItemType;
    QString PackageType;
};
// The items of these codes, read in a few statements.
QHash<QString, TItemRelated> ReadRelated(TDBController& ADB, const QStringList& ACodes);

} // namespace OrdersMnfStorage
