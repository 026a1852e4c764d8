#include "IntlListItems.h"

#include "Corvelan.IntlTable.h"

namespace {

using T = TIntlListItems;

const TIntlText<T> Texts[] = {
    {&T::TextAll, "All", "Todos"},
    {&T::TextWithoutConfiguration, "Without Configuration", "Sin Configuración"},
    {&T::TextWithConfiguration, "With Configuration", "Con Configuración"},
    {&T::LabelWithConfig, "W/C", "Conf"},
    {&T::LabelActive, "Active", "Activo"},
    {&T::BtnOrderBy, "Order by...", "Ordenado por..."},
    {&T::BtnFilteredBy, "Filtered by...", "Filtrado por..."},
    {&T::LabelCode, "Code", "Código"},
    {&T::LabelDescription, "Description", "Descripción"},
};

} // namespace

void TIntlListItems::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
