#include "ProfileRights.h"

const TOptionOrm* FindProfileOption(const TOptionList& AOptions, const QString& AOptionCode) {
    for (const auto& option : AOptions) {
        if (option->FCD_OPTION->AsString() == AOptionCode) return option.get();
        if (const TOptionOrm* found = FindProfileOption(option->Options, AOptionCode)) return found;
    }
    return nullptr;
}

TOptionRight ProfileOptionRight(const TOptionList& AOptions, const QString& AOptionCode) {
    const TOptionOrm* option = FindProfileOption(AOptions, AOptionCode);
    if (!option) return TOptionRight::orMissing;
    if (option->FIS_VISIBLE->AsString() != QLatin1String("Y")) return TOptionRight::orHidden;
    const QString enabled = option->FIS_ENABLED->AsString();
    if (enabled == QLatin1String("Y")) return TOptionRight::orEnabled;
    return enabled == QLatin1String("N") ? TOptionRight::orDisabled : TOptionRight::orHidden;
}
