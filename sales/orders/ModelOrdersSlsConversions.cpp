#include "ModelOrdersSlsConversions.h"

namespace {

const QString DlnSls = QStringLiteral("LIN_DLN_SLS");
const QString InvSls = QStringLiteral("LIN_INV_SLS");

} // namespace

// An order gone to invoices goes to no delivery note, and the other way round; another
// document of the same kind is asked for.
const TDocumentConversionKind& OrderSlsConversionKind(TOrderSlsTarget ATarget) {
    static const TDocumentConversionKind kinds[] = {
        {QStringLiteral("Convertir en Albarán"),
         QStringLiteral("OrderSlsToDeliveryNSls"),
         1,
         {{InvSls,
           QStringLiteral("Ya existen líneas de este PEDIDO en alguna FACTURA. No es posible continuar.")}},
         {{DlnSls, QStringLiteral("Ya existen líneas de este PEDIDO en algún ALBARÁN ¿Continuar?")}},
         QStringLiteral("Para generar la ALBARÁN el estado debe ser ")},
        {QStringLiteral("Convertir en Factura"),
         QStringLiteral("OrderSlsToInvoiceSls"),
         2,
         {{DlnSls,
           QStringLiteral("Ya existen líneas de este PEDIDO en algun ALBARÁN. No es posible continuar.")}},
         {{InvSls, QStringLiteral("Ya existen líneas de este PEDIDO en alguna FACTURA ¿Continuar?")}},
         QStringLiteral("Para generar la FACTURA el estado debe ser ")}};
    return kinds[static_cast<int>(ATarget)];
}
