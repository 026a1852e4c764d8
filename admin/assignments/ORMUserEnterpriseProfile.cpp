#include "ORMUserEnterpriseProfile.h"

TUserEnterpriseProfileOrm::TUserEnterpriseProfileOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TUserEnterpriseProfileOrm::Initialize() {
    DeclareColumns({{QStringLiteral("APPLICATION"), ftWideString, 15, false},
                    {QStringLiteral("CD_USER"), ftWideString, 12, false},
                    {QStringLiteral("CD_PROFILE"), ftWideString, 15, false},
                    {QStringLiteral("CD_ENTERPRISE"), ftWideString, 12, false}});
    FAPPLICATION = &Field(QStringLiteral("APPLICATION"));
    FCD_USER = &Field(QStringLiteral("CD_USER"));
    FCD_PROFILE = &Field(QStringLiteral("CD_PROFILE"));
    FCD_ENTERPRISE = &Field(QStringLiteral("CD_ENTERPRISE"));
}

std::unique_ptr<TUserEnterpriseProfileOrm>
TUserEnterpriseProfileOrm::Of(const TDisplayFormats& formats, const QString& AApplication,
                              const QString& AUser, const QString& AProfile, const QString& AEnterprise) {
    auto record = std::make_unique<TUserEnterpriseProfileOrm>(formats);
    record->Edit();
    record->FAPPLICATION->SetAsString(AApplication);
    record->FCD_USER->SetAsString(AUser);
    record->FCD_PROFILE->SetAsString(AProfile);
    record->FCD_ENTERPRISE->SetAsString(AEnterprise);
    record->Post();
    return record;
}

std::unique_ptr<TUserEnterpriseProfileOrm> TUserEnterpriseProfileOrm::Clone() const {
    auto clone = std::make_unique<TUserEnterpriseProfileOrm>(DisplayFormats());
    clone->TakeValuesOf(*this);
    return clone;
}
