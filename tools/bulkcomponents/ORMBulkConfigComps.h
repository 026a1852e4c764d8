#pragma once

#include "Corvelan.ORMClasses.h"

#include <QList>
#include <QStringList>

#include <memory>

// The 18 position and rotation formulas of a configuration row: X, Y, Z position, then
// X, Y, Z rotation, each for drawings 1 to 3 ("FORMULA_POS_X_1", "FORMULA_POS_X_2", ...).
const QStringList& BulkPlacementFormulas();
// The same six formulas of one drawing (1 to 3): X, Y, Z position, X, Y, Z rotation.
QStringList BulkPlacementFormulasOf(int ADrawing);

// The criteria record's fields and the result row's columns, in declaration order.
const QList<TOrmColumn>& BulkConfigCompSearchColumns();
const QList<TOrmColumn>& BulkConfigCompColumns();

// The criteria of the configuration-components search, bound to no table: every field a
// wide text; a null criterion sets no condition, a NOT_ or WITHOUT_ flag "Y" negates its
// pattern or asks for an empty column.
class TBulkConfigCompSearchOrm : public TCustomOrm {
public:
    explicit TBulkConfigCompSearchOrm(const TDisplayFormats& formats);

    std::unique_ptr<TBulkConfigCompSearchOrm> Clone() const { return CloneOrm(*this); }

protected:
    void Initialize() override;
};

// One configuration row as the bulk list holds it.
class TBulkConfigCompOrm : public TCustomOrm {
public:
    explicit TBulkConfigCompOrm(const TDisplayFormats& formats);

    std::unique_ptr<TBulkConfigCompOrm> Clone() const { return CloneOrm(*this); }

protected:
    void Initialize() override;
};
