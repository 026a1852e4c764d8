#include "IntlPriceSchema.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlPriceSchema>;

const TText Texts[] = {
    {&TIntlPriceSchema::LabelCode, "Code", "Código"},
    {&TIntlPriceSchema::LabelDescription, "Description", "Descripción"},
    {&TIntlPriceSchema::LabelPriPointValue, "Point Price", "Valor del Punto"},
    {&TIntlPriceSchema::LabelPriceType, "Price Type", "Tipo de Precio"},
    {&TIntlPriceSchema::LabelApplyTo, "Apply to ", "Se aplica a"},
    {&TIntlPriceSchema::LabelTAX, "TAX", "IVA"},
    {&TIntlPriceSchema::LabelTaxDescription, "Description", "Descripción"},
    {&TIntlPriceSchema::CheckBoxACTIVE, "Active", "Activa"},
    {&TIntlPriceSchema::CheckBoxIS_DEFAULT, "Is Default", "Es por defecto"},
    {&TIntlPriceSchema::TextApplyToSales, "Sales", "Ventas"},
    {&TIntlPriceSchema::TextApplyToPurchases, "Purchases", "Compras"},
    {&TIntlPriceSchema::TextApplyToBoth, "Both", "Ambas"},
    {&TIntlPriceSchema::TextPriceTypeNormal, "Normal", "Normal"},
    {&TIntlPriceSchema::TextPriceTypeByPoints, "By Points", "Por Puntos"},
    {&TIntlPriceSchema::TextPriceTypeTaxIncl, "Tax Incl.", "IVA Incluido"},
    {&TIntlPriceSchema::MessagePricePerPointIsMandatory, "You must enter a value for the price per point",
     "Debe indicar un Valor para el precio por punto"},
    {&TIntlPriceSchema::MessageTaxIsMandatory,
     "You must indicate the Tax that we must break down to obtain the net price",
     "Debe indicar el Impuesto que debemos desglosar para obtener el precio neto"},
    {&TIntlPriceSchema::MessageTaxRemoved, "It has been removed in VAT for not being a consistent data",
     "Se ha quitado en IVA por no ser un dato coherente"},
    {&TIntlPriceSchema::MessageNewSchemaFail, "It was impossible to create the new price rate",
     "Fue imposible crear la nueva tarifa de precios"},
    {&TIntlPriceSchema::MessageDefaultSchemaShallBeActive, "The default schema shall be active",
     "El esquema por defecto debe estar activo"},
};

} // namespace

void TIntlPriceSchema::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
