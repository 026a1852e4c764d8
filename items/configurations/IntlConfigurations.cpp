#include "IntlConfigurations.h"

#include "Corvelan.IntlTable.h"

namespace {

using T = TIntlConfigurations;

const TSharedIntlText Texts[] = {
    {&T::TextYouMustFirstAcceptOrCancel, "You must first accept or cancel the current changes.",
     "Primero debe aceptar o cancelar los cambios actuales."},
    {&T::TextAcceptOrCancelFirst, "First, accept or cancel the changes!",
     "¡Primero acepte o cancele los cambios!"},
    {&T::TextThereIsNotConfiguaration, "There is no configuration for this Item",
     "Este artículo no tiene configuración"},
    {&T::TextBranchReconstructed, "Rebuilt branch. Lower changes discarded.",
     "Rama reconstruida. Cambios inferiores descartados"},
    {&T::TextAllChangesHaveBeenSaved, "All changes have been saved.",
     "Todos los cambios han sido guardados."},
    {&T::TextAskDeleteConfiguration,
     "Do you really want to delete the currently loaded configuration, completely?",
     "¿Realmente desea borrar, completamente, la configuración actualmente cargada?"},
    {&T::TextItemIsAtTheTop, "The Item is at the top.", "El artículo ya está arriba"},
    {&T::TextItemIsAtTheBottom, "The Item is at the bottom.", "El artículo ya está abajo"},
    {&T::TextThePropertyExistsPreviously, "The property exists previously for this item",
     "La Propiedad ya existía anteriormente"},
    {&T::TextInputAFormula, "New Formula:", "Nueva Fórmula:"},
    {&T::FormulaPriceItem, "Formula PRICE", "Fórmula PRECIO"},
    {&T::FormulaCostItem, "Formula COST", "Fórmula COSTE"},
    {&T::TextUpgradable, "Upgradable", "Actualizable"},
    {&T::TextReadOnly, "Read Only", "Sólo lectura"},

    {&T::LabelScriptInitial, "INITIAL SCRIPT", "SCRIPT INICIAL"},
    {&T::LabelFormulas, "FORMULAS", "FORMULAS"},
    {&T::LabelScriptFinal, "FINAL SCRIPT", "SCRIPT FINAL"},
    {&T::TextAvailableVarsAndFunctions, "Available Variables and Functions",
     "Funciones y Variables Disponibles"},
    {&T::TextDropTargetInsertComponent, "Insert Component", "Insertar Componente"},
    {&T::LabelProductConfiguration, "Product Configuration", "Configuración del Producto"},
    {&T::LabelPosition, "P O S I T I O N", "P O S I C I Ó N"},
    {&T::LabelDimensions, "D I M E N S I O N S", "D I M E N S I O N E S"},
    {&T::LabelLayout, "L A Y O U T", "D I S P O S I C I Ó N"},
    {&T::LabelRotation, "R O T A T I O N", "R O T A C I Ó N"},
    {&T::LabelHeadPrice, "Price", "Precio"},
    {&T::LabelHeadCost, "Cost", "Coste"},
    {&T::LabelSumPrices, "Calc. Price", "Calc. Precio"},
    {&T::LabelSumCosts, "Calc. Cost", "Calc. Coste"},
    {&T::MenuItemOpenInANewInstance, "Open in a new instance", "Abre en una nueva ventana"},
    {&T::MenuItemShowItem, "Show Item", "Muestra Artículo"},
    {&T::MenuItemCopyComponent, "Copy Component", "Copia Componente"},
    {&T::MenuItemPasteComponent, "Paste Component", "Pega Componente"},
    {&T::MenuItemLocateItem, "Locate Item", "Localiza Artículo"},
    {&T::MenuItemInheritProperties, "Inherit Properties...", "Hereda Propiedades..."},
    {&T::MenuItemAddProperty, "Add Property", "Añade Propiedad"},
    {&T::MenuItemAddPropertiesGroup, "Add Properties Group", "Añade Grupo de Propiedades"},
    {&T::HeaderItemStack, "Stack of currently edited Items", "Pila de Artículos en edición"},
    {&T::TabItemDrawing1, "Main Drawing", "Dibujo Principal"},
    {&T::TabItemDrawing2, "Second Drawing", "Segundo Dibujo"},
    {&T::TabItemDrawing3, "Third Drawing", "Tercer Dibujo"},
    {&T::TabItemDeploy, "Desploy", "Despiece"},
    {&T::TabItemBillOfMaterials, "Bill of Materials (BOM)", "Lista de Materiales (BOM)"},
    {&T::TabItemWorks, "Works", "Labores"},
    {&T::TextQTY_QUANTITY, "Quantity", "Cantidad"},
    {&T::TextCD_DS_COMPONENT, "Code + Description", "Código + Descripción"},
    {&T::TextLAYOUT, "Layout", "Distrib."},
    {&T::TextPOSITION, "POSITION", "POSICION"},
    {&T::TextDIMENSIONS, "DIMENSIONS", "DIMENSIONES"},

    {&T::LabelCD_COMPONENT, "Code", "Código"},
    {&T::LabelDescription, "Description", "Descripción"},
    {&T::LabelQTY_QUANTITY, "Quantity", "Cantidad"},
    {&T::LabelPROGRAM_ID, "Program Id.", "Prog. Id."},
    {&T::LabelCD_COLOR, "Color", "Color"},
    {&T::LabelPACKAGE, "Package", "Paquete"},
    {&T::LabelPRICE, "Price", "Precio"},
    {&T::LabelCOST, "Cost", "Coste"},
    {&T::LabelMNF_PATH, "Manufac. Path", "Camino Fabricación"},
    {&T::LabelCD_MNF_STATION, "Manufac. Station", "Puesto de Fabricación"},
    {&T::LabelEXPLANATION, "Explanation", "Explicación"},
    {&T::LabelDIM_X, "X", "X"},
    {&T::LabelDIM_Y, "Y", "Y"},
    {&T::LabelDIM_Z, "Z", "Z"},
    {&T::LabelPOS_X, "X", "X"},
    {&T::LabelPOS_Y, "Y", "Y"},
    {&T::LabelPOS_Z, "Z", "Z"},
    {&T::LabelROT_X, "X", "X"},
    {&T::LabelROT_Y, "Y", "Y"},
    {&T::LabelROT_Z, "Z", "Z"},

    {&T::TextRowsChangedMeanwhile,
     "The stored configuration of this item was changed in another window since it was read here.\n"
     "Yes: overwrite it with the rows shown here. No: show the stored rows. Cancel: do nothing.",
     "La configuración guardada de este artículo se ha cambiado en otra ventana desde que se leyó aquí.\n"
     "Sí: sobrescribirla con las filas mostradas. No: mostrar las filas guardadas. Cancelar: no hacer nada."},
    {&T::TextNotPossibleSaveConfiguration, "Is not possible save the configuration!",
     "¡No es posible guardar la configuración!"},
    {&T::TextForbiddenDrop, "The user has dropped a forbiden item", "Se ha soltado un elemento no permitido"},

    {&T::TextFormulaRefused, "The formula of %s is not valid; nothing has been stored.\n%s",
     "La fórmula de %s no es válida; no se ha guardado nada.\n%s"},
    {&T::TextFormulaFailsAt, "It fails at: %s", "Falla en: %s"},
    {&T::TextScriptRefused, "The %s does not compile; nothing has been stored.\n%s",
     "El %s no compila; no se ha guardado nada.\n%s"},
    {&T::TextIncomplete, "%s (incomplete)", "%s (incompleto)"},
    {&T::TextIncompleteHint, "Rows of the configuration are in error: this total leaves out what they lack.",
     "Hay filas de la configuración con errores: este total no incluye lo que les falta."},
    {&T::TextBOMPiece, "Piece", "Pieza"},
    {&T::TextBOMPrice, "Price", "Precio"},
    {&T::TextBOMAmount, "Amount", "Importe"},
    {&T::TextBOMTotal, "Total", "Total"},
    {&T::TextBOMPriceFormulas, "From the price formulas", "De las fórmulas de precio"},
    {&T::TextBOMRowsInError, "%s rows in error: the list is incomplete.",
     "%s filas con errores: la lista está incompleta."},
    {&T::TextBOMReportTitle, "Bill of materials", "Lista de materiales"},
};

// The captions of the window's buttons by their names; a script tool's name without the
// tab's suffix.
struct TButtonCaption {
    const char* Name;
    const char* English;
    const char* Spanish;
};
const TButtonCaption ButtonCaptions[] = {
    {"BtnReport", "Report", "Informe"},
    {"BtnItemList", "Items", "Artículos"},
    {"BtnExportConfig", "Export", "Exportar"},
    {"BtnReturn", "Return", "Volver"},
    {"BtnDrawOpenSCAD", "Draw", "Dibujar"},
    {"BtnMoveUpDeploy", "Up", "Subir"},
    {"BtnMoveDownDeploy", "Down", "Bajar"},
    {"BtnExplodedView", "Exploded", "Explosionado"},
    {"BtnWindowSize", "Size", "Encuadrar"},
    {"BtnResetView", "Reset", "Reiniciar"},
    {"BtnDetailedView", "Detailed", "Detalle"},
    {"ExpanderDraw", "Options", "Opciones"},
    {"ImageWizardLayout", "Wizard", "Asistente"},
    {"ImageCloneSecondFromMain", "Clone", "Copiar"},
    {"ImageCloneThirdFromMain", "Clone", "Copiar"},
    {"ImageCleanSecondInfo", "Clean", "Limpiar"},
    {"ImageCleanThirdInfo", "Clean", "Limpiar"},
    {"BtnLoadFromFile", "Load", "Cargar"},
    {"BtnSaveToFile", "Save", "Guardar"},
    {"BtnCut", "Cut", "Cortar"},
    {"BtnCopy", "Copy", "Copiar"},
    {"BtnPaste", "Paste", "Pegar"},
    {"BtnUndo", "Undo", "Deshacer"},
    {"BtnRedo", "Redo", "Rehacer"},
    {"BtnBookmark", "Bookmark", "Marcador"},
    {"BtnSearch", "Search", "Buscar"},
    {"BtnHighlightText", "Highlight Text", "Resaltar Texto"},
    {"BtnHighlight", "Highlight", "Resaltar"},
};

bool& SpanishCaptions() {
    static bool spanish = false;
    return spanish;
}

} // namespace

void TIntlConfigurations::ChangeLanguage(TLanguageLocation ALanguage) {
    FillSharedTexts(Texts, ALanguage);
    SpanishCaptions() = IsSpanishLanguage(ALanguage);
}

QString TIntlConfigurations::ButtonCaption(const QString& AName) {
    for (const TButtonCaption& caption : ButtonCaptions)
        if (AName == QLatin1String(caption.Name))
            return QString::fromUtf8(SpanishCaptions() ? caption.Spanish : caption.English);
    return QString();
}
