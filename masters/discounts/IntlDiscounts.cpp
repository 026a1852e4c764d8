#include "IntlDiscounts.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlDiscounts>;

const TText Texts[] = {
    {&TIntlDiscounts::Caption, "Discounts", "Descuentos"},
    {&TIntlDiscounts::LabelCode, "Code", "Código"},
    {&TIntlDiscounts::LabelName, "Name", "Nombre"},
    {&TIntlDiscounts::LabelPercentage, "Percenage", "Porcentaje"},
    {&TIntlDiscounts::CheckBoxOVER_PREVIOUS, "Apply on previous Discount",
     "Aplicar sobre anterior descuento"},
    {&TIntlDiscounts::CheckBoxFINANCIAL, "Financial discount", "Descuento financiero"},
};

} // namespace

void TIntlDiscounts::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
