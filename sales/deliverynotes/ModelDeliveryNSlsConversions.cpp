#include "ModelDeliveryNSlsConversions.h"

const TDocumentConversionKind& DeliveryNSlsToInvoiceConversionKind() {
    static const TDocumentConversionKind kind{
        QStringLiteral("Convertir en Factura"),
        QStringLiteral("DeliveryNSlsToInvoiceSls"),
        1,
        {},
        {{QStringLiteral("LIN_INV_SLS"),
          QStringLiteral("Ya existen líneas de este ALBARÁN en alguna FACTURA ¿Continuar?")}},
        QStringLiteral("Para generar la FACTURA el estado debe ser ")};
    return kind;
}
