#pragma once

#include "ModelItems.h"
#include "ORMItemProperty.h"

#include <memory>
#include <vector>

class TPropertyGroupsModel;
class TPropertyTypeOrm;

// New property values that the configuration editor gives the configured item: one of
// a property type, those of a property group the item lacks, or values inherited from
// the containing item. Rows of ITEM_PROPERTIES are written through the items model;
// several rows go in one transaction that also checks which types are present.
class TConfigurationItemProperties {
public:
    using TProperties = std::vector<const TItemPropertyOrm*>;

    explicit TConfigurationItemProperties(TItemsModel& AItems) : FItems(AItems) {}

    // The value of a new property: "N" for a Boolean type; otherwise the second of the
    // comma-separated values of VALUE_RANGE, trimmed; empty without such a value.
    static QString InitialValue(const TCustomOrm& AType);
    // A new item property of the item with the type's attributes from ASource (a
    // property type, a group member or another item's property) and the value given.
    // VALUE_MIN, VALUE_MAX, VALUE_RANGE and DECIMAL_POSITIONS stay null where ASource's are.
    static std::unique_ptr<TItemPropertyOrm>
    NewItemProperty(const QString& AItemCode, const TCustomOrm& ASource, const QString& AValue);

    // False, storing nothing, when the item has a property of that type already.
    bool AddPropertyType(const QString& AItemCode, const TPropertyTypeOrm& AType);
    // Stores a property for each member of the group whose type the item lacks, in the
    // group's order; the others are passed over. Answers how many were stored.
    int AddPropertyGroup(const QString& AItemCode, TPropertyGroupsModel& AGroups, const QString& AGroupCode);
    // The containing item's properties, with its values, whose type the item lacks.
    TItemsModel::TPropertyList MissingProperties(const QString& AItemCode, const QString& AContainingCode);
    // Stores each property with its value for the item unless the item has its type;
    // answers how many were stored.
    int InheritProperties(const QString& AItemCode, const TProperties& AProperties);
    // The item as stored now, with its property fields, to be shown again.
    std::unique_ptr<TItemOrm> ReadItem(const QString& AItemCode);

private:
    // Stores the properties in one transaction, each unless the item has its type;
    // AValueOf gives each one's value.
    template <class TValueOf>
    int StoreMissing(const QString& AItemCode, const std::vector<const TCustomOrm*>& ASources,
                     TValueOf AValueOf);

    TItemsModel& FItems;
};
