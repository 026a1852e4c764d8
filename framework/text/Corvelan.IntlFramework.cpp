#include "Corvelan.IntlFramework.h"

namespace {

// A missing French or German text falls back to the English one.
struct TFrameworkText {
    QString TIntlFramework::*Field;
    const char* English;
    const char* Spanish;
    const char* French;
    const char* German;
};

// clang-format off
const TFrameworkText FrameworkTexts[] = {
    {&TIntlFramework::BtnNew, "New", "Nuevo", "Nouveau", "Neu"},
    {&TIntlFramework::BtnModify, "Modify", "Modificar", "Modifier", "Ändern"},
    {&TIntlFramework::BtnDelete, "Delete", "Eliminar", "Effacer", "Löschen"},
    {&TIntlFramework::BtnCancel, "Cancel", "Cancelar", "Annuler", "Stornieren"},
    {&TIntlFramework::BtnAccept, "Accept", "Aceptar", "Acceptez", "Akzeptieren"},
    {&TIntlFramework::BtnShareUsers, "Share Report", "Compartir", nullptr, nullptr},
    {&TIntlFramework::BtnReport, "Report", "Report", "Rapport", "Bericht"},
    {&TIntlFramework::TextSearch, "Search", "Buscar", "Chercher", "Suche"},
    {&TIntlFramework::LabelCode, "Code", "Código", nullptr, nullptr},
    {&TIntlFramework::LabelDescription, "Description", "Descripción", "La description", "Beschreibung"},
    {&TIntlFramework::LabelName, "Name", "Nombre", "Prénom", "Name"},
    {&TIntlFramework::TextMandatoryField, "Mandatory field.", "Dato obligatorio.", nullptr, nullptr},
    {&TIntlFramework::TextAtLessOfThisLength, "At less of %s characters long.", "Al menos de %s carácteres de longitud.", nullptr, nullptr},
    {&TIntlFramework::TextEditWindowCantClose, "Window can't be closed while is in edition mode.", "No puede cerrarse la ventana si está en modo edición.", nullptr, nullptr},
    {&TIntlFramework::TextOrderBy, "Order by %s", "Ordenado por %s", nullptr, nullptr},
    {&TIntlFramework::TextRecordNotFound, "Record not found", "Registro no encontrado", nullptr, nullptr},
    {&TIntlFramework::TextMustNotBeInEditMode, "To localize a data in the table, the form must not be in edition mode", "Para buscar un dato en la tabla, el formulario no debe estar en modo edición.", "To localize a data in the table, the form must not be in edition mode.", "To localize a data in the table, the form must not be in edition mode."},
    {&TIntlFramework::TextTheLinkedWindowNoLongerExists, "The linked window no longer exists.", "La ventana vinculada ya no existe.", nullptr, nullptr},
    {&TIntlFramework::TextTheTableIsEmpty, "The table is emtpy.", "La tabla está vacia.", nullptr, nullptr},
    {&TIntlFramework::TextReferencedInTable, "The code %s exists in the table %d. Not deletable.", "El código %s existe en la tabla %d. No es eliminable.", nullptr, nullptr},
    {&TIntlFramework::TextAskForDelete, "Really you want to delete the selected element?", "¿Realmente desea elimnar el elemento seleccionado?", nullptr, nullptr},
    {&TIntlFramework::TextAskForDeleteOtherUsers, "Other users are going the have it unavailable, too Continue?", "Otros usuarios dejarán de tenerlo disponible también ¿Continuar?", nullptr, nullptr},
    {&TIntlFramework::TextOperationImpossible, "Has been impossible to perform the operation!", "¡Ha sido imposible realizar la operación!", nullptr, nullptr},
    {&TIntlFramework::TextCodeProvidedExists, "The provided code exists previously in the database.", "El código proporcionado ya existe en la base de datos.", nullptr, nullptr},
    {&TIntlFramework::TextNoteNewItemOutOfSearch, "Note that the new element may not be part of the current search", "Tenga en cuenta que el nuevo elemento, podría no formar parte de la busqueda actual.", nullptr, nullptr},
    {&TIntlFramework::TextExceptionImpossibleInsert, "Has been impossible to perform the insertion!", "¡Ha sido imposible realizar la inserción!", nullptr, nullptr},
    {&TIntlFramework::TextExceptionImpossibleUpdate, "Has been impossible to perform the update!", "¡Ha sido imposible realizar la actualización!", nullptr, nullptr},
    {&TIntlFramework::TextExceptionImpossibleDelete, "Has been impossible to perform the delete!", "¡Ha sido imposible realizar la eliminacion!", nullptr, nullptr},
    {&TIntlFramework::TextExceptionRecordNotFound, "Record not found!", "¡Registro no encontrado!", nullptr, nullptr},
    {&TIntlFramework::TextMustSelectADocument, "A document of the list must be select", "Debe selecconar un documento de la lista", nullptr, nullptr},
    {&TIntlFramework::TextDropNewReport, "Drop here the Report to be attached.", "Suelte aquí el informe a adjuntar.", nullptr, nullptr},
    {&TIntlFramework::TextHelpCreateNewReports, "How to create my own Reports", "Cómo crear mis propios Informes", nullptr, nullptr},
    {&TIntlFramework::TextBuyANewReport, "Service of Report Building", "Service de Creación de Informes", nullptr, nullptr},
    {&TIntlFramework::TextCopies, "Copies", "Copias", nullptr, nullptr},
    {&TIntlFramework::BtnPrint, "Print", "Imprimir", nullptr, nullptr},
    {&TIntlFramework::CheckShowDialogOptions, "Show Options", "Mostrar Opciones", nullptr, nullptr},
    {&TIntlFramework::CheckOpenAfterExport, "Open the Result", "Abrir el resultado", nullptr, nullptr},
    {&TIntlFramework::TextThisReportExists, "There is a report with this name", "Ya existe un report con ese nombre", nullptr, nullptr},
    {&TIntlFramework::TextTotalImportedFiles, "%s file imported, from a total of %s files processed.", "%s archivos importados, de un total de %s archivos procesados.", nullptr, nullptr},
    {&TIntlFramework::TextFilesImported, "%s file/s imported.", "%s archivo/s importado/s.", nullptr, nullptr},
    {&TIntlFramework::TextHistoryDoesNotExists, "The file with the history of changes doesn't exists!!!", "¡El archivo con el histórico de cambios, no existe!", nullptr, nullptr},
    {&TIntlFramework::TextDowloadUpdatedNotAllowed, "Download modified files is not allowed\rRename or delete the local file and try again", "No se permite descargar reports modificados en el programa\rRenombre o elimine su copia local y vuelva a intentarlo", nullptr, nullptr},
    {&TIntlFramework::TextWithoutConnection, "Without connection to the server of Reports", "Sin conexión al servidor de Reports", nullptr, nullptr},
    {&TIntlFramework::TextItemPDF, "PDF (Portable Document Format)", "PDF (Portable Document Format)", nullptr, nullptr},
    {&TIntlFramework::TextItemHTML, "HTML (Web Page)", "HTML (Página Web)", nullptr, nullptr},
    {&TIntlFramework::TextItemRTF, "RTF (Microsoft Word & Compatibles)", "RTF (Microsoft Word y Compatibles)", nullptr, nullptr},
    {&TIntlFramework::TextItemBMP, "BMP (Bitmap of an Image)", "BMP (Imagen de Mapa de Bits)", nullptr, nullptr},
    {&TIntlFramework::TextItemJPG, "JPG (Graphic Format)", "JPG (Formato Gráfico)", nullptr, nullptr},
    {&TIntlFramework::TextItemTIFF, "TIFF (Graphic Format)", "TIFF (Formato Gráfico)", nullptr, nullptr},
    {&TIntlFramework::TextItemTXT, "TXT (Simple Text)", "TXT (Texto Simple)", nullptr, nullptr},
    {&TIntlFramework::TextItemCSV, "CSV (Comma Separated Values)", "CSV (Valores separados por comas)", nullptr, nullptr},
    {&TIntlFramework::TextAssingNameToNewReport, "Assign a name for the new report", "Asigne un nombre al nuevo informe", nullptr, nullptr},
    {&TIntlFramework::TextDescription, "Description :", "Descripción :", nullptr, nullptr},
    {&TIntlFramework::TextCreationCanceled, "Creation Canceled", "Creación Cancelada", nullptr, nullptr},
    {&TIntlFramework::TextImportCanceled, "Import Canceled", "Importación Cancelada", nullptr, nullptr},
    {&TIntlFramework::TextOpenDialogTitle, "Select a Fast Report file to load into database.", "Seleccione un archivo de Fast Report para importarlo.", nullptr, nullptr},
    {&TIntlFramework::TextAskForReplacement, "The file \"%s\" exists previously. Do you want replace it?", "¿El archivo \"%s\" ya existe. ¿Desea reemplazarlo?", nullptr, nullptr},
    {&TIntlFramework::TextOwnedByOtherUser, "No access to this report. Ask the administrator to grant you access to it", "Sin acceso al informe. Pida al administrador que le conceda acceso al mismo", nullptr, nullptr},
    {&TIntlFramework::TextSaveDialogTitle, "Save the current Report into a Fast Report file.", "Guarda el Informe actual en un fichero Fast Report.", nullptr, nullptr},
    {&TIntlFramework::TextAskDeleteFile, "Do you want delete this document?", "Desea eliminar este documento?", nullptr, nullptr},
    {&TIntlFramework::CaptionReportDesign, "Report Design (%s)", "Report Design (%s)", nullptr, nullptr},
    {&TIntlFramework::CaptionReportSelection, "Reports of %s", "Reports of %s", nullptr, nullptr},
    {&TIntlFramework::CaptionReportShare, "Sharing Reports with other users", "Sharing Reports with other users", nullptr, nullptr},
    {&TIntlFramework::TextHeaderShareUsers, "Select the user for what you want to share this report", "Seleccione los usuarios con los que compartir", nullptr, nullptr},
    {&TIntlFramework::BtnPreview, "Preview", "Vista previa", "Aperçu", "Vorschau"},
    {&TIntlFramework::BtnDesign, "Design", "Diseñar", nullptr, nullptr},
    {&TIntlFramework::BtnExport, "Export", "Exportar", nullptr, nullptr},
    {&TIntlFramework::BtnDuplicate, "Duplicate", "Duplicar", nullptr, nullptr},
    {&TIntlFramework::BtnShare, "Share", "Compartir", nullptr, nullptr},
    {&TIntlFramework::BtnDownload, "Download", "Descargar", nullptr, nullptr},
    {&TIntlFramework::BtnImport, "Import", "Importar", nullptr, nullptr},
    {&TIntlFramework::TextReportDamaged, "The report \"%s\" (%s) is damaged and cannot be used: delete it in the report design and import or download it again.", "El informe \"%s\" (%s) está dañado y no puede usarse: elimínelo en el diseño de informes e impórtelo o descárguelo de nuevo.", nullptr, nullptr},
    {&TIntlFramework::TextAskSaveCopy, "Do you want to save a copy of it in a folder of your choice?", "¿Desea guardar una copia en la carpeta que elija?", nullptr, nullptr},
    {&TIntlFramework::TextSaveCopyTitle, "Save a copy of the printed file", "Guardar una copia del archivo impreso", nullptr, nullptr},
    {&TIntlFramework::TextCopyNotSaved, "The copy could not be saved as %s: %s", "No se ha podido guardar la copia como %s: %s", nullptr, nullptr},
    {&TIntlFramework::TextNoViewer, "The file %s was written, but no program of this computer can open it. Install a viewer for this kind of file, or open the file from its folder.", "Se ha escrito el archivo %s, pero ningún programa de este equipo puede abrirlo. Instale un visor para este tipo de archivo o abra el archivo desde su carpeta.", nullptr, nullptr},
};
// clang-format on

const char* TextOf(const TFrameworkText& row, TTextVariant variant) {
    switch (variant) {
    case TTextVariant::Spanish:
        return row.Spanish;
    case TTextVariant::French:
        return row.French ? row.French : row.English;
    case TTextVariant::German:
        return row.German ? row.German : row.English;
    case TTextVariant::English:
        break;
    }
    return row.English;
}

} // namespace

TIntlFramework::TIntlFramework(TLanguageLocation ALang) {
    const TTextVariant variant = FrameworkTextVariant(ALang);
    for (const TFrameworkText& row : FrameworkTexts)
        this->*row.Field = QString::fromUtf8(TextOf(row, variant));
}

QString TextNotReadableValue(TLanguageLocation ALang, const QString& AText, const QString& ACaption,
                             bool ADate, int AMaxDecimals) {
    const bool spanish = IsSpanishLanguage(ALang);
    QString text;
    if (AMaxDecimals >= 0)
        text = spanish ? QStringLiteral("«%1» tiene demasiados decimales")
                       : QStringLiteral("'%1' has too many decimals");
    else
        text = spanish ? (ADate ? QStringLiteral("«%1» no es una fecha válida")
                                : QStringLiteral("«%1» no es un número válido"))
                       : (ADate ? QStringLiteral("'%1' is not a valid date")
                                : QStringLiteral("'%1' is not a valid number"));
    text = text.arg(AText.trimmed());
    if (!ACaption.isEmpty())
        text += (spanish ? QStringLiteral(" para %1") : QStringLiteral(" for %1")).arg(ACaption);
    if (AMaxDecimals >= 0)
        text +=
            (spanish ? QStringLiteral(": como mucho %1") : QStringLiteral(": at most %1")).arg(AMaxDecimals);
    // A caption such as "Price/u." ends the sentence itself.
    return text.endsWith(u'.') ? text : text + u'.';
}
