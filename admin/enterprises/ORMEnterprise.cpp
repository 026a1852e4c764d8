#include "ORMEnterprise.h"

TEnterpriseOrm::TEnterpriseOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

// Sizes in characters, as the columns count them.
void TEnterpriseOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_ENTERPRISE"), ftWideString, CD_ENTERPRISE_Size, true},
                    {QStringLiteral("APPLICATION"), ftWideString, APPLICATION_Size, true},
                    {QStringLiteral("DS_ENTERPRISE"), ftWideString, 80, true},
                    {QStringLiteral("CLOSED"), ftWideString, 1, true},
                    {QStringLiteral("BLOCKED"), ftWideString, 1, true}});
    FCD_ENTERPRISE = &Field(QStringLiteral("CD_ENTERPRISE"));
    FAPPLICATION = &Field(QStringLiteral("APPLICATION"));
    FDS_ENTERPRISE = &Field(QStringLiteral("DS_ENTERPRISE"));
    FCLOSED = &Field(QStringLiteral("CLOSED"));
    FBLOCKED = &Field(QStringLiteral("BLOCKED"));
}

std::unique_ptr<TEnterpriseOrm> TEnterpriseOrm::Clone() const {
    auto clone = std::make_unique<TEnterpriseOrm>(DisplayFormats());
    clone->TakeValuesOf(*this);
    return clone;
}
