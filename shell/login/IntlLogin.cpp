#include "IntlLogin.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlLogin>;

// clang-format off
const TText Texts[] = {
    {&TIntlLogin::BtnAccept, "Accept", "Aceptar"},
    {&TIntlLogin::BtnCancel, "Cancel", "Cancelar"},
    {&TIntlLogin::LabelUser, "User", "Usuario"},
    {&TIntlLogin::LabelPassword, "Password", "Password"},
    {&TIntlLogin::LabelMissionTitle, "Manufacturing the Future", "Fabricando el Futuro"},
    {&TIntlLogin::LabelUserPasswordWarn, "The user \"user\" still have the initial password. Change it!", "El usuario \"user\" aún tiene el password inicial. ¡Cámbielo!"},
    {&TIntlLogin::LabelMasterPasswordWarn, "The user \"master\" still have the initial password. Change it!", "El usuario \"Master\" aún tiene el password inicial  ¡Cámbielo!"},
    {&TIntlLogin::TextEmptyUserOrPassword, "The user and the password can't be left empty.", "Ni Usuario ni Password pueden quedar en blanco."},
    {&TIntlLogin::TextUserOrPasswordAreWrong, "The user or the password is wrong. Try it again.", "El Usuario o el Password no son correctos. Inténtelo de Nuevo."},
    {&TIntlLogin::TextPasswordChanged, "The password has been changed. Remember to use the new, the next time comes back to the application.", "El password se ha cambiado. Recuerde utilizar el nuevo la próxima vez que acceda a la aplicación"},
};
// clang-format on

} // namespace

TIntlLogin::TIntlLogin(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
