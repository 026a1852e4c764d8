#include "IntlBatches.h"

#include "Corvelan.IntlTable.h"

namespace {

using B = TIntlBatches;
const TIntlText<TIntlBatches> BatchTexts[] = {
    {&B::Caption, "Batchs", "Lotes"},
    {&B::LabelNM_BATCH, "Batch Number", "Lote Nº"},
    {&B::LabelUID_BATCH, "UId. Batch", "UId. Lote"},
    {&B::LabelCOLOR_CODE, "Color Code", "Color Cod."},
    {&B::LabelDS_BATCH, "Remark", "Comentario"},
    {&B::LabelDTE_START, "Starting Date", "Fecha Comiento"},
    {&B::LabelDTE_FINISHED, "End Date", "Fecha Cerrada"},
    {&B::LabelIMP_RAW, "Import", "Importe"},
    {&B::LabelQTY_PIECES, "Parts", "Piezas"},
    {&B::LabelQTY_ITEMS, "Items", "Artículos"},
    {&B::LabelNOTES, "Notes", "Notas"},
    {&B::BtnAttachOrders, "Attach Orders", "Adjuntar Pedidos"},
    {&B::BtnRemoveOrder, "Remove Selected Order", "Quitar Pedido Actual"},
    {&B::BtnFactoryReports, "Factory Reports", "Informes de Fábrica"},
    {&B::BtnReport, "Reports", "Informes"},
    {&B::BtnDsgReports, "Design", "Diseño"},
    {&B::BtnNextState, "Next State", "Siguiente Estado"},
    {&B::BtnEditPage, "Batch", "Lote"},
    {&B::BtnQuickNew, "New Batch", "Nuevo Lote"},
    {&B::BtnBackToSearch, "Back to the list", "Volver a la lista"},
    {&B::TabLines, "Lines", "Líneas"},
    {&B::TextUidNotUnique, "The UId BATCH shall be unique", "El UId LOTE debe ser único"},
    {&B::TextAskForDelete, "Do really want delete current selected element?",
     "¿Realmente desea eliminar el elemento seleccionado?"},
    {&B::HeaderDescription, "Description", "Descripción"},
    {&B::HeaderSeries, "Series", "Serie"},
    {&B::HeaderOrder, "Order", "Pedido"},
    {&B::HeaderState, "State", "Estado"},
    {&B::HeaderDate, "Date", "Fecha"},
    {&B::HeaderCode, "Code", "Codigo"},
    {&B::HeaderCustomer, "Customer", "Cliente"},
    {&B::HeaderImport, "Import", "Importe"},
    {&B::HeaderCity, "City", "Población"},
    {&B::HeaderProvince, "Province", "Provincia"},
    {&B::HeaderDateIncl, "Date Incl.", "Fecha Incl."},
    {&B::HeaderDateEstimated, "Date Estimated", "Fecha Prevista"},
};

using L = TIntlListOrdersForBatches;
const TIntlText<TIntlListOrdersForBatches> PickerTexts[] = {
    {&L::TextTitle, "Orders", "Pedidos"},
    {&L::BtnAddSelectedOrders, "Add Selected Orders", "Añade Pedidos"},
    {&L::BtnCleanupMarked, "Clean Selected Ones", "Quita los seleccionados"},
    {&L::GroupBoxClaim, "Is Claim", "Es Reclamación"},
    {&L::GroupBoxUrgent, "Is Urgent", "Es Urgente"},
    {&L::GroupBoxExport, "Is Export", "Es Exportación"},
    {&L::RadioYes, "Yes", "Sí"},
    {&L::RadioNo, "No", "No"},
    {&L::RadioIndifferent, "Indifferent", "Indiferente"},
    {&L::HeaderClaim, "Claim", "Reclamación"},
    {&L::HeaderUrgent, "Urgent", "Urgente"},
    {&L::HeaderExport, "Export", "Exportación"},
    {&L::HeaderUIdOrder, "UId Order", "UId Pedido"},
    {&L::TextAllSelectedInclusion, "All selected Orders are going to be included into the batch",
     "Todos los pedidos seleccionados serán incluidos en el lote"},
    {&L::TextNoBatch, "There is no batch to add the orders to: open the picker from a batch.",
     "No hay lote al que añadir los pedidos: abra la lista desde un lote."},
    {&L::TextBatchGone, "The batch no longer exists; no order was added.",
     "El lote ya no existe; no se ha añadido ningún pedido."},
    {&L::TextAdded, "%1 of the %2 marked orders were added.",
     "Se han añadido %1 de los %2 pedidos marcados."},
    {&L::TextNothingListed, "The list holds no order to add.", "La lista no tiene pedidos que añadir."},
    {&L::TextNothingMarked, "No order of the list is marked.", "No hay ningún pedido marcado en la lista."},
    {&L::TextNotAdded, "The orders still marked were taken, changed or blocked meanwhile and were not added.",
     "Los pedidos que siguen marcados se han tomado, cambiado o bloqueado entretanto y no se han añadido."},
    // The states left out with their counts, the count, the state listed.
    {&L::TextLeftOutOne,
     "The search leaves out 1 order for its state (%1): only orders in the state \"%2\" are listed.",
     "La búsqueda deja fuera 1 pedido por su estado (%1): solo se listan los pedidos en estado «%2»."},
    {&L::TextLeftOutMany,
     "The search leaves out %1 orders for their state (%2): only orders in the state \"%3\" are listed.",
     "La búsqueda deja fuera %1 pedidos por su estado (%2): solo se listan los pedidos en estado «%3»."},
    {&L::TextNoReadyState,
     "No order is listed: the orders' workflow names no state of the orders ready for it (%1).",
     "No se lista ningún pedido: el flujo de los pedidos no fija el estado de los pedidos listos (%1)."},
};

} // namespace

void TIntlBatches::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, BatchTexts, ALang);
}

void TIntlListOrdersForBatches::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, PickerTexts, ALang);
}
