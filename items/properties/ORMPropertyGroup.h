#pragma once

#include "DB_RecordColumns.h"
#include "ORMPropertyType.h"

#include <memory>
#include <vector>

// A row of PROPERTIES: a member of a property group, numbered within its group, with
// the attributes of its property type as the members' query joins them in.
class TPropertyOrm : public TCustomOrm, public TPropertyTypeAttributes {
public:
    explicit TPropertyOrm(const TDisplayFormats& formats);

    std::unique_ptr<TPropertyOrm> Clone() const { return CloneOrm(*this); }
    // Every column of PROPERTIES, then the member's type's attributes.
    static const TRecordColumns& Columns();

    TOrmField* FCD_PROPERTY_GROUP = nullptr;
    TOrmField* FNM_PROPERTY = nullptr;
    TOrmField* FCD_PROPERTY_TYPE = nullptr;

protected:
    void Initialize() override;
};

// A row of PROPERTY_GROUPS: a named set of property types. Members holds the group's
// members when a caller fills it; reading a group from the model leaves it empty, and
// storing a group stores its two columns only.
class TPropertyGroupOrm : public TCustomOrm {
public:
    explicit TPropertyGroupOrm(const TDisplayFormats& formats);

    // Both columns and a copy of every member.
    std::unique_ptr<TPropertyGroupOrm> Clone() const;
    // Every column of PROPERTY_GROUPS.
    static const TRecordColumns& Columns();

    TOrmField* FCD_PROPERTY_GROUP = nullptr;
    TOrmField* FDS_PROPERTY_GROUP = nullptr;
    std::vector<std::unique_ptr<TPropertyOrm>> Members;

protected:
    void Initialize() override;
};
