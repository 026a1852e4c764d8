#include "IntlSuppliers.h"

#include "Corvelan.IntlTable.h"

namespace {

const TIntlText<TIntlSuppliers> Texts[] = {{&TIntlSuppliers::LabelCode, "Code", "Código"}};

} // namespace

void TIntlSuppliers::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
