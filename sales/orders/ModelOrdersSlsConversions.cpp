#include "ModelOrdersSlsConversions.h"

const TDocumentConversionKind& OrderSlsConversionKind(TOrderSlsTarget ATarget) {
    static const TChainLineTables lines{QStringLiteral("LIN_DLN_SLS"), QStringLiteral("LIN_INV_SLS")};
    static const TDocumentConversionKind kinds[] = {
        OrderToDeliveryNoteKind(QStringLiteral("OrderSlsToDeliveryNSls"), lines),
        OrderToInvoiceKind(QStringLiteral("OrderSlsToInvoiceSls"), lines)};
    return kinds[static_cast<int>(ATarget)];
}
