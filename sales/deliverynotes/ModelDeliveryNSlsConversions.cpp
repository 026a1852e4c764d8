#include "ModelDeliveryNSlsConversions.h"

const TDocumentConversionKind& DeliveryNSlsToInvoiceConversionKind() {
    static const TDocumentConversionKind kind =
        DeliveryNoteToInvoiceKind(QStringLiteral("DeliveryNSlsToInvoiceSls"), QStringLiteral("LIN_INV_SLS"));
    return kind;
}
