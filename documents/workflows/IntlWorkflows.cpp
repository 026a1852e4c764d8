#include "IntlWorkflows.h"

#include "ControllerWorkflows.h"

namespace {

struct TWorkflowText {
    QString* Field;
    const char* English;
    const char* Spanish;
};

using T = TIntlWorkflows;

const TWorkflowText Texts[] = {
    {&T::TabItemWorkflows, "Worflows Configuration", "Configuración de Workflows"},
    {&T::TabItemConstraints, "User Constraints", "Restricciones por Usuario"},
    {&T::TextDocumentStates, "Document States", "Estados de Documentos"},
    {&T::TextConstraints, "Constraints", "Restricciones"},
    {&T::TextUsers, "Users", "Usuarios"},
    {&T::TextAllowedStates, "Allowed States", "Estados Permitidos"},
    {&T::TextNextStates, "Next Estates", "Estados Siguientes"},
    {&T::TextPosibleStates, "Posible States", "Estados Posibles"},
    {&T::TextBatch, "BATCH", "LOTE"},
    {&T::TextShipment, "SHIPMENT", "ENVÍO"},
    {&T::TextSettleComm, "SETTLE COMMISSION", "LIQUIDACIÓN"},
    {&T::TextDeliveryNote, "DELIVERY NOTE", "ALBARÁN"},
    {&T::TextDeliveryNotes, "DELIVERY NOTES", "ALBARANES"},
    {&T::TextInvoices, "INVOICES", "FACTURAS"},
    {&T::TextInvoice, "INVOICE", "FACTURA"},
    {&T::TextOrder, "ORDER", "PEDIDO"},
    {&T::TextOrders, "ORDERS", "PEDIDOS"},
    {&T::TextBudget, "BUDGET", "PRESUPUESTO"},
    {&T::TextBudgets, "BUDGETS", "PRESUPUESTOS"},
    {&T::TextCollection, "EVENT COLLECTION", "EVENTO DE COBRO"},
    {&T::TextCollections, "EVENTS COLLECTION", "EVENTOSS DE COBRO"},
    {&T::TextPayment, "PAYMENT", "EVENTO DE PAGO"},
    {&T::TextPayments, "PAYMENTS", "EVENTOSS DE PAGO"},
    {&T::TextSettle, "SETTLE", "LIQUIDACIÓN"},
    {&T::TextSettles, "SETTLES", "LIQUIDACIONES"},
    {&T::TextAccounting, "ACCOUNTING", "APUNTE CONTABLES"},
    {&T::GroupBoxInitialState, "Initial State", "Estado Inicial"},
    {&T::TextInitialState, "State that takes a %1 at the time of creation",
     "Estado que toma un %1 en el momento de ser creado"},
    {&T::TextInvoicesGeneration, "Invoices Generation", "Generación de Facturas"},
    {&T::TextDeliveryNotesGeneration, "Delivery Notes Generation", "Generación de Albaranes"},
    {&T::TextOrdersCanBeIncluded, "Orders can be included into a batch", "Puede ser incluido en un Lote"},
    {&T::GroupBoxCanBeIncluded, "Can be included", "Para se includo en un lote"},
    {&T::TextStateCanBeIncluded, "State that takes a ORDER to allow incluision into a BATCH",
     "Estado de un PEDIDO para permitir su inclusión en un LOTE"},
    {&T::TextBatchClosed, "Batch closed to be manufactured", "Lote cerrado para ser fabricado"},
    {&T::GroupBoxAfterCloseTheBatch, "After close the batch...", "Al cerrar el lote..."},
    {&T::GroupBoxAfterAllItemsManufactured, "After package all his items...",
     "Tras envalar todos los artículos..."},
    {&T::TextAfterAllItemsManufactured, "State that takes the ORDER after PACKAGE all his items.",
     "Estado que toma el PEDIDO tras ENVALAR todos sus ARTÍCULOS"},
    {&T::GroupBoxSomeItemsManufactured, "After package some of his items...",
     "Tras envalar algunos de sus artículos..."},
    {&T::TextAfterSomeItemsManufactured, "State that takes the ORDER after PACKAGE some of his items.",
     "Estado que toma el PEDIDO tras ENVALAR algunos de sus ARTÍCULOS"},
    {&T::GroupBoxAfterItemsSent, "After load all the items...", "Tras cargar todos los artículos..."},
    {&T::TextAfterItemsSent, "State that takes the ORDER after LOAD all his items.",
     "Estado que toma el PEDIDO tras CARGAR todos sus ARTÍCULOS"},
    {&T::TextAfterCloseTheBatch, "State that takes the ORDER after his BATCH is CLOSED",
     "Estado que toma el PEDIDO tras CERRAR su LOTE"},
    {&T::TextAllItemsManufactured, "All Items manufactured", "Todos los artículos fabricados"},
    {&T::TextSomeItemsManufactured, "Some Items manufactured", "Algunos artículos fabricados"},
    {&T::TextAllItemsSent, "All Items Sent", "Todos los artículos enviados"},
    {&T::TextOrdersGeneration, "Orders Generation", "Generación de Pedidos"},
    {&T::TextCollectionGeneration, "Collection Generation", "Generación de Cobros"},
    {&T::TextPaymentGeneration, "Payment Generation", "Generación de Pagos"},
    {&T::TextSettleGeneration, "Settle Generation", "Generación de Liquidaciones"},
    {&T::TextAccountingGeneration, "Accounting Generation", "Contabilización"},
    {&T::GroupBoxGenerate, "To allow generation of...", "Para permitir generar..."},
    {&T::GroupBoxAfterGenerate, "After generate...", "Después de generar..."},
    {&T::TextGeneration, "State in which a %1 must be to allow the generation of %2",
     "Estado en que debe estar un %1 para permitir la generación de %2"},
    {&T::TextAfterGenerate, "State that %1 takes after its %2 is generated",
     "Estado que toma el %1 tras ser generado su %2"},
    {&T::TextStateIsAlready, "The state is already in this flow", "El estado ya está en este flujo"},
    {&T::TextSetState, "Set state", "Pon estado"},
    {&T::TextAllowEdit, "ALLOW EDIT", "PERMITE EDITAR"},
    {&T::TextAllowClone, "ALLOW CLONE", "PERMITE CLONAR"},
    {&T::TextAllowDelete, "ALLOW DELETE", "PERMITE ELIMINAR"},
    {&T::TextStatesInstructions,
     "Drag options from \"Posible States\" to \"Allowed States\" and \"Next States\"",
     "Arrastre las opciones desde los \"Estados Posibles\" a \"Estados Permitidos\" y \"Siguientes "
     "Estados\""},
    {&T::TextConsignateTheDocument,
     "You should consignate the Document property before call FeedNextStates in DocWorkflowsController",
     "Debe indicar la propiedad \"Documento\" antes de llamar a FeedNextStates en DocWorkflowsController"},
    {&T::TextConsiganteCurrentState,
     "You should consignate the CurrentState property before call FeedNextStates in "
     "DocWorkflowsController",
     "Debe indicar la propiedad \"CurrentSate\" antes de llamar a FeedNextStates en DocWorkflowController"},
};

} // namespace

void TIntlWorkflows::ChangeLanguage(TLanguageLocation ALang) {
    const bool spanish = IsSpanishLanguage(ALang);
    for (const TWorkflowText& text : Texts)
        *text.Field = QString::fromUtf8(spanish ? text.Spanish : text.English);
}

void TIntlWorkflows::FillServiceTexts(TWorkflowsController& AService) {
    AService.FTextStateIsAlready = TextStateIsAlready;
    AService.FTextConsignateTheDocument = TextConsignateTheDocument;
    AService.FTextConsiganteCurrentState = TextConsiganteCurrentState;
    AService.FTextSetState = TextSetState;
    AService.FTextAllowEdit = TextAllowEdit;
    AService.FTextAllowClone = TextAllowClone;
    AService.FTextAllowDelete = TextAllowDelete;
}
