#include "IntlCustomers.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlCustomers>;

const TText Texts[] = {
    {&TIntlCustomers::LabelCode, "Code", "Código"},
    {&TIntlCustomers::LabelDescription, "Description", "Descripción"},
};

} // namespace

void TIntlCustomers::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
