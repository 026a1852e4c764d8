#include "ModelBudgetsPrsConversions.h"

namespace {

const QString InInvoice = QStringLiteral("Ya existen líneas de este PRESUPUESTO en alguna FACTURA");
const QString InDeliveryNote = QStringLiteral("Ya existen líneas de este PRESUPUESTO en algún ALBARAN");
const QString InOrder = QStringLiteral("Ya existen líneas de este PRESUPUESTO en algún PEDIDO");
const QString Stop = QStringLiteral(". No es posible continuar.");
const QString Ask = QStringLiteral(" ¿Continuar?");
const QString OrdPrs = QStringLiteral("LIN_ORD_PRS");
const QString DlnPrs = QStringLiteral("LIN_DLN_PRS");
const QString InvPrs = QStringLiteral("LIN_INV_PRS");

} // namespace

const TDocumentConversionKind& BudgetPrsConversionKind(TBudgetPrsTarget ATarget) {
    static const TDocumentConversionKind kinds[] = {
        {QStringLiteral("Convertir en Pedido"),
         QStringLiteral("BudgetPrsToOrderPrs"),
         1,
         {{InvPrs, InInvoice + Stop}, {DlnPrs, InDeliveryNote + Stop}},
         {{OrdPrs, InOrder + Ask}},
         QStringLiteral("Para generar la PEDIDO el estado debe ser ")},
        {QStringLiteral("Convertir en Albarán"),
         QStringLiteral("BudgetPrsToDeliveryNPrs"),
         2,
         {{OrdPrs, InOrder + Stop}, {InvPrs, InInvoice + Stop}},
         {{DlnPrs, InDeliveryNote + Ask}},
         QStringLiteral("Para generar la ALBARÁN el estado debe ser ")},
        {QStringLiteral("Convertir en Factura"),
         QStringLiteral("BudgetPrsToInvoicePrs"),
         3,
         {{OrdPrs, InOrder + Stop}, {DlnPrs, InDeliveryNote + Stop}},
         {{InvPrs, InInvoice + Ask}},
         QStringLiteral("Para generar la FACTURA el estado debe ser ")}};
    return kinds[static_cast<int>(ATarget)];
}
