#pragma once

#include "ModelItems.h"

// The property records an item takes over from its family. A record marked deleted stays
// in the list (its row is deleted on saving) until the family gives its type again; it
// then comes back as modified, so saving never inserts a type the item has stored.
namespace ItemFamilyProperties {

void MarkDeleted(TItemsModel::TPropertyList& AList);
// Adds the property types of the family and its ancestors that the list lacks, each with
// its default value, as new records of the item; those present are kept.
void Synchronize(TItemsModel& AModel, const QString& AItem, const QString& AFamily,
                 TItemsModel::TPropertyList& AList);
// The records shown: all but those marked deleted.
int ShownCount(const TItemsModel::TPropertyList& AList);

} // namespace ItemFamilyProperties
