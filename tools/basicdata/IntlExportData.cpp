#include "IntlExportData.h"

#include "Corvelan.IntlTable.h"

namespace {

using T = TIntlExportData;

const TSharedIntlText Texts[] = {
    {&T::BtnExportPath, "Select Where", "Selecciona dónde"},
    {&T::BtnClose, "Close", "Cerrar"},
    {&T::BtnExportAuxTables, "Export Auxiliary Tables", "Exportar Tablas Auxiliares"},
    {&T::BtnExportTables, "Export Tables", "Exportar Tablas"},
    {&T::BtnExportItemsTables, "Export Items Tables", "Exportar Tablas Artículos"},
    {&T::BtnExportDocuments, "Export Documents Tables", "Exportar Tablas Documentos"},
    {&T::LabelExportPath, "Export Path", "Directorio de Exportación"},
    {&T::CheckBoxAuxTables, "Auxiliary Tables", "Tablas Auxiliares"},
    {&T::CheckBoxTables, "Tables", "Tablas"},
    {&T::CheckBoxItems, "Items Tables", "Tablas de Artículos"},
    {&T::CheckBoxDocuments, "Documents Tables", "Tablas de Documentos"},
    {&T::TextRunInProgress, "The export is still running: close the window once it has ended.",
     "La exportación sigue en curso: cierre la ventana cuando haya terminado."},
};

} // namespace

void TIntlExportData::ChangeLanguage(TLanguageLocation ALanguage) {
    FillSharedTexts(Texts, ALanguage);
}

QList<std::pair<QString, QString>> TIntlExportData::ControlTexts() {
    return {
        {QStringLiteral("BtnExportPath"), BtnExportPath},
        {QStringLiteral("BtnClose"), BtnClose},
        {QStringLiteral("BtnExportAuxTables"), BtnExportAuxTables},
        {QStringLiteral("BtnExportTables"), BtnExportTables},
        {QStringLiteral("BtnExportItemsTables"), BtnExportItemsTables},
        {QStringLiteral("BtnExportDocuments"), BtnExportDocuments},
        {QStringLiteral("LabelExportPath"), LabelExportPath},
        {QStringLiteral("CheckBoxAuxTables"), CheckBoxAuxTables},
        {QStringLiteral("CheckBoxTables"), CheckBoxTables},
        {QStringLiteral("CheckBoxItems"), CheckBoxItems},
        {QStringLiteral("CheckBoxDocuments"), CheckBoxDocuments},
    };
}
