#include "OptionTrees.h"

std::unique_ptr<TOptionOrm> Option(const QString& ACode, const QString& AParent, int ADisposition,
                                   const QString& AFlags, const QString& ACaption) {
    auto option = std::make_unique<TOptionOrm>(TDisplayFormats());
    option->Edit();
    option->FAPPLICATION->SetAsString(QStringLiteral("INVOICING"));
    option->FCD_PROFILE->SetAsString(QStringLiteral("PRUEBA"));
    option->FCD_OPTION->SetAsString(ACode);
    option->FCD_PARENT->SetAsString(AParent);
    option->FDISPOSITION->SetAsInteger(ADisposition);
    option->FDS_OPTION->SetAsString(ACaption);
    option->FIS_ENABLED->SetAsString(AFlags.left(1));
    option->FIS_VISIBLE->SetAsString(AFlags.mid(1, 1));
    option->Post();
    return option;
}

namespace {

void AppendOutline(const TOptionList& AOptions, const QString& AIndent, QStringList& AOut) {
    for (const auto& option : AOptions) {
        AOut << QStringLiteral("%1%2#%3=%4%5")
                    .arg(AIndent, option->FCD_OPTION->AsString())
                    .arg(option->FDISPOSITION->AsInteger())
                    .arg(option->FIS_ENABLED->AsString(), option->FIS_VISIBLE->AsString());
        AppendOutline(option->Options, AIndent + QStringLiteral("  "), AOut);
    }
}

} // namespace

QStringList Outline(const TOptionList& AOptions) {
    QStringList lines;
    AppendOutline(AOptions, QString(), lines);
    return lines;
}

TOptionList FlatProfile(const QStringList& AOptions, const QMap<QString, QString>& AFlags) {
    TOptionList profile;
    for (const QString& option : AOptions) {
        const QString flags = AFlags.value(option, QStringLiteral("YY"));
        if (!flags.isEmpty()) profile.push_back(Option(option, QString(), 1, flags));
    }
    return profile;
}
