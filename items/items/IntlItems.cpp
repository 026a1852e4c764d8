#include "IntlItems.h"

#include "Corvelan.IntlTable.h"

namespace {

using T = TIntlItems;

// clang-format off
const TSharedIntlText Texts[] = {
    {&T::BtnOrderBy, "Order by...", "Ordenado por..."},
    {&T::BtnFilteredBy, "Filtered by...", "Filtrador por..."},
    {&T::BtnCreateConfiguration, "Create Configuration", "Crea Configuración"},
    {&T::BtnCopyConfigFrom, "Copy Config. from...", "Copia Config. de..."},
    {&T::BtnDeleteConfiguration, "Delete Configuration", "Elimina Configuración"},
    {&T::BtnShowConfiguration, "Configuration", "Configuración"},
    {&T::LabelCode, "Code", "Código"},
    {&T::LabelDescription, "Description", "Descripción"},
    {&T::LabelDIM_X, "X", "X"},
    {&T::LabelDIM_Y, "Y", "Y"},
    {&T::LabelDIM_Z, "Z", "Z"},
    {&T::LabelSwitchLinkConfigs, "Sync Confgs", "Sync Confgs"},
    {&T::LabelActive, "Active", "Activo"},
    {&T::LabelWithConfig, "W/C", "Conf"},
    {&T::DropTargetImages, "Drop here the Image to attach", "Soltar aquí la Imagen a adjuntar"},
    {&T::DropTargetFiles, "Drop here the Document to attach", "Soltar aquí el Documento a adjuntar"},
    {&T::TabGeneral, "General", "General"},
    {&T::TabStatistics, "Statistics", "Estadísticas"},
    {&T::TabDescriptions, "Descriptions", "Descripciones"},
    {&T::TabVarious, "Various", "Varios"},
    {&T::TabFreeFields, "Free Fields", "Campos Libres"},
    {&T::TabImages, "Images", "Imágenes"},
    {&T::TabDocuments, "Documents", "Documentos"},
    {&T::CheckBoxActive, "Active", "Activo"},
    {&T::CheckBoxCloneConfiguration, "Configuration", "Configuración"},
    {&T::CheckBoxClonePrices, "Prices", "Precios"},
    {&T::CheckBoxCloneProperties, "Properties", "Propiedades"},
    {&T::CheckBoxCloneImages, "Images", "Imágenes"},
    {&T::GroupBoxItemProperties, "Item Properties", "Propiedades del Artículo"},
    {&T::HeaderItemProperty, "Property", "Propiedad"},
    {&T::HeaderItemName, "Name", "Nombre"},
    {&T::HeaderItemValue, "Value", "Valor"},
    {&T::HeaderItemSchema, "Schema", "Esquema"},
    {&T::HeaderItemPrice, "Price", "Precio"},
    {&T::TextThereIsAProblemWithTheProperty, "There is a problem with the property %s.",
     "Existe algún problema con la propiedad %s."},
    {&T::TextPropertyEmptyNotAllowed, "Empty value not allowed for this property.",
     "No se permite valor vacio en esta propiedad"},
    {&T::TextNotValidPropertyValue, "Not valid property value", "Valor no válido para esta propiedad"},
    {&T::TextValueGreaterThanMax, "Value greater than max", "Valor superior al máximo"},
    {&T::TextValueLessThanMin, "Value less than min", "Valor inferior al mínimo"},
    {&T::TextValueCuttedToMaxLength, "Value cutted to max length", "Valor cortado a la longitud máxima."},
    {&T::TextSelectAPropertyFirst, "Select a property first.", "Seleccione primero una propiedad"},
    {&T::TextThisPropertyExits, "This property exists previously", "Esta propiedad ya existe."},
    {&T::TextFamilyMustBeAssigned, "A family must be assigned", "Debe asignar una familia"},
    {&T::TextAskDeleteCurrenProperties, "Properties will be imported. Delete current ones?",
     "Se Importarán las propiedades ¿Quitar las actuales?"},
    {&T::TextBeforeDeleteConfiguration, "Before delete the configuration.", "Antes elimine la configuración."},
    {&T::TextOpenSCADScripMustExist, "A correct OpenSCAD Script must exist for generating the image.",
     "Un Script OpenSCAD correcto debe existir para generar la imagen."},
    {&T::TextThisItemHasConfiguration, "This item has jet a configuration.",
     "Este artículo ya tiene configuración."},
    {&T::TextModuleNameMissing, "A module with name \"Mod\" + Item Code must exist",
     "Debe existir un módulo con el nombre \"Mod\"+ el código del artículo"},
    {&T::TextTheItemTypeMustBeSpecificDrawing, "The Item Type must allow Specific Drawing",
     "El tipo de artículo debe permitir \"Dibujo Específico\""},
    {&T::TextNotAllowedIfHaveSpecificDrawing, "Not allowed if the item have Specific Draw",
     "No está permitido si ya tiene Dibujo específico"},
    {&T::TextNotAllowedIfHaveSTLGraphic, "Not allowed if has a STL graphic",
     "No está permitido si ya tiene un Gráfico STL"},
    {&T::TextIndicateTheOrigin, "Indicate the Origin", "Indique el Origen"},
    {&T::TextItemCode, "Item Code:", "Código Artículo:"},
    {&T::TextOriginCodeCantBeTheSame, "The Origin can't be himself", "El origen no puede ser él mismo"},
    {&T::TextTheOriginItemDoesNotExists, "The Origin Item doesn't exists", "El artículo origen no existe"},
    {&T::TextTheOriginItemDoesNotHaveConfig, "The Origin Item doesn't have Configuration",
     "El artículo origen no tiene Configuración"},
    {&T::TextTheConfigHasBeenCopied, "The Configuration has been copied", "La configuración has sido copiada"},
    {&T::TextItemTypeMustBeNone, "The Item Type must be \"None\"", "El tipo de Artículo debe ser \"None\""},
    {&T::TextNotAnSTLFile, "The file is not an STL model.", "El archivo no es un modelo STL."},
    {&T::TextFileNotRead, "The file %s could not be read.", "No se pudo leer el archivo %s."},
};
// clang-format on

} // namespace

void TIntlItems::ChangeLanguage(TLanguageLocation ALang) {
    FillSharedTexts(Texts, ALang);
}
