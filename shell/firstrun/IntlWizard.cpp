#include "IntlWizard.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlWizard>;

const TText Texts[] = {
    {&TIntlWizard::Caption, "Wizard for creation of Corvelan Enterprises",
     "Asistente para la Creación de Empresas en Corvelan"},
    {&TIntlWizard::RBtnPresentation, "Presentation", "Presentación"},
    {&TIntlWizard::RBtnEnterpriseName, "Identification", "Identificación"},
    {&TIntlWizard::RBtnFinalization, "Confirmation", "Confirmación"},
    {&TIntlWizard::LabelTitlePresentation, "Wizard for Enterprise Creation",
     "Asistente para la Creación de Empresas"},
    {&TIntlWizard::LabelTitleIdentification, "Enterprise Identification", "Identificación de la Empresa"},
    {&TIntlWizard::LabelTitleConfirmation, "A new enterprise with the following name will be created",
     "Se creará una nueva empresa con el siguiente nombre"},
    {&TIntlWizard::LabelPressFinalize, "Press Finish to perform the indicated tasks",
     "Pulse finalizar para realizar las tareas indicadas"},
    {&TIntlWizard::LabelCode, "Enterprise Code", "Código de la Empresa"},
    {&TIntlWizard::LabelDescription, "Descriptive Name", "Nombre Descriptivo"},
    {&TIntlWizard::BtnHelp, "Help", "Ayuda"},
    {&TIntlWizard::BtnBack, "Back", "Atras"},
    {&TIntlWizard::BtnNext, "Next", "Siguiente"},
    {&TIntlWizard::BtnFinish, "Finish", "Finalizar"},
    {&TIntlWizard::BtnCancel, "Cancel", "Cancelar"},
    {&TIntlWizard::TextAskCancelWizard, "Do you want to cancel the wizard?", "¿Desea cancelar el asistente?"},
    {&TIntlWizard::TextNeedAValidCode, "You must indicate a valid Enterprise name",
     "Debe Indicar un nombre de Empresa válido"},
    {&TIntlWizard::TextPreviouslyExists, "The Enterprise %s already exists. Try another name",
     "La empresa %s ya existe. Pruebe con otro nombre"},
    {&TIntlWizard::TextNeedValidDescription, "You must indicate a valid Enterprise description",
     "Debe indicar una descripción válida"},
};

QStringList Padded(std::initializer_list<const char*> ALines, int AWidth) {
    QStringList lines;
    for (const char* line : ALines)
        lines << QString::fromUtf8(line).leftJustified(AWidth);
    return lines;
}

} // namespace

TIntlWizard::TIntlWizard(TLanguageLocation ALang) : TIntlWizardFrame(ALang) {
    FillTexts(*this, Texts, ALang);
    TextCancelTheWizard = TextAskCancelWizard;
    const bool spanish = IsSpanishLanguage(ALang);
    MemoExplanation = QStringList{QString(), QString(), QString()};
    MemoExplanation << Padded(
        spanish
            ? std::initializer_list<
                  const char*>{"  Mediante este asistente podrá crear nuevas Empresas* en la aplicacion.",
                               "   Se le solicizarán los siguientes datos:",
                               "           - Código y Nombre de la Empresa",
                               "           - Confirmación final.", "", "",
                               "   * Empresa, en este contexto, hace referencia a un periodo fiscal "
                               "completo."}
            : std::initializer_list<
                  const char*>{"  Through this wizard you can create new Enterprises* in the application.",
                               "   You will be asked for the following information:",
                               "           - Enterprise Code and Name", "           - Final Confirmation.",
                               "", "", "    *Enterprise, in this context, refers to a full fiscal period.."},
        82);
    MemoIdentification =
        spanish ? Padded({"Se trata de los datos con los que identificaremos la empresa en el contexto de",
                          "la aplicación. No son los datos fiscales, que le serán solicitados más adelante,",
                          "cuando acceda por primera vez a la empresa."},
                         0)
                : Padded({"It is about the data with which we will identify the company in the context of ",
                          "the application. It is not the fiscal data, which will be requested later,     ",
                          "when you first access the Enterprise."},
                         0);
}
