#include "ModelDeliveryNPrsConversions.h"

const TDocumentConversionKind& DeliveryNPrsToInvoiceConversionKind() {
    static const TDocumentConversionKind kind =
        DeliveryNoteToInvoiceKind(QStringLiteral("DeliveryNPrsToInvoicePrs"), QStringLiteral("LIN_INV_PRS"));
    return kind;
}
