#include "IntlShipments.h"

#include "Corvelan.IntlTable.h"

namespace {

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

void TIntlShipmentPicker::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, PickerTexts, ALang);
}
