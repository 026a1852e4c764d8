#include "IntlWarehouses.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlWarehouses>;

const TText Texts[] = {
    {&TIntlWarehouses::LabelIdFiscal, "Id. Fiscal", "Id. Fiscal"},
    {&TIntlWarehouses::LabelResponsible, "Responsible", "Responsable"},
    {&TIntlWarehouses::LabelPostalCode, "P. Code", "Cód. Postal"},
    {&TIntlWarehouses::Labelemail, "email", "email"},
    {&TIntlWarehouses::LabelVatRegime, "VAT Regime", "Régimen IVA"},
    {&TIntlWarehouses::LabelNotes, "Notes", "Notas"},
    {&TIntlWarehouses::BtnFreightRate, "Freight Rate", "Tarifa Portes"},
};

} // namespace

void TIntlWarehouses::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
