#include "IntlWarnings.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlWarnings>;

const TText Texts[] = {
    {&TIntlWarnings::LabelCode, "Code", "Código"},
    {&TIntlWarnings::LabelDescription, "Description", "Descripción"},
    {&TIntlWarnings::LabelColorPattern, "Color Pattern", "Patrón de Color"},
    {&TIntlWarnings::DropTargetSound, "Sound File", "Archivo de Sonido"},
    {&TIntlWarnings::BtnDeleteSound, "Delete Sound", "Eliminar Sonido"},
    {&TIntlWarnings::BtnPlayMedia, "Play Media", "Play Media"},
    {&TIntlWarnings::TextSoundAssigned, "Sound assigned", "Se ha asignado el sonido"},
    {&TIntlWarnings::TextAskDeleteSound, "Do you really want to delete current sound?",
     "¿Desea eliminar el Sonido asignado?"},
};

} // namespace

void TIntlWarnings::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
