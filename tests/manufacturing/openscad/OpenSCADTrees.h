#pragma once

#include "ItemsDatabase.h"
#include "ORMComponent.h"

#include <QString>
#include <QVariantMap>

#include <memory>

// An enterprise database with one item type per drawable kind and one item of each
// (the item of kind code NN is "KNN", its type "TNN"), an auxiliary board "AUXB" and the
// colour OAK ("#FF806040").
class OpenSCADDatabase : public ItemsDatabase {
public:
    OpenSCADDatabase();
    // An item of the kind code (two digits); `values` adds or replaces item columns.
    void AddKindItem(const QString& code, const char* kind, const QVariantMap& values = {});
};

// A component of the item: "DIM_X" ... "LAYOUT" ... any column of the record by name.
std::unique_ptr<TComponentOrm> Part(const QString& code, const QVariantMap& values = {});
// The part appended below the parent; returns the part.
TComponentOrm& Add(TComponentOrm& parent, std::unique_ptr<TComponentOrm> part);
