#include "IntlShipments.h"

#include "Corvelan.IntlTable.h"

namespace {

using S = TIntlShipments;
const TIntlText<S> ScreenTexts[] = {
    {&S::Caption, "Shipments", "Viajes"},
    {&S::LabelNM_SHIPMENT, "Shipment Number", "Nro de Envío"},
    {&S::LabelDS_SHIPMENT, "Remark", "Comentario"},
    {&S::LabelDTE_OUTPUT, "Output Date", "Fecha de Salida"},
    {&S::LabelDTE_CLOSE, "Close Date", "Fecha Cierre"},
    {&S::LabelCD_DOC_STATE, "State", "Estado"},
    {&S::LabelDS_DOC_STATE, "Descr. State", "Descr. Estado"},
    {&S::LabelCD_TRANSPORT, "Transport", "Transporte"},
    {&S::LabelDS_TRANSPORT, "Descr. Transport", "Descr. Transporte"},
    {&S::LabelDESTINY, "Destiny", "Destino"},
    {&S::LabelIMP_RAW, "Import", "Importe"},
    {&S::LabelQTY_PIECES, "Pieces", "Piezas"},
    {&S::LabelQTY_ITEMS, "Items", "Artículos"},
    {&S::LabelQTY_PACKAGES, "Packages", "Paquetes"},
    {&S::LabelNOTES, "Notes", "Notas"},
    {&S::BtnAttachOrders, "Attach Orders", "Adjuntar Pedidos"},
    {&S::BtnRemoveOrder, "Remove Selected Order", "Quitar Pedido Actual"},
    {&S::BtnReport, "Reports", "Informes"},
    {&S::BtnDsgReports, "Design", "Diseño"},
    {&S::BtnNextState, "Next State", "Siguiente Estado"},
    {&S::BtnEditPage, "Shipment", "Viaje"},
    {&S::BtnQuickNew, "New Shipment", "Nuevo Viaje"},
    {&S::BtnBackToSearch, "Back to the list", "Volver a la lista"},
    {&S::TabLines, "Lines", "Líneas"},
    {&S::TextAskForDelete, "Do really want delete current selected element?",
     "¿Realmente desea eliminar el elemento seleccionado?"},
    {&S::TextOrderIncluded, "El pedido fué introducido previamente", "El pedido fué introducido previamente"},
    {&S::HeaderSeries, "Series", "Serie"},
    {&S::HeaderOrder, "Order", "Pedido"},
    {&S::HeaderDate, "Date", "Fecha"},
    {&S::HeaderCode, "Code", "Codigo"},
    {&S::HeaderCustomer, "Customer", "Cliente"},
    {&S::HeaderImport, "Import", "Importe"},
    {&S::HeaderCity, "City", "Población"},
    {&S::HeaderProvince, "Province", "Provincia"},
    {&S::HeaderDateIncl, "Date Incl.", "Fecha Incl."},
    {&S::HeaderDateEstimated, "Date Estimated", "Fecha Prevista"},
};

using P = TIntlShipmentPicker;

const TIntlText<P> PickerTexts[] = {
    {&P::TextAllSelectedInclusion, "All marked orders will be included into the shipment",
     "Todos los pedidos seleccionados serán incluidos en el envío"},
    {&P::TextNoShipment, "There is no shipment to add the orders to: open the picker from a shipment.",
     "No hay envío al que añadir los pedidos: abra la lista desde un envío."},
    {&P::TextShipmentGone, "The shipment no longer exists; no order was added.",
     "El envío ya no existe; no se ha añadido ningún pedido."},
};

} // namespace

void TIntlShipments::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, ScreenTexts, ALang);
}

void TIntlShipmentPicker::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, PickerTexts, ALang);
}
