#include "IntlPackageTypes.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlPackageTypes>;

const TText Texts[] = {
    {&TIntlPackageTypes::LabelCode, "Code", "Código"},
    {&TIntlPackageTypes::LabelDescription, "Description", "Descripción"},
    {&TIntlPackageTypes::LabelUnits, "Unit/pkg", "Unidades"},
    {&TIntlPackageTypes::LabelEmptyWeight, "Emp.W.", "Tara"},
    {&TIntlPackageTypes::LabelValume, "Volume", "Volumen"},
    {&TIntlPackageTypes::LabelNotes, "Notes", "Notas"},
};

} // namespace

void TIntlPackageTypes::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
