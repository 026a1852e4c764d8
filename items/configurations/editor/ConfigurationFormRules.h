#pragma once

#include "Corvelan.AppModules.h"
#include "ManufacturingTypes.h"

#include <QChar>
#include <QStringList>

#include <optional>

class TOrmField;

// How the member form follows a row's layout, grain and drawable kind.
namespace ConfigurationForm {

// The field's first character when it is not blank; '#' (none) otherwise.
QChar Letter(const TOrmField& AField);

// The dimension formula standing in the X, Y and Z slots of the drawing for the layout
// (U, D, F, B, L, R) and grain (H, V): "X", "Y", "Z" in slot order; empty for others.
QStringList SlotAxes(QChar ALayout, QChar AOrientation);
// The dimension variables the layout wizard writes into FORMULA_DIM_X and _Y.
QStringList WizardAxes(QChar ALayout, QChar AOrientation);

// The groups of the form that do not apply to a kind of component. The layout group
// holds the grain and the layout wizard too.
struct TInapplicable {
    bool Layout = false;
    bool Orientation = false;
    bool DimX = false;
    bool DimY = false;
};
TInapplicable InapplicableOf(TCSGObject AKind);

// The help page of the checked layout ("" for none) and grain: the layouts' page without a
// layout; none when a layout is checked without a grain.
std::optional<TAppModule> LayoutHelpPage(const QString& ALayout, QChar AOrientation);

} // namespace ConfigurationForm
