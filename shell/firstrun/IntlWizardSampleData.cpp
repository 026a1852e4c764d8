#include "IntlWizardSampleData.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlWizardSampleData>;

const TText Texts[] = {
    {&TIntlWizardSampleData::Caption, "Wizard for creation of Test Data",
     "Asistente para la Creación de Datos de Prueba"},
    {&TIntlWizardSampleData::TitleEnterprise, "Select the enterprise in which insert data",
     "Seleccione la empresa en la que introducir los datos"},
    {&TIntlWizardSampleData::TitleTypes, "Indicate the types of data you want to generate",
     "Indique los tipos de datos que desea generar"},
    {&TIntlWizardSampleData::TitleAuxiliary, "Indicate the auxiliary data that you want to generate",
     "Indique los datos auxiliares que desea generar"},
    {&TIntlWizardSampleData::TitleSheets, "Indicate the Sheets Data that you want to generate",
     "Indique los datos de Fichas que desea generar"},
    {&TIntlWizardSampleData::TitleDocuments, "Indicate the Documents that you want to generate",
     "Indique los Documentos que desea generar"},
    {&TIntlWizardSampleData::ConfirmationHeading, "The data will be inserted in the next enterprise",
     "Se insertarán los datos en la siguiente empresa"},
    {&TIntlWizardSampleData::ConfirmationAuxiliary, "Example Auxiliary Data will be generated.",
     "Se generarán Datos Auxiliares de Ejemplo"},
    {&TIntlWizardSampleData::ConfirmationSheets, "Sheets of Data will be inserted.",
     "Se Insertarán Fichas de Datos"},
    {&TIntlWizardSampleData::ConfirmationDocuments, "Example Documents will be generated.",
     "Se generarán Documentos de Ejemplo"},
    {&TIntlWizardSampleData::ConfirmationInstruction, "Press Finish to perform the indicated tasks",
     "Pulse finalizar para realizar las tareas indicadas"},
    {&TIntlWizardSampleData::CheckBoxAuxiliaryData, "Generate Auxiliary Data", "Generar Datos Auxiliares"},
    {&TIntlWizardSampleData::CheckBoxSheetsData, "Generate Sheets of Data", "Generar Fichas de Datos"},
    {&TIntlWizardSampleData::CheckBoxDocuments, "Generate Documents", "Generar Documentos"},
    {&TIntlWizardSampleData::ToggleAuxiliary, "Check/Uncheck", "Activar/Desactivar"},
    {&TIntlWizardSampleData::ToggleSheets, "Check/Uncheck", "Check/Uncheck"},
    {&TIntlWizardSampleData::LabelSeries, "Series", "Series"},
    {&TIntlWizardSampleData::BtnHelp, "Help", "Ayuda"},
    {&TIntlWizardSampleData::BtnBack, "Back", "Atras"},
    {&TIntlWizardSampleData::BtnNext, "Next", "Siguiente"},
    {&TIntlWizardSampleData::BtnFinish, "Finish", "Finalizar"},
    {&TIntlWizardSampleData::BtnCancel, "Cancel", "Cancelar"},
    {&TIntlWizardSampleData::TextCancelTheWizard, "Cancel the wizard?", "¿Cancelar el Asistente"},
};

// Indented lines, each padded to the memo's width.
QStringList Memo(std::initializer_list<std::pair<int, const char*>> ALines) {
    QStringList lines{QString(), QString()};
    for (const auto& [indent, text] : ALines)
        lines << (QString(indent, u' ') + QString::fromUtf8(text)).leftJustified(82);
    return lines;
}

} // namespace

TIntlWizardSampleData::TIntlWizardSampleData(TLanguageLocation ALang) : TIntlWizardFrame(ALang) {
    FillTexts(*this, Texts, ALang);
    if (IsSpanishLanguage(ALang)) {
        StepMarks = {QStringLiteral("Presentación"),    QStringLiteral("Empresa"),
                     QStringLiteral("Tipos de Datos"),  QStringLiteral("Datos Auxiliares"),
                     QStringLiteral("Fichas de Datos"), QStringLiteral("Documentos"),
                     QStringLiteral("Confirmación")};
        MemoExplanation =
            Memo({{2, "Este asistente le permite introducir datos de ejemplo (ficticios)"},
                  {2, "en la empresa que usted indique."},
                  {2, "La inclusión de estos datos, no tiene en cuenta si la empresa elegida"},
                  {2, "ya tiene datos previos o no. Por lo tanto los nuevos datos se mezclarán"},
                  {2, "con los ya existentes."},
                  {2, "La inclusión de datos de ejemplo tiene como objetivo preparar la aplicación"},
                  {2, "para probar determinadas características de la misma."},
                  {0, ""},
                  {2, "Se le solicitarán los siguientes datos:"},
                  {11, "- Empresa sobre la que insertar los datos"},
                  {11, "- Tipo de datos a Insertar."},
                  {11, "- Cantidad de cada uno de los datos, si procede."},
                  {11, "- Confirmación de la operación."},
                  {0, ""},
                  {3, "* Empresa, en este contexto, hace referencia a un periodo fiscal completo."}});
    } else {
        StepMarks = {QStringLiteral("Presentation"), QStringLiteral("Enterprise"),
                     QStringLiteral("Data Types"),   QStringLiteral("Auxiliary Data"),
                     QStringLiteral("Sheets Data"),  QStringLiteral("Documents"),
                     QStringLiteral("Confirmation")};
        MemoExplanation =
            Memo({{2, "This wizard allows you to enter sample data (fictitious)"},
                  {2, "in the enterprise that you indicate."},
                  {2, "The inclusion of this data does not take into account if the chosen enterprise"},
                  {2, "have previous data already or not. Therefore the new data will be merged"},
                  {2, "with those that already exist."},
                  {2, "The inclusion of sample data aims to prepare the application to test his"},
                  {2, "characteristics."},
                  {0, ""},
                  {2, "You will be asked for the following information:"},
                  {11, "- Enterprise on which insert the data."},
                  {11, "- Type of data to Insert."},
                  {11, "- Quantity of each data, if applicable."},
                  {11, "- Confirmation of the operation."},
                  {0, ""},
                  {4, "*Enterprise, in this context, refers to a full fiscal period."}});
    }
}
