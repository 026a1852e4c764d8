#include "IntlStartUp.h"

TIntlStartUp::TIntlStartUp(TLanguageLocation ALang) {
    const bool spanish = IsSpanishLanguage(ALang);
    LabelCode = spanish ? QStringLiteral("Código") : QStringLiteral("Code");
    LabelDescription = spanish ? QStringLiteral("Descripción") : QStringLiteral("Description");
    TextLayoutsNotInstalled =
        spanish ? QStringLiteral("No se han podido instalar los documentos impresos del programa: %1")
                : QStringLiteral("The program's printed layouts could not be installed: %1");
}
