#include "IntlParamsBehavior.h"

#include "Corvelan.IntlTable.h"

namespace {

using T = TIntlParamsBehavior;

// clang-format off
const TIntlText<T> Texts[] = {
    {&T::CaptionBehavior, "Application Behavior", "Comportamientos"},
    {&T::CheckBoxShowCustomerList, "Show customer list automatically", "Mostrar lista de clientes automáticamente"},
    {&T::CheckBoxShowSupplierList, "Show supplier list automatically", "Mostrar lista de proveedores automáticamente"},
    {&T::CheckBoxShowItemList, "Show item list automatically", "Mostrar lista de artículos automáticamente"},
    {&T::CheckBoxDeployConfig, "Deploy configuration on Item Insertion", "Generar despiece al insertar un artículo"},
};
// clang-format on

} // namespace

TIntlParamsBehavior::TIntlParamsBehavior(TLanguageLocation ALang) {
    ChangeLanguage(ALang);
}

void TIntlParamsBehavior::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
