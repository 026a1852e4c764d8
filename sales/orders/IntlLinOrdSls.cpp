#include "IntlLinOrdSls.h"

#include "IntlSalesDocuments.h"

namespace IntlLinOrdSls {

const QString Caption = QStringLiteral("Lineas de Pedidos de Venta");

QHash<QString, QString> Texts(TLanguageLocation ALanguage) {
    return IntlSalesDocuments::LineTexts(ALanguage);
}

} // namespace IntlLinOrdSls
