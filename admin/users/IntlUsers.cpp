#include "IntlUsers.h"

#include "Corvelan.IntlTable.h"

namespace {

using T = TIntlUsers;

// clang-format off
const TIntlText<T> Texts[] = {
    {&T::LabelCode, "Code", "Código"},
    {&T::LabelDescription, "Description", "Descripción"},
    {&T::CheckBoxADMINISTRATOR, "Is Administrator", "Es Administrador"},
    {&T::CheckBoxRESET_PWD_NT, "Force Reset", "Reset Forzado"},
    {&T::LabelTitleList, "Profile assigned to the user in each enterprise", "Perfil asignado al usuario en cada empresa"},
    {&T::TextDeleteProfileList, "The assigned profiles/enterprises will be deleted. Continue?", "Se eliminarán las asignaciones de empresas y perfiles ¿Desea continuar?"},
    {&T::TextAssignAValidPassword, "Must assign a valid password", "Debe consignar un Password válido"},
    {&T::TextWillForceChangeOfPassword, "This will for force a password renew on next login. Continue?", "Forzará el cambio de password durante el próximo login. ¿Desea continuar?"},
    {&T::TextThePasswordWasChanged, "The password was changed. You must confirm the modification to this take effect", "El password se ha cambiado. Debe confirmar la modificación para que tenga efecto"},
    {&T::TextCantInsertProfiles, "Can't insert profile for an Administrator", "No se pueden insertar Perfiles para un Configurador"},
    {&T::TextSelectAProfile, "Select a profile", "Debe seleccionar un Perfil"},
};
// clang-format on

} // namespace

TIntlUsers::TIntlUsers(TLanguageLocation ALang) {
    ChangeLanguage(ALang);
}

void TIntlUsers::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
