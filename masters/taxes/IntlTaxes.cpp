#include "IntlTaxes.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlTaxes>;

const TText Texts[] = {
    {&TIntlTaxes::LabelCode, "Code", "Código"},
    {&TIntlTaxes::LabelDescription, "Description", "Descripción"},
    {&TIntlTaxes::LabelPercentage, "Percentage", "Porcentaje"},
    {&TIntlTaxes::LabelSurcharge, "Surcharge", "Recargo de Equivalencia"},
    {&TIntlTaxes::CheckBoxSPECIAL, "Special", "Especial"},
    {&TIntlTaxes::LabelFirstDayEffective, "First day effective", "Primer día efectivo"},
    {&TIntlTaxes::LabelLastDayEffective, "Last day effective", "Último día efectivo"},
};

} // namespace

void TIntlTaxes::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
