#include "IntlCurrencies.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlCurrencies>;

const TText Texts[] = {
    {&TIntlCurrencies::Caption, "Currencies", "Divisas"},
    {&TIntlCurrencies::LabelCode, "Code", "Código"},
    {&TIntlCurrencies::LabelDescription, "Description", "Descripción"},
    {&TIntlCurrencies::LabelChange, "Change", "Cambio"},
    {&TIntlCurrencies::LabelDecimals, "Decimals", "Decimales"},
    {&TIntlCurrencies::LabelDteUpdate, "Last Update", "Fecha Actualización"},
    {&TIntlCurrencies::LabelFactor, "Factor", "Factor"},
    {&TIntlCurrencies::LabelShortCurrency, "Abbreviation", "Abreviatura"},
};

} // namespace

void TIntlCurrencies::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
