#include "IntlBulkItemsTools.h"

#include "Corvelan.IntlTable.h"

namespace {

using T = TIntlBulkItemsTools;

const TIntlText<T> Texts[] = {
    {&T::LabelCurrentText, "Current Text", "Texto Actual"},
    {&T::LabelNewText, "New Text", "Nuevo Texto"},
    {&T::LabelCurrentFormula, "Current Formula", "Formula Actual"},
    {&T::LabelNewFormula, "New Formula", "Nueva Formula"},
    {&T::CaptionChangeAFormula, "Change a Formula", "Cambiar una Fórmula"},
    {&T::CaptionWhichFormula, "Which Formula?", "¿Qué fórmula?"},
    {&T::CaptionBtnSimulation, "Simulation", "Simulación"},
    {&T::CaptionBtnChangeOnDB, "Change on DB", "Actualizar DB"},
    {&T::CaptionBtnDiscard, "Discard", "Descartar"},
    {&T::TextInvalidCurrentText, "The current text is not a valid expression: %1",
     "El texto actual no es una expresión válida: %1"},
    {&T::TextChangingFormulas, "Changing the configurations", "Cambiando las configuraciones"},
    {&T::TextChangeCancelled, "Cancelled: no configuration was changed",
     "Cancelado: no se ha cambiado ninguna configuración"},
};

} // namespace

const QString TIntlBulkItemsTools::TextSelectAFormula = QStringLiteral("Select a formula, please");
const QString TIntlBulkItemsTools::TextTypeTheCurrentText = QStringLiteral("Type the current text, please");
const QString TIntlBulkItemsTools::CaptionCD_PARENT = QStringLiteral("CD_PARENT");

void TIntlBulkItemsTools::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
