#include "ORMProfile.h"

TProfileOrm::TProfileOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TProfileOrm::Initialize() {
    DeclareColumns({{QStringLiteral("CD_PROFILE"), ftWideString, CD_PROFILE_Size, true},
                    {QStringLiteral("DS_PROFILE"), ftWideString, DS_PROFILE_Size, false},
                    {QStringLiteral("APPLICATION"), ftWideString, APPLICATION_Size, true},
                    {QStringLiteral("PROFILE_TYPE"), ftWideString, 12, true},
                    {QStringLiteral("ENABLED"), ftWideString, 1, true}});
    FCD_PROFILE = &Field(QStringLiteral("CD_PROFILE"));
    FDS_PROFILE = &Field(QStringLiteral("DS_PROFILE"));
    FAPPLICATION = &Field(QStringLiteral("APPLICATION"));
    FPROFILE_TYPE = &Field(QStringLiteral("PROFILE_TYPE"));
    FENABLED = &Field(QStringLiteral("ENABLED"));
}

std::unique_ptr<TProfileOrm> TProfileOrm::Clone() const {
    auto clone = std::make_unique<TProfileOrm>(DisplayFormats());
    clone->TakeValuesOf(*this);
    for (const auto& option : Options)
        clone->Options.push_back(option->Clone());
    return clone;
}
