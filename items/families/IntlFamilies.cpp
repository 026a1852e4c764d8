#include "IntlFamilies.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlFamilies>;

const TText Texts[] = {
    {&TIntlFamilies::Caption, "Families", "Familias"},
    {&TIntlFamilies::LabelCode, "Code", "Código"},
    {&TIntlFamilies::LabelDescription, "Description", "Descripción"},
    {&TIntlFamilies::LabelPropertyGroup, "Property Group", "Grupo de Propiedades"},
    {&TIntlFamilies::ReportCaption, "Family", "Familia"},
    {&TIntlFamilies::MenuItemInsertAsChilds, "Insert Selected as childs of this element",
     "Insert Selected as childs of this element"},
    {&TIntlFamilies::MenuItemSetItemToRoot, "Set this element in the root", "Set this element in the root"},
};

} // namespace

void TIntlFamilies::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
