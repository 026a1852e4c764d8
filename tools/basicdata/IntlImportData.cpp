#include "IntlImportData.h"

#include "Corvelan.IntlTable.h"

namespace {

using T = TIntlImportData;

const TSharedIntlText Texts[] = {
    {&T::BtnImportPath, "Select from where", "Selectina desde dónde"},
    {&T::BtnClose, "Close", "Cerrar"},
    {&T::BtnImportAuxTables, "Import Auxiliary Tables", "Importar Tablas Auxiliares"},
    {&T::BtnImportTables, "Import Tables", "Importar Tablas"},
    {&T::BtnImportItemsTables, "Import Items Tables", "Importar Tablas Artículos"},
    {&T::BtnImportDocuments, "Import Documents Tables", "Importar Tablas Documentos"},
    {&T::LabelImportPath, "Import Path", "Directorio de Importación"},
    {&T::CheckBoxAuxTables, "Auxiliary Tables", "Tablas Auxiliares"},
    {&T::CheckBoxTables, "Tables", "Tablas"},
    {&T::CheckBoxItems, "Items Tables", "Tablas de Artículos"},
    {&T::CheckBoxDocuments, "Documents Tables", "Tablas de Documentos"},
    {&T::LabelImportingMessages, "Importing Messages", "Mensajes de Importación"},
    {&T::GroupBoxConflictCase, "In case of conflict:", "En caso de conflicto:"},
    {&T::RBtnDoNotImport, "Do not Import", "No importar"},
    {&T::RBtnUpdate, "Update Destiny", "Actualizar Destino"},
    {&T::TextRunInProgress, "The import is still running: close the window once it has ended.",
     "La importación sigue en curso: cierre la ventana cuando haya terminado."},
};

} // namespace

void TIntlImportData::ChangeLanguage(TLanguageLocation ALanguage) {
    FillSharedTexts(Texts, ALanguage);
}

QList<std::pair<QString, QString>> TIntlImportData::ControlTexts() {
    return {
        {QStringLiteral("BtnImportPath"), BtnImportPath},
        {QStringLiteral("BtnClose"), BtnClose},
        {QStringLiteral("BtnImportAuxTables"), BtnImportAuxTables},
        {QStringLiteral("BtnImportTables"), BtnImportTables},
        {QStringLiteral("BtnImportItemsTables"), BtnImportItemsTables},
        {QStringLiteral("BtnImportDocuments"), BtnImportDocuments},
        {QStringLiteral("LabelImportPath"), LabelImportPath},
        {QStringLiteral("CheckBoxAuxTables"), CheckBoxAuxTables},
        {QStringLiteral("CheckBoxTables"), CheckBoxTables},
        {QStringLiteral("CheckBoxItems"), CheckBoxItems},
        {QStringLiteral("CheckBoxDocuments"), CheckBoxDocuments},
        {QStringLiteral("LabelImportingMessages"), LabelImportingMessages},
        {QStringLiteral("GroupBoxConflictCase"), GroupBoxConflictCase},
        {QStringLiteral("RBtnDoNotImport"), RBtnDoNotImport},
        {QStringLiteral("RBtnUpdate"), RBtnUpdate},
    };
}
