#include "IntlParamsMnf.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlParamsMnf>;
using T = TIntlParamsMnf;

const TText Texts[] = {
    {&T::Caption, "Parameters Manufacturing", "Parámetros Manufacturing"},
    {&T::LabelColorForSelectedPart, "Color for the selected part", "Color para el elemento seleccionado"},
    {&T::LabelColorForRawMaterial, "Color for Raw Material", "Color para el material desnudo"},
    {&T::CheckBoxSTANDALONE_OPENSCAD, "Standalone OpenSCAD", "OpenSCAD Independiente"},
    {&T::LabelOPENSCAD_PATH, "Path for OpenSCAD Libraries", "Camino para las bibliotecas OpenSCAD"},
    {&T::CheckBoxSHOW_SELECTED_ONE, "Show currently selected part", "Mostrar el componente selecionado"},
    {&T::LabelMEASURE_UNIT_LENGTH, "Measure Length Unit", "Unidad de medida de longitud"},
    {&T::LabelOPTIONS_ORDERS, "OpenSCAD Options for ORDERS", "Opciones OpenSCAD para PEDIDOS"},
    {&T::LabelOPTIONS_LIN_ORD, "OpenSCAD Options for LINES ORDER", "Opciones OpenSCAD para LINEAS PEDIDO"},
    {&T::LabelOPTIONS_CMP_ORD, "OpenSCAD Options for COMPS. ORDER", "Optiones OpenSCAD para COMPS. PEDIDO"},
    {&T::LabelOPTIONS_ITEMS, "OpenSCAD Options for ITEMS", "Optiones OpenSCAD para ARTÍCULOS"},
    {&T::LabelOPTIONS_CFG_TOP, "OpenSCAD Options for CONFIGS TOP", "Opciones OpenSCAD para CONFIGS COMPL."},
    {&T::LabelOPTIONS_CFG_DET, "OpenSCAD Options for CONFIGS DETAIL",
     "Optiones OpenSCAD para CONFIGS DETALLE"},
    {&T::LabelOpacity, "Opacity", "Opacicad"},
    {&T::ShowGrainDirection, "Show Grain Direction", "Muestra Dirección de la Beta"},
    {&T::ShowIdPart, "Show Id. Part", "Muestra Id. de la Pieza"},
    {&T::ShowPartMeasures, "Show Part Measures", "Muestra Medidas de la Pieza"},
    {&T::ShowMeasurements, "Show Measurements", "Muestra Dimensiones"},
    {&T::ShowBigMeasures, "Show Big Measures", "Muestra Dimensiones Grandes"},
    {&T::ShowDescription, "Show Desdcription", "Muestra Descripción"},
    {&T::SolidOperations, "Operations as Solids", "Operaciones como sólidos"},
    {&T::ResetView, "Reset View", "Reinicia la Vista"},
    {&T::ShowAuxiliaries, "Show Auxiliary Parts", "Muestra Piezas Auxiliares"},
    {&T::TextNotImplemented, "Function still not implemented", "Function still not implemented"},
    {&T::TextPercentOutOfRange, "%s: %s is not a percentage from 0 to 100.",
     "%s: %s no es un porcentaje de 0 a 100."},
};

} // namespace

void TIntlParamsMnf::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}

QStringList TIntlParamsMnf::ContextTitles() const {
    return {LabelOPTIONS_ORDERS, LabelOPTIONS_LIN_ORD, LabelOPTIONS_CMP_ORD,
            LabelOPTIONS_ITEMS,  LabelOPTIONS_CFG_TOP, LabelOPTIONS_CFG_DET};
}

QStringList TIntlParamsMnf::SwitchTexts() const {
    return {ShowGrainDirection, ShowIdPart,      ShowPartMeasures, ShowMeasurements, ShowBigMeasures,
            ShowDescription,    SolidOperations, ResetView,        ShowAuxiliaries};
}
