#include "ItemFamilyProperties.h"

#include <algorithm>

namespace ItemFamilyProperties {

void MarkDeleted(TItemsModel::TPropertyList& AList) {
    for (const auto& property : AList) {
        // A record never stored has no row to delete.
        property->LineState = property->LineState == rsNew ? rsUnknown : rsDeleted;
    }
    std::erase_if(AList, [](const auto& AProperty) { return AProperty->LineState == rsUnknown; });
}

} // namespace ItemFamilyProperties
