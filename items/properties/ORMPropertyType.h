#pragma once

#include "DB_RecordColumns.h"

#include <memory>

// What a property type says of its values, after its code: the columns of
// PROPERTY_TYPES from DS_PROPERTY_TYPE on, carried by a type and by each group member.
struct TPropertyTypeAttributes {
    // Their names, in table order.
    static const QStringList& AttributeNames();
    // Declares them in the record, read from PROPERTY_TYPES: each in its place of the
    // record's order, else last.
    static void JoinAttributes(TTableRecord& ARecord);
    // Points the fields below at the record's columns of those names.
    void Attach(const TCustomOrm& ARecord);

    TOrmField* FDS_PROPERTY_TYPE = nullptr;
    TOrmField* FDATA_TYPE = nullptr;
    TOrmField* FALLOW_NULL = nullptr;
    TOrmField* FMAX_LENGTH = nullptr;
    TOrmField* FWITH_SIGN = nullptr;
    TOrmField* FVALUE_RANGE = nullptr;
    TOrmField* FVALUE_MAX = nullptr;
    TOrmField* FVALUE_MIN = nullptr;
    TOrmField* FDECIMAL_POSITIONS = nullptr;
    TOrmField* FDEFAULT_VALUE = nullptr;
};

// A row of PROPERTY_TYPES: a typed attribute items carry. Its code is also the name
// of the item field holding an item's value and of the formula variable reading it.
class TPropertyTypeOrm : public TCustomOrm, public TPropertyTypeAttributes {
public:
    explicit TPropertyTypeOrm(const TDisplayFormats& formats);

    std::unique_ptr<TPropertyTypeOrm> Clone() const { return CloneOrm(*this); }
    // Every column of PROPERTY_TYPES.
    static const TRecordColumns& Columns();

    TOrmField* FCD_PROPERTY_TYPE = nullptr;

protected:
    void Initialize() override;
};

// The data-type letters of a property type.
namespace PropertyDataType {
inline constexpr char16_t Boolean = u'B';
inline constexpr char16_t Integer = u'I';
inline constexpr char16_t Numeric = u'N';
inline constexpr char16_t String = u'V';
} // namespace PropertyDataType
