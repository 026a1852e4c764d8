#include "ItemFamilyProperties.h"

#include "ModelFamilies.h"

#include <algorithm>

namespace ItemFamilyProperties {

void MarkDeleted(TItemsModel::TPropertyList& AList) {
    for (const auto& property : AList) {
        // A record never stored has no row to delete.
        property->LineState = property->LineState == rsNew ? rsUnknown : rsDeleted;
    }
    std::erase_if(AList, [](const auto& AProperty) { return AProperty->LineState == rsUnknown; });
}

void Synchronize(TItemsModel& AModel, const QString& AItem, const QString& AFamily,
                 TItemsModel::TPropertyList& AList) {
    if (AFamily.isEmpty()) return;
    TFamiliesModel families(AModel.DBController(), AModel.DisplayFormats(), false);
    for (families.RefreshAllProperties(AFamily); !families.PropertyTypesEof(); families.NextPropertyType()) {
        const auto type = families.GetCurrentPropertyType();
        const QString code = type->FCD_PROPERTY_TYPE->AsString();
        const auto present = std::find_if(AList.begin(), AList.end(), [&code](const auto& AProperty) {
            return AProperty->FCD_PROPERTY_TYPE->AsString() == code;
        });
        if (present != AList.end()) {
            if ((*present)->LineState == rsDeleted) (*present)->LineState = rsModified;
            continue;
        }
        auto property = std::make_unique<TItemPropertyOrm>(AModel.DisplayFormats());
        property->New();
        property->FCD_ITEM->SetAsString(AItem);
        property->FCD_PROPERTY_TYPE->SetAsString(code);
        for (const TOrmColumn& column : TPropertyTypeAttributes::Columns(false))
            if (const TOrmField& value = type->Field(column.Name); !value.IsNull())
                property->Field(column.Name).SetAsVariant(value.AsVariant());
        if (!type->FDEFAULT_VALUE->IsNull())
            property->FPROPERTY_VALUE->SetAsString(type->FDEFAULT_VALUE->AsString());
        property->Post();
        property->LineState = rsNew;
        AList.push_back(std::move(property));
    }
}

int ShownCount(const TItemsModel::TPropertyList& AList) {
    return static_cast<int>(std::count_if(
        AList.begin(), AList.end(), [](const auto& AProperty) { return AProperty->LineState != rsDeleted; }));
}

} // namespace ItemFamilyProperties
