#include "IntlBulkComponents.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlBulkComponents>;
using T = TIntlBulkComponents;

const TText Texts[] = {
    {&T::TextTitle, "Components (Configurations)", "Componentes (Configuraciones)"},
    {&T::TextExecuteSelect, "Execute query", "Ejecuta consulta"},
    {&T::TextSaveChanges, "Save changes", "Guarda cambios"},
    {&T::TextCancelQuery, "Cancel query", "Cancela consulta"},
    {&T::TextCleanupMarked, "Marked", "Marcados"},
    {&T::GroupBoxPARENT_DATA, "Data from Parent", "Datos del Padre"},
    {&T::GroupBoxMoreProperties, "More Properties", "Más Propiedades"},
    {&T::TabDraw1, "Drawing 1", "Dibujo 1"},
    {&T::TabDraw2, "Drawing 2", "Dibujo 2"},
    {&T::TabDraw3, "Drawing 3", "Dibujo 3"},
    {&T::LabelCode, "Code", "Código"},
    {&T::LabelDescription, "Order by Comp. Description", "Ord. por Descr. Componente"},
    {&T::LabelOrderDescrParent, "Order by Parent. Description", "Ord. por Descr. Padre"},
    {&T::LabelFamily, "Family", "Familia"},
    {&T::LabelItemType, "Item Type", "T.Artículo"},
    {&T::LabelPackageType, "Package Type", "Tipo de Envase"},
    {&T::LabelColor, "Color", "Color"},
    {&T::LabelWarning, "Warning", "Aviso"},
    {&T::LabelComponent, "Component", "Componente"},
    {&T::LabelQuantity, "Quantity", "Cantidad"},
    {&T::LabelDIM_X, "DIMENSION X", "DIMENSIÓN X"},
    {&T::LabelDIM_Y, "DIMENSION Y", "DIMENSIÓN Y"},
    {&T::LabelDIM_Z, "DIMENSION Z", "DIMENSIÓN Z"},
    {&T::LabelPOS_X, "POSITION X", "POSICIÓN X"},
    {&T::LabelPOS_Y, "POSITION Y", "POSICIÓN Y"},
    {&T::LabelPOS_Z, "POSITION Z", "POSICIÓN Z"},
    {&T::LabelROT_X, "ROTATION X", "ROTACIÓN X"},
    {&T::LabelROT_Y, "ROTATION Y", "ROTACIÓN Y"},
    {&T::LabelROT_Z, "ROTATION Z", "ROTACIÓN Z"},
    {&T::LabelFormulaCOLOR, "COLOR", "COLOR"},
    {&T::LabelPACKAGE, "PACKAGE", "BULTO"},
    {&T::LabelPROGRAM_ID, "PROGRAM ID.", "ID. PROGRAMA"},
    {&T::LabelMNF_PATH, "Mnf.Path", "Camino"},
    {&T::LabelPRICE, "PRICE", "PRECIO"},
    {&T::LabelCOST, "COST", "COSTE"},
    {&T::LabelEXPLANATION, "EXPLANATION", "EXPLICACIÓN"},
    {&T::LabelNOT, "NOT", "NO"},
    {&T::LabelWITHOUT, "WITHOUT", "SIN"},
    {&T::LabelFixScript, "Fixing Script", "Fijar Script"},
    {&T::LabelApplyScriptToAll, "Apply to All", "Aplicar a Todos"},
    {&T::LabelApplyScriptToMarked, "Apply to marked", "Aplicar a marquados"},
    {&T::TextWarmScriptUse,
     "Set a Script after selecting it, to use it as a template. Then you can apply it to all items in the "
     "query. A fixed script remains between different queries. The modifications made are not permanent "
     "until the changes are saved in the database.",
     "Fije un Script tras seleccionarlo, para utilizarlo como plantilla. Después puede aplicárselo a todos "
     "los "
     "artículos de la consulta. Un Script fijado permanece entre diferentes consultas. Las modificaciones "
     "realizadas no son permanentes hasta que no se guarden los cambios en la base de datos."},
    {&T::MessageUpdateCanceled, "Update canceled", "Se ha cancelado la modificación"},
    {&T::MessageSelectCriteriaNeeded, "Must be indicated at least one selection criteria",
     "Debe indicar al menos un criterio de selección"},
    {&T::TextChangesNotReversibles, "The changes you are going to do can't be reverted. Continue?",
     "Los cambios que se van a realizar no son reversibles ¿continuar?"},
    {&T::TextDiscardChangesWarning,
     "You are going to \"D I S C A R D\" all the made \"C H A N G E S\" Continue?",
     "Está a punto de  \"D E S C A R T A R\"  todos los  \"C A M B I O S\"  realizados ¿Confirmar?"},
    {&T::MessageComponentUpdateIgnored,
     "Component update ignored because don't exists previously on database",
     "Component update ignored because don't exists previously on database"},
    {&T::TextSaving, "Saving configuration components", "Guardando componentes de configuraciones"},
    {&T::TextSaved, "Rows saved: %1", "Filas guardadas: %1"},
    {&T::TextSaveCancelled, "The save was cancelled; nothing has been written.",
     "Se ha cancelado la grabación; no se ha grabado nada."},
    {&T::TextNothingSaved, "The changes could not be saved; nothing has been written.",
     "No se han podido guardar los cambios; no se ha grabado nada."},
    {&T::TextPackageNotWhole, "Parent %1, component %2: the package must be a whole number.",
     "Padre %1, componente %2: el bulto debe ser un número entero."},
    {&T::TextPathTooLong, "Parent %1, component %2: the manufacturing path takes at most %3 characters.",
     "Padre %1, componente %2: el camino de fabricación admite como mucho %3 caracteres."},
    {&T::TextChangingConfigurations, "Changing the configurations", "Modificando las configuraciones"},
    {&T::TextCommandCancelled, "Cancelled; no configuration has been changed.",
     "Cancelado; no se ha modificado ninguna configuración."},
    {&T::TextMustEnterWholeNumber, "You must enter a whole number", "Debe introducir un número entero"},
    {&T::TextLongerThan, "The text is longer than %1 characters", "El texto tiene más de %1 caracteres"},
};

struct THeader {
    const char* Field;
    const char* English;
    const char* Spanish;
};

constexpr THeader Headers[] = {{"CD_PARENT", "Parent Code", "Cód. Padre"},
                               {"NM_COMPONENT", "Nm. Comp.", "Nº Comp."},
                               {"FORMULA_CD_COMPONENT", "COMPONENT", "COMPONENTE"},
                               {"FORMULA_QTY_QUANTITY", "QUANTITY", "CANTIDAD"},
                               {"FORMULA_DIM_X", "DIMENSION X", "DIMENSIÓN X"},
                               {"FORMULA_DIM_Y", "DIMENSION Y", "DIMENSIÓN Y"},
                               {"FORMULA_DIM_Z", "DIMENSION Z", "DIMENSIÓN Z"},
                               {"FORMULA_CD_COLOR", "COLOR", "COLOR"},
                               {"FORMULA_PRICE", "PRICE", "PRECIO"},
                               {"FORMULA_COST", "COST", "COSTE"},
                               {"FORMULA_PROGRAM_ID", "PROGRAM ID.", "ID. PROGRAMA"},
                               {"PACKAGE", "PACKAGE", "BULTO"},
                               {"MNF_PATH", "MNF PATH", "CAMINO MNF"},
                               {"WAS_MODIFIED", "Modif.", "Modif."}};

// The placement columns: the header of drawing 1, drawings 2 and 3 add their number.
constexpr THeader PlacementHeaders[] = {
    {"POS_X", "POSITION X", "POSICIÓN X"}, {"POS_Y", "POSITION Y", "POSICIÓN Y"},
    {"POS_Z", "POSITION Z", "POSICIÓN Z"}, {"ROT_X", "ROTATION X", "ROTACIÓN X"},
    {"ROT_Y", "ROTATION Y", "ROTACIÓN Y"}, {"ROT_Z", "ROTACION Z", "ROTACIÓN Z"}};

} // namespace

void TIntlBulkComponents::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
    const bool spanish = IsSpanishLanguage(ALang);
    FColumns.clear();
    for (const THeader& header : Headers)
        FColumns.insert(QString::fromLatin1(header.Field),
                        QString::fromUtf8(spanish ? header.Spanish : header.English));
    for (const THeader& header : PlacementHeaders)
        for (int drawing = 1; drawing <= 3; ++drawing) {
            const QString text = QString::fromUtf8(spanish ? header.Spanish : header.English);
            FColumns.insert(QStringLiteral("FORMULA_%1_%2").arg(QLatin1String(header.Field)).arg(drawing),
                            drawing == 1 ? text : QStringLiteral("%1 %2").arg(text).arg(drawing));
        }
}
