#include "IntlPropertyTypes.h"

#include "Corvelan.IntlTable.h"
#include "ORMPropertyType.h"

namespace {

using TText = TIntlText<TIntlPropertyTypes>;

const TText Texts[] = {
    {&TIntlPropertyTypes::Caption, "Types of properties", "Tipos de Propiedad"},
    {&TIntlPropertyTypes::LabelCode, "Code", "Código"},
    {&TIntlPropertyTypes::LabelDescription, "Description", "Descripción"},
    {&TIntlPropertyTypes::LabelDataType, "Data Type", "Tipo de Dato"},
    {&TIntlPropertyTypes::RadioNumeric, "Numeric", "Numérico"},
    {&TIntlPropertyTypes::RadioString, "String", "Cadena"},
    {&TIntlPropertyTypes::RadioInteger, "Integer", "Entero"},
    {&TIntlPropertyTypes::RadioBoolean, "Boolean", "Booleano"},
    {&TIntlPropertyTypes::LabelMaxLength, "Max Length", "Longitud Máxima"},
    {&TIntlPropertyTypes::LabelMaxValue, "Max Value", "Valor Máximo"},
    {&TIntlPropertyTypes::LabelMinValue, "Min Value", "Valor Mínimo"},
    {&TIntlPropertyTypes::LabelValueRange, "Value Range", "Valores Posibles"},
    {&TIntlPropertyTypes::LabelDefaultValue, "Default Value", "Valor por Defecto"},
    {&TIntlPropertyTypes::LabelDecimals, "Dec. Positions", "Núm. Decimales"},
    {&TIntlPropertyTypes::CheckAllowNull, "Allow Null", "Permite Nulo"},
    {&TIntlPropertyTypes::CheckWithSign, "With Sign", "Con Signo"},
};

} // namespace

void TIntlPropertyTypes::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}

QString TIntlPropertyTypes::DataTypeName(const QString& ALetter) const {
    if (ALetter.size() != 1) return {};
    switch (ALetter.front().unicode()) {
    case PropertyDataType::Boolean:
        return RadioBoolean;
    case PropertyDataType::Integer:
        return RadioInteger;
    case PropertyDataType::Numeric:
        return RadioNumeric;
    case PropertyDataType::String:
        return RadioString;
    default:
        return {};
    }
}
