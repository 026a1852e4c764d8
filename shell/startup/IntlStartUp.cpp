#include "IntlStartUp.h"

TIntlStartUp::TIntlStartUp(TLanguageLocation ALang) {
    const bool spanish = IsSpanishLanguage(ALang);
    LabelCode = spanish ? QStringLiteral("Código") : QStringLiteral("Code");
    LabelDescription = spanish ? QStringLiteral("Descripción") : QStringLiteral("Description");
}
