#include "IntlWizardBrenolit.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlWizardBrenolit>;

// clang-format off
const TText Texts[] = {
    {&TIntlWizardBrenolit::Caption, "Wizard for first time running the application", "Asistente para la primera ejecución de la aplicación"},
    {&TIntlWizardBrenolit::RBtnLanguage, "Language", "Idioma"},
    {&TIntlWizardBrenolit::RBtnPresentation, "Presentation", "Presentación"},
    {&TIntlWizardBrenolit::RBtnConfirmation, "Confirmation", "Confirmación"},
    {&TIntlWizardBrenolit::LabelMemoTitle, "First execution Wizard", "Asistente de la primera ejecución"},
    {&TIntlWizardBrenolit::TextSelectALanguage, "Select a Language", "Seleccione un Idioma"},
    {&TIntlWizardBrenolit::TextDBTypeSelected, "Next, the program database will be initialized", "A continuación se inizializará la base de datos del programa"},
    {&TIntlWizardBrenolit::TextLanguageSelected, "Language selected:", "Idioma seleccionado:"},
    {&TIntlWizardBrenolit::TextAdviseManufacturing, "The basic data to start operating will be inserted", "Se insertarán los datos básicos para comenzar a operar"},
    {&TIntlWizardBrenolit::RBtnEngineEmbedded, "The databases live on this computer", "Las bases de datos están en este ordenador"},
    {&TIntlWizardBrenolit::RBtnEngineServer, "The databases live on a Firebird server shared by several workstations", "Las bases de datos están en un servidor Firebird que comparten varios puestos"},
    {&TIntlWizardBrenolit::ProgressTitle, "First execution", "Primera ejecución"},
    {&TIntlWizardBrenolit::ProgressDescription, "Preparing the program databases", "Preparando las bases de datos del programa"},
    {&TIntlWizardBrenolit::ProgressCheckEngine, "Checking the database engine", "Comprobando el motor de base de datos"},
    {&TIntlWizardBrenolit::ProgressCreateDatabases, "Creating the databases", "Creando las bases de datos"},
};

const char* const SpanishMemo[] = {
    "",
    "Este asistente se ejecuta porque el programa no pudo encontrar su archivo .CFG",
    "Esto sucede siempre durante la primera ejecución de la aplicación.",
    "",
    "Si piensa que está aquí por error, cancele el asistente.",
    "No se preocupe. Nada ha cambiado en sus datos.",
    "Probablemente sólo necesite restaurar el archivo .CFG desde un backup.",
    "",
    "Si es la primera ejecución, todo va como debe. Este asistente configurará la",
    "aplicación para poder utilizarla.",
    "",
    "Asumimos que desea la aplicación en el idioma actualmente seleccionado.",
    "(Podrá cambiarlo tras la instalaqción si lo necesita.)",
    "",
    "Puede contactar con el departamento de soporte cuando desee.",
};

const char* const EnglishMemo[] = {
    "",
    "This wizard runs because the program could not find its .CFG file.",
    "This happens always at the first execution of the program.",
    "",
    "If you think that you are here by error, cancel the wizard.",
    "Don't worry. Nothing is changed in your data.",
    "Probably you only need to restore the .CFG file from a backup.",
    "",
    "If it's the first execution, all is alright. This wizard is going to configure",
    "the application to allow his use.",
    "",
    "We assume you want the application in the language currently selected.",
    "(After then installation, you can change it if you need)",
    "",
    "",
    "You can contact with support department at any moment.",
};
// clang-format on

constexpr int MemoWidth = 84;

// Text lines indented by two blanks, the last one by three, and padded at the end.
template <std::size_t N> QStringList MemoLines(const char* const (&lines)[N]) {
    QStringList memo;
    for (std::size_t i = 0; i < N; ++i) {
        const QString text = QString::fromUtf8(lines[i]);
        if (text.isEmpty()) {
            memo << QString();
            continue;
        }
        const QString indent = i + 1 == N ? QStringLiteral("   ") : QStringLiteral("  ");
        memo << (indent + text).leftJustified(MemoWidth);
    }
    return memo;
}

} // namespace

TIntlWizardBrenolit::TIntlWizardBrenolit(TLanguageLocation ALang) : TIntlWizardFrame(ALang) {
    FillTexts(*this, Texts, ALang);
    MemoExplanation = IsSpanishLanguage(ALang) ? MemoLines(SpanishMemo) : MemoLines(EnglishMemo);
}
