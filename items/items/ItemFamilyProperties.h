#pragma once

#include "ModelItems.h"

// The property records an item gives up before it takes over its family's. A record
// marked deleted stays in the list (its row is deleted on saving) until the family gives
// its type again; it then comes back as modified, so saving never inserts a type the item
// has stored.
namespace ItemFamilyProperties {

void MarkDeleted(TItemsModel::TPropertyList& AList);

} // namespace ItemFamilyProperties
