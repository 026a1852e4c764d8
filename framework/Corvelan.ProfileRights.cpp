#include "Corvelan.ProfileRights.h"

namespace {

const TOptionOrm* FindOption(const TOptionList& AOptions, const QString& ACode) {
    for (const auto& option : AOptions) {
        if (option->FCD_OPTION->AsString() == ACode) return option.get();
        if (const TOptionOrm* child = FindOption(option->Options, ACode)) return child;
    }
    return nullptr;
}

} // namespace

std::shared_ptr<TProfileRights> TProfileRights::CreateSystem() {
    return std::make_shared<TProfileOptionRights>();
}

TMode TProfileOptionRights::GetOptionStatus(const QString& AOption, TMode ADefault) const {
    const TOptionOrm* option = FindOption(FProfile, AOption);
    if (!option) return TMode::fmHidden;
    const QString enabled = option->FIS_ENABLED->AsString();
    const QString visible = option->FIS_VISIBLE->AsString();
    if (visible != QLatin1String("Y")) return TMode::fmHidden;
    if (enabled == QLatin1String("Y")) return ADefault;
    return enabled == QLatin1String("N") ? TMode::fmReadOnly : TMode::fmHidden;
}
