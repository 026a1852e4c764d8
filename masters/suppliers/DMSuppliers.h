#pragma once

#include "DMParties.h"

// The statements of the suppliers model.
namespace DMSuppliers {

const TPartyDefinition& Definition();
// The list query the search definition "SUPPLIERS" is derived from.
QStringList QSuppliers();

} // namespace DMSuppliers
