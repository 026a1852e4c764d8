#include "ORMPropertyGroup.h"

TPropertyOrm::TPropertyOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TPropertyOrm::Initialize() {
    DeclareColumns(QList<TOrmColumn>{{QStringLiteral("CD_PROPERTY_GROUP"), ftWideString, 20, true},
                                     {QStringLiteral("NM_PROPERTY"), ftInteger, 0, true},
                                     {QStringLiteral("CD_PROPERTY_TYPE"), ftWideString, 20, true}} +
                   Columns(false));
    FCD_PROPERTY_GROUP = &Field(QStringLiteral("CD_PROPERTY_GROUP"));
    FNM_PROPERTY = &Field(QStringLiteral("NM_PROPERTY"));
    FCD_PROPERTY_TYPE = &Field(QStringLiteral("CD_PROPERTY_TYPE"));
    Attach(*this);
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
