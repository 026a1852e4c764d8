#include "IntlTransports.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlTransports>;

const TText Texts[] = {
    {&TIntlTransports::LabelExpedition, "Expedition", "Expedición"},
    {&TIntlTransports::LabelPriceKilo, "Price/Kg", "Precio/Kg"},
    {&TIntlTransports::LabelPriceVolume, "Price/Volume", "Precio/Volumen"},
    {&TIntlTransports::LabelAssessment, "Assessment", "Valoración"},
    {&TIntlTransports::DropDocument, "Drop here the document", "Suelte aquí el documento a adjuntar"},
};

} // namespace

void TIntlTransports::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
