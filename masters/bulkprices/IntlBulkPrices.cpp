#include "IntlBulkPrices.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlBulkPrices>;
using T = TIntlBulkPrices;

const TText Texts[] = {
    {&T::TextTitle, "Prices", "Precios"},
    {&T::TextExecuteSelect, "ExecuteQuery", "Ejecutar consulta"},
    {&T::TextSaveChanges, "Save Changes", "Guarda cambios"},
    {&T::TextCancelQuery, "Cancel Query", "Cancela consulta"},
    {&T::TextCleanupMarked, "Marked", "Marcados"},
    {&T::CheckBoxWITHOUT_CONFIGURATION, "Without Configuration", "Sin Configuración"},
    {&T::TextCheckMarks, "Check/Uncheck", "Marcados"},
    {&T::TextPercentages, "Percentages (%)", "Porcentages (%)"},
    {&T::TextValues, "Values", "Valores"},
    {&T::TextRounds, "Rounds", "Redondeos"},
    {&T::TextFormula, "Formula", "Fórmula"},
    {&T::LabelPriceSchema, "Price Schema", "Esquema de Precios"},
    {&T::LabelCode, "Code", "Código"},
    {&T::LabelDescription, "Description", "Descripción"},
    {&T::LabelDIM_X, "Dim X", "Dim X"},
    {&T::LabelDIM_Y, "Dim Y", "Dim Y"},
    {&T::LabelDIM_Z, "Dim Z", "Dim Z"},
    {&T::LabelItemType, "Item Type", "T.Artículo"},
    {&T::LabelMNF_PATH, "Mnf.Path", "Camino"},
    {&T::LabelFamily, "Family", "Familia"},
    {&T::LabelColor, "Color", "Color"},
    {&T::LabelWarning, "Warning", "Aviso"},
    {&T::LabelPrice, "Price", "Precio"},
    {&T::LabelWasModified, "Was Modified", "Modificado"},
    {&T::LabelHasConfiguration, "Has Configuration", "Tiene Configuración"},
    {&T::LabelNot, "NOT", "NOT"},
    {&T::MenuItemCheckAll, "Check all", "Marca todos"},
    {&T::MenuItemUncheckAll, "Uncheck all", "Desmarca todos"},
    {&T::MenuItemToggleChecks, "Toggle Marks", "Intercambia marcas"},
    {&T::MenuItemIncrementPercentage, "Increment prices a Percentage... (%)",
     "Incrementa los precios un porcentaje... (%)"},
    {&T::MenuItemDecrementPercentage, "Decrement prices a Percentage... (%)",
     "Decrementa los precios un porcentaje... (%)"},
    {&T::MenuItemAssignTheNextValue, "Assign the next value to every price...",
     "Asigna el siguiente valor a todos los precios..."},
    {&T::MenuItemClearCurrentValue, "Clear the current value of all the prices",
     "Borra el valor actual de los precios"},
    {&T::MenuItemIncrementCurrenValue, "Increment current price in...", "Incrementa el precio actual en..."},
    {&T::MenuItemDecrementCurrentValue, "Decrement current price in...", "Decrementa el precio actual en..."},
    {&T::MenuItemGenerateRandomValues, "Generate randomize values in the range...",
     "Genera valores aleatores en el rango..."},
    {&T::MenuItemRoundToInteger, "Rounds every price to his more near integer",
     "Redondea cada precio al entero más cercano"},
    {&T::MenuItemApplyTheFormula, "Apply the next FORMULA to every price...",
     "Aplica la siguiene fórmula a cada precio..."},
    {&T::TextIndicateAtLeastOneSearchCondition, "Indicate at least one search condition",
     "Indique al menos una condición de búsqueda"},
    {&T::TextYouMustSelectAPriceScheme, "You must select a price scheme",
     "Debe seleccionar un esquema de precios"},
    {&T::TextCancelWidthoutSaveChanges,
     "You are going to \"D I S C A R D\" all the \"C H A N G E S\". Do you confirm it?",
     "Está a punto de  \"D E S C A R T A R\"  todos los  \"C A M B I O S\" ¿Confirmar?"},
    {&T::TextUpdateNotReversible, "This update is not reversible. Do you want to continue?",
     "Esta actualización no es reversible. ¿Desea continuar?"},
    {&T::TextAllThePricesAreGoingToSetToZero, "All the prices are going to set to ZERO",
     "Todos los precios se van a poner a CERO"},
    {&T::TextAllThePricesIntegerRounded, "All the prices are going to be rounded to the nearest Integer",
     "Se redondearán el entero más próximo todos los precios"},
    {&T::TextTheValueMustBeAValidNumber, "The value must be a valid number",
     "El valor debe ser un número válido"},
    {&T::TextTheValueMustBeAValidInteger, "The value must be a valid number without decimals",
     "El valor debe ser un número sin decimales"},
    {&T::TextInputAValue, "Input a value:", "Introduzca un valor:"},
    {&T::TextInputValueRange, "Value Range (format ###-###):", "Rango de valores (formato ###-###):"},
    {&T::TextInputAFormula, "Input the applicable formula:", "Introduzca la formula a aplicar:"},
    {&T::TextTheRangeMustRespectTheTemplate, "The range must respect the template ###-###",
     "El rango debe respetar la plantilla ###-###"},
    {&T::TextPricesNotSaved, "The prices could not be saved; nothing has been written.",
     "No se han podido guardar los precios; no se ha grabado nada."},
    {&T::TextPricesSaved, "Prices saved: %1", "Precios guardados: %1"},
};

} // namespace

void TIntlBulkPrices::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
