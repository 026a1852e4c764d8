#include "IntlLinInvSls.h"

#include "IntlSalesDocuments.h"

namespace IntlLinInvSls {

const QString Caption = QStringLiteral("Lineas de Facturas de Venta");

QHash<QString, QString> Texts(TLanguageLocation ALanguage) {
    return IntlSalesDocuments::LineTexts(ALanguage);
}

} // namespace IntlLinInvSls
