#include "IntlConversions.h"

TIntlConversions::TIntlConversions(TLanguageLocation ALanguage) {
    if (IsSpanishLanguage(ALanguage)) {
        TextInvoiceClosedForLines =
            QStringLiteral("La FACTURA tiene Eventos de Cobro o Asiento Contable; no admite más líneas.");
        TextDeliveryNoteInvoiced = QStringLiteral("El albarán %1 ya está facturado.");
        TextLineWithoutQuantity = QStringLiteral("La línea %1 de %2 no tiene cantidad.");
        return;
    }
    TextInvoiceClosedForLines =
        QStringLiteral("The invoice has receivables or a journal entry; it cannot receive more lines.");
    TextDeliveryNoteInvoiced = QStringLiteral("The delivery note %1 is already invoiced.");
    TextLineWithoutQuantity = QStringLiteral("The line %1 of %2 has no quantity.");
}
