#include "IntlPropertyGroups.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlPropertyGroups>;

const TText Texts[] = {
    {&TIntlPropertyGroups::Caption, "Property Groups", "Grupos de Propiedades"},
    {&TIntlPropertyGroups::LabelCode, "Code", "Código"},
    {&TIntlPropertyGroups::LabelDescription, "Description", "Descripción"},
    {&TIntlPropertyGroups::BtnSynchronize, "Synchronize Items", "Sincronizar Artículos"},
    {&TIntlPropertyGroups::TextOnlyOneTypePerGroup, "Only Allowed one type per group",
     "Sólo se permite un tipo de propiedad por Grupo"},
    {&TIntlPropertyGroups::TextSelectAProperty, "Select a Property", "Seleccione una propiedad"},
    {&TIntlPropertyGroups::TextNotImplemented, "Still not implemented", "Still not implemented"},
    {&TIntlPropertyGroups::CaptionProperties, "Properties", "Properties"},
    {&TIntlPropertyGroups::HeaderCode, "Code", "Code"},
    {&TIntlPropertyGroups::HeaderDescription, "Description", "Description"},
};

} // namespace

void TIntlPropertyGroups::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
