#include "IntlListEnterpriseProfiles.h"

#include "Corvelan.IntlTable.h"

namespace {

using T = TIntlListEnterpriseProfiles;

// clang-format off
const TIntlText<T> Texts[] = {
    {&T::Caption, "Select an Enterprise with his Profile", "Seleccione una Empresa y su Perfil"},
    {&T::BtnInclude, "Include Profile", "Incluye Perfil"},
};
// clang-format on

} // namespace

TIntlListEnterpriseProfiles::TIntlListEnterpriseProfiles(TLanguageLocation ALang) {
    ChangeLanguage(ALang);
}

void TIntlListEnterpriseProfiles::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
