#include "ORMFamily.h"

TFamilyOrm::TFamilyOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TFamilyOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_FAMILY"), ftWideString, 16, true},
                    {QStringLiteral("DS_FAMILY"), ftWideString, 50, true},
                    {QStringLiteral("CD_FAMILY_PARENT"), ftWideString, 16, false},
                    {QStringLiteral("DS_FAMILY_PARENT"), ftWideString, 50, false},
                    {QStringLiteral("CD_PROPERTY_GROUP"), ftWideString, 20, false},
                    {QStringLiteral("DS_PROPERTY_GROUP"), ftWideString, 100, false}});
    FCD_FAMILY = &Field(QStringLiteral("CD_FAMILY"));
    FDS_FAMILY = &Field(QStringLiteral("DS_FAMILY"));
    FCD_FAMILY_PARENT = &Field(QStringLiteral("CD_FAMILY_PARENT"));
    FDS_FAMILY_PARENT = &Field(QStringLiteral("DS_FAMILY_PARENT"));
    FCD_PROPERTY_GROUP = &Field(QStringLiteral("CD_PROPERTY_GROUP"));
    FDS_PROPERTY_GROUP = &Field(QStringLiteral("DS_PROPERTY_GROUP"));
}

std::unique_ptr<TFamilyOrm> TFamilyOrm::Clone() const {
    auto clone = CloneOrm(*this);
    for (const auto& child : FSubFamilies)
        clone->FSubFamilies.push_back(child->Clone());
    return clone;
}
