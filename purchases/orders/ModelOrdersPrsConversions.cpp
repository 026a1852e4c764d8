#include "ModelOrdersPrsConversions.h"

const TDocumentConversionKind& OrderPrsConversionKind(TOrderPrsTarget ATarget) {
    static const TChainLineTables lines{QStringLiteral("LIN_DLN_PRS"), QStringLiteral("LIN_INV_PRS")};
    static const TDocumentConversionKind kinds[] = {
        OrderToDeliveryNoteKind(QStringLiteral("OrderPrsToDeliveryNPrs"), lines),
        OrderToInvoiceKind(QStringLiteral("OrderPrsToInvoicePrs"), lines)};
    return kinds[static_cast<int>(ATarget)];
}
