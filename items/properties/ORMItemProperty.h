#pragma once

#include "ORMPropertyType.h"

#include <memory>

// One property value of an item (a row of ITEM_PROPERTIES) with the attributes of
// its property type copied beside it.
class TItemPropertyOrm : public TCustomOrm, public TPropertyTypeAttributes {
public:
    explicit TItemPropertyOrm(const TDisplayFormats& formats);

    // Copies every non-null value: a null value stays null.
    std::unique_ptr<TItemPropertyOrm> Clone() const { return CloneOrm(*this); }
    // Every column of ITEM_PROPERTIES, the type's attributes read between type and value.
    static const TRecordColumns& Columns();

    TOrmField* FCD_ITEM = nullptr;
    TOrmField* FCD_PROPERTY_TYPE = nullptr;
    TOrmField* FPROPERTY_VALUE = nullptr;

protected:
    void Initialize() override;
};
