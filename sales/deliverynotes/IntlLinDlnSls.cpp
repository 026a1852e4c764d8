#include "IntlLinDlnSls.h"

#include "IntlSalesDocuments.h"

namespace IntlLinDlnSls {

const QString Caption = QStringLiteral("Lineas de Albaranes de Venta");

// The line window's texts are those of every sales document.
QHash<QString, QString> Texts(TLanguageLocation ALanguage) {
    return IntlSalesDocuments::LineTexts(ALanguage);
}

} // namespace IntlLinDlnSls
