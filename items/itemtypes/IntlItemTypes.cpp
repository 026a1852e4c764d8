#include "IntlItemTypes.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlItemTypes>;

const TText Texts[] = {
    {&TIntlItemTypes::GroupPrices, "Prices", "Precios"},
    {&TIntlItemTypes::GroupWarehouses, "Warehouses", "Almacenes"},
    {&TIntlItemTypes::GroupManufacturing, "Manufacturing", "Manufacturing"},
    {&TIntlItemTypes::CheckIS_DIVISIBLE, "Is Divisible", "Es Divisible"},
    {&TIntlItemTypes::CheckIS_LABOUR, "Is Labour", "Es Mano de Obra"},
    {&TIntlItemTypes::CheckNOT_PAYABLE, "Not Payable", "No Facturable"},
    {&TIntlItemTypes::CheckUSE_MEASURES, "Uses Measures", "Utiliza Medidas"},
    {&TIntlItemTypes::CheckUSE_SERIAL_NUMBERS, "Uses Serial Numbers", "Utiliza Números de Serie"},
    {&TIntlItemTypes::CheckUSE_LOTS, "Uses Lots", "Utiliza lotes"},
    {&TIntlItemTypes::CheckUPDATE_STOCK, "Update Stock", "Actualiza Inventario"},
    {&TIntlItemTypes::CheckHAS_CADUCITY, "Has Caducity", "Tiene Caducidad"},
    {&TIntlItemTypes::CheckCOLOR_REQUIRED, "The Color is Required", "El color es Obligatorio"},
    {&TIntlItemTypes::CheckCOLOR_IN_CODE, "The Color is part of the code", "El color es parte del código"},
    {&TIntlItemTypes::CheckAUXILIARY_PART, "Auxiliary Part", "Pieza Auxiliar"},
    {&TIntlItemTypes::HeadingNotDrawing, "Not drawing", "No Dibujable"},
    {&TIntlItemTypes::HeadingMaterial, "Material", "Material"},
    {&TIntlItemTypes::HeadingOperation, "Operation", "Operación"},
    {&TIntlItemTypes::HeadingMitreJoints, "Mitre Joints", "Cortes a Inglete"},
};

} // namespace

void TIntlItemTypes::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
