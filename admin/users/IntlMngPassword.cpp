#include "IntlMngPassword.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlMngPassword>;

const TText Texts[] = {
    {&TIntlMngPassword::Caption, "Ask Password", "Nuevo Password"},
    {&TIntlMngPassword::BtnCancel, "Cancel", "Cancelar"},
    {&TIntlMngPassword::BtnAccept, "Accept", "Aceptar"},
    {&TIntlMngPassword::LabelTitle, "New Password", "Creación de un nuevo password"},
    {&TIntlMngPassword::LabelEditPassword, "Insert the password", "Introduzca Password"},
    {&TIntlMngPassword::LabelEditRepeat, "Repeat the password (Verification)",
     "Repita el password (Verificación)"},
};

} // namespace

TIntlMngPassword::TIntlMngPassword(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
