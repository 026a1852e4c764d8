#include "ORMEnterprise.h"

TEnterpriseOrm::TEnterpriseOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

// The widths are four times those of the columns (bytes of UTF-8 at most).
void TEnterpriseOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_ENTERPRISE"), ftWideString, 48, true},
                    {QStringLiteral("APPLICATION"), ftWideString, 60, true},
                    {QStringLiteral("DS_ENTERPRISE"), ftWideString, 320, true},
                    {QStringLiteral("CLOSED"), ftWideString, 4, true},
                    {QStringLiteral("BLOCKED"), ftWideString, 4, true}});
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
