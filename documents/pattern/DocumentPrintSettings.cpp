#include "DocumentPrintSettings.h"

#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ORMClasses.h"

#include <algorithm>

QString TrimmedColumnText(const TCustomOrm* ARecord, const QString& AColumn) {
    const TOrmField* field = ARecord ? ARecord->FindField(AColumn) : nullptr;
    return field ? field->AsString().trimmed() : QString();
}

TPrintSettings UserPrintSettings(const QString& AKind) {
    TPrintSettings settings;
    const TCustomOrm* config = AppConfig ? AppConfig->ConfigUser() : nullptr;
    if (!config) return settings;
    settings.ShowList =
        TrimmedColumnText(config, AKind + QStringLiteral("_SHOW_REPORTS")) == QStringLiteral("Y");
    settings.Report = TrimmedColumnText(config, AKind + QStringLiteral("_CD_REPORT"));
    settings.Copies = TrimmedColumnText(config, AKind + QStringLiteral("_NM_COPIES")).toInt();
    if (settings.Copies < 1)
        settings.Copies =
            TrimmedColumnText(AppConfig->Parameters(), QStringLiteral("NCOPIES_DEFAULT")).toInt();
    settings.Copies = std::max(settings.Copies, 1);
    return settings;
}
