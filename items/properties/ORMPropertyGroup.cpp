#include "ORMPropertyGroup.h"

TPropertyOrm::TPropertyOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TPropertyOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_PROPERTY_GROUP"), ftWideString, 20, true},
                    {QStringLiteral("NM_PROPERTY"), ftInteger, 0, true},
                    {QStringLiteral("CD_PROPERTY_TYPE"), ftWideString, 20, true},
                    {QStringLiteral("DS_PROPERTY_TYPE"), ftWideString, 100, false},
                    {QStringLiteral("DATA_TYPE"), ftWideString, 1, false},
                    {QStringLiteral("ALLOW_NULL"), ftWideString, 1, false},
                    {QStringLiteral("MAX_LENGTH"), ftInteger, 0, false},
                    {QStringLiteral("WITH_SIGN"), ftWideString, 1, false},
                    {QStringLiteral("VALUE_RANGE"), ftWideString, 100, false},
                    {QStringLiteral("VALUE_MAX"), ftInteger, 0, false},
                    {QStringLiteral("VALUE_MIN"), ftInteger, 0, false},
                    {QStringLiteral("DECIMAL_POSITIONS"), ftInteger, 0, false},
                    {QStringLiteral("DEFAULT_VALUE"), ftWideMemo, 0, false}});
    FCD_PROPERTY_GROUP = &Field(QStringLiteral("CD_PROPERTY_GROUP"));
    FNM_PROPERTY = &Field(QStringLiteral("NM_PROPERTY"));
    FCD_PROPERTY_TYPE = &Field(QStringLiteral("CD_PROPERTY_TYPE"));
    FDS_PROPERTY_TYPE = &Field(QStringLiteral("DS_PROPERTY_TYPE"));
    FDATA_TYPE = &Field(QStringLiteral("DATA_TYPE"));
    FALLOW_NULL = &Field(QStringLiteral("ALLOW_NULL"));
    FMAX_LENGTH = &Field(QStringLiteral("MAX_LENGTH"));
    FWITH_SIGN = &Field(QStringLiteral("WITH_SIGN"));
    FVALUE_RANGE = &Field(QStringLiteral("VALUE_RANGE"));
    FVALUE_MAX = &Field(QStringLiteral("VALUE_MAX"));
    FVALUE_MIN = &Field(QStringLiteral("VALUE_MIN"));
    FDECIMAL_POSITIONS = &Field(QStringLiteral("DECIMAL_POSITIONS"));
    FDEFAULT_VALUE = &Field(QStringLiteral("DEFAULT_VALUE"));
}

TPropertyGroupOrm::TPropertyGroupOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TPropertyGroupOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_PROPERTY_GROUP"), ftWideString, 20, true},
                    {QStringLiteral("DS_PROPERTY_GROUP"), ftWideString, 100, true}});
    FCD_PROPERTY_GROUP = &Field(QStringLiteral("CD_PROPERTY_GROUP"));
    FDS_PROPERTY_GROUP = &Field(QStringLiteral("DS_PROPERTY_GROUP"));
}

std::unique_ptr<TPropertyGroupOrm> TPropertyGroupOrm::Clone() const {
    auto clone = CloneOrm(*this);
    for (const auto& member : Members)
        clone->Members.push_back(member->Clone());
    return clone;
}
