#include "IntlLinDlnSls.h"

#include "IntlLinOrdSls.h"

namespace IntlLinDlnSls {

const QString Caption = QStringLiteral("Lineas de Albaranes de Venta");

// The line window's texts are the order's.
QHash<QString, QString> Texts(TLanguageLocation ALanguage) {
    return IntlLinOrdSls::Texts(ALanguage);
}

} // namespace IntlLinDlnSls
