#include "IntlWorkers.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlWorkers>;

const TText Texts[] = {
    {&TIntlWorkers::CheckBoxWhatsapp, "WhatsApp", "WhatsApp"},
    {&TIntlWorkers::Labelemail, "email", "email"},
    {&TIntlWorkers::LabelIdSocSecurity, "Id. Soc Security", "Id. Seg. Social"},
    {&TIntlWorkers::LabelCurrency, "in €", "en €"},
    {&TIntlWorkers::LabelPriceNormalHour, "Price Normal Hour", "Precio Hora Normal"},
    {&TIntlWorkers::LabelPriceExtraHourMT, "Price Extra H. (Mon-Thu)", "Precio H. Extra (L-J)"},
    {&TIntlWorkers::LabelPriceExtraHourF, "Price Extra H. Friday", "Precio H. Extra Viernes"},
    {&TIntlWorkers::LabelPriceExtraHourS, "Price Extra H. Saturday", "Precio H. Extra Sábado"},
    {&TIntlWorkers::LabelPriceExtraHourHoliday, "Price Extra H. Holiday", "Precio H. Extra Festivo"},
    {&TIntlWorkers::LabelPriceExtraHourNight, "Price Extra H. Night", "Precio H. Extra Noche"},
    {&TIntlWorkers::LabelShoeClothingSize, "Shoes/Clothing Size", "Talla Calzado/Ropa"},
    {&TIntlWorkers::LabelDateLastDelivery, "Date Last Delivery", "Última Entrega"},
    {&TIntlWorkers::LabelObservations, "Observations", "Observaciones"},
    {&TIntlWorkers::DropDocument, "Drop here the document", "Suelte aquí el documento a adjuntar"},
};

} // namespace

void TIntlWorkers::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
