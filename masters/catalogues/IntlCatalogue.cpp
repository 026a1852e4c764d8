#include "IntlCatalogue.h"

#include "Corvelan.IntlCommon.h"

void TIntlCatalogue::ChangeLanguage(TLanguageLocation ALang) {
    if (FMember.CommonTexts) {
        const TIntlCommon common(ALang);
        LabelCode = common.LabelCode;
        LabelDescription = common.LabelDescription;
        return;
    }
    const bool spanish = IsSpanishLanguage(ALang);
    LabelCode = spanish ? QString::fromUtf8(FMember.SpanishCodeLabel) : QStringLiteral("Code");
    LabelDescription = spanish ? QStringLiteral("Descripción") : QStringLiteral("Description");
}
