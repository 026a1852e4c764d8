#include "IntlBanksEnterprise.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlBanksEnterprise>;

const TText Texts[] = {
    {&TIntlBanksEnterprise::LabelCode, "Code", "Código"},
    {&TIntlBanksEnterprise::LabelDescription, "Description", "Descripción"},
    {&TIntlBanksEnterprise::LabelSwift, "Swift", "Swift"},
    {&TIntlBanksEnterprise::LabelIBAN, "IBAN", "IBAN"},
    {&TIntlBanksEnterprise::LabelNotes, "Notes", "Observaciones"},
};

} // namespace

void TIntlBanksEnterprise::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
