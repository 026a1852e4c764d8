#include "ModelBudgetsSlsConversions.h"

#include "ModelBudgetsSls.h"

namespace {

const QString InInvoice = QStringLiteral("Ya existen líneas de este PRESUPUESTO en alguna FACTURA");
const QString InDeliveryNote = QStringLiteral("Ya existen líneas de este PRESUPUESTO en algún ALBARAN");
const QString InOrder = QStringLiteral("Ya existen líneas de este PRESUPUESTO en algún PEDIDO");
const QString InOrderMnf =
    QStringLiteral("Ya existen líneas de este PRESUPUESTO en algún PEDIDO Manufacturing");
const QString Stop = QStringLiteral(". No es posible continuar.");
const QString Ask = QStringLiteral(" ¿Continuar?");
const QString OrdSls = QStringLiteral("LIN_ORD_SLS");
const QString OrdMnf = QStringLiteral("LIN_ORD_MNF");
const QString DlnSls = QStringLiteral("LIN_DLN_SLS");
const QString InvSls = QStringLiteral("LIN_INV_SLS");

} // namespace

const TBudgetSlsConversionKind& BudgetSlsConversionKind(TBudgetSlsTarget ATarget) {
    static const TBudgetSlsConversionKind kinds[] = {
        {QStringLiteral("Convertir en Pedido"),
         QStringLiteral("BudgetSlsToOrderSls"),
         2,
         {{InvSls, InInvoice + Stop}, {DlnSls, InDeliveryNote + Stop}},
         {{OrdSls, InOrder + Ask}, {OrdMnf, InOrderMnf + Ask}},
         QStringLiteral("Para generar el PEDIDO el estado debe ser ")},
        {QStringLiteral("Convertir en Ped. Manufacturing"),
         QStringLiteral("BudgetSlsToOrderMnf"),
         1,
         {{InvSls, InInvoice + Stop}, {DlnSls, InDeliveryNote + Stop}},
         {{OrdSls, InOrder + Ask}, {OrdMnf, InOrderMnf + Ask}},
         QStringLiteral("Para generar el PEDIDO MANUFACTURING el estado debe ser ")},
        {QStringLiteral("Convertir en Albarán"),
         QStringLiteral("BudgetSlsToDeliveryNSls"),
         3,
         {{OrdSls, InOrder + Stop}, {InvSls, InInvoice + Stop}},
         {{DlnSls, InDeliveryNote + Ask}, {OrdMnf, InOrderMnf + Ask}},
         QStringLiteral("Para generar el ALBARÁN el estado debe ser ")},
        {QStringLiteral("Convertir en Factura"),
         QStringLiteral("BudgetSlsToInvoiceSls"),
         4,
         {{OrdSls, InOrder + Stop}, {DlnSls, InDeliveryNote + Stop}},
         {{InvSls, InInvoice + Ask}, {OrdMnf, InOrderMnf + Ask}},
         QStringLiteral("Para generar la FACTURA el estado debe ser ")}};
    return kinds[static_cast<int>(ATarget)];
}

TBudgetsSlsConversion::TBudgetsSlsConversion(TBudgetsSlsModel& AModel, TWorkflowsController& AWorkflow,
                                             TBudgetSlsTarget ATarget)
    : TKindDocumentConversion(AModel, AWorkflow, BudgetSlsConversionKind(ATarget)) {}
