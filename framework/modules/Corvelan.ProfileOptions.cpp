#include "Corvelan.ProfileOptions.h"

TOptionOrm* GetOption(const TOptionList& AOptions, const QString& AOptionName, bool& Found) {
    for (const auto& option : AOptions) {
        if (option->FCD_OPTION->AsString() == AOptionName) {
            Found = true;
            return option.get();
        }
        if (TOptionOrm* child = GetOption(option->Options, AOptionName, Found)) return child;
    }
    return nullptr;
}

TOptionRight OptionRight(const TOptionOrm& AOption) {
    const QString enabled = AOption.FIS_ENABLED->AsString();
    const QString visible = AOption.FIS_VISIBLE->AsString();
    if (visible != QLatin1String("Y")) return TOptionRight::orHidden;
    if (enabled == QLatin1String("Y")) return TOptionRight::orEnabled;
    if (enabled == QLatin1String("N")) return TOptionRight::orReadOnly;
    return TOptionRight::orHidden;
}

TOptionRight OptionRight(const TOptionList& AProfile, const QString& AOptionName) {
    bool found = false;
    const TOptionOrm* option = GetOption(AProfile, AOptionName, found);
    return option ? OptionRight(*option) : TOptionRight::orHidden;
}

TMode GetOptionStatus(const TOptionList& AProfile, const QString& AOptionName, TMode ADefault) {
    switch (OptionRight(AProfile, AOptionName)) {
    case TOptionRight::orEnabled:
        return ADefault;
    case TOptionRight::orReadOnly:
        return TMode::fmReadOnly;
    case TOptionRight::orHidden:
        break;
    }
    return TMode::fmHidden;
}

QString MenuOptionName(const QString& AEntryName) {
    for (const QLatin1String prefix : {QLatin1String("MenuItem"), QLatin1String("SubMenu")})
        if (AEntryName.startsWith(prefix)) return AEntryName.mid(prefix.size());
    return {};
}
