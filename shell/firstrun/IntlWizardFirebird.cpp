#include "IntlWizardFirebird.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlWizardFirebird>;

// clang-format off
const TText Texts[] = {
    {&TIntlWizardFirebird::Caption, "Wizard for the connection with Firebird Database", "Asistente para la conexión con Firebird"},
    {&TIntlWizardFirebird::RBtnConnection, "Connection", "Conexión"},
    {&TIntlWizardFirebird::RBtnConfirmation, "Confirmation", "Confirmación"},
    {&TIntlWizardFirebird::LabelHostName, "Host Name", "Nombre del Host"},
    {&TIntlWizardFirebird::LabelDataFolder, "Data Folder", "Carpeta de Datos"},
    {&TIntlWizardFirebird::LabelUserName, "User Name", "Usuario"},
    {&TIntlWizardFirebird::LabelPassword, "Password", "Password"},
    {&TIntlWizardFirebird::BtnConnectionTest, "Connection Test", "Test de conexión"},
    {&TIntlWizardFirebird::LabelTestStateNot, "Still not tested", "Aún no probada"},
    {&TIntlWizardFirebird::LabelTestStateOk, "Connection OK", "Conexión Correcta"},
    {&TIntlWizardFirebird::LabelTestStateKo, "Failed Connection", "Conexión Fallida"},
    {&TIntlWizardFirebird::TextConnectFirst, "You must connect first", "Primero debe conectar"},
    {&TIntlWizardFirebird::TextFinalizeTasks, "If you finalize the program is going to do next:", "Finalizando este asistente, se hará lo siguiente:"},
    {&TIntlWizardFirebird::TextEmptyParamNowAllowed, "Emtpy connection parameter not allowed", "Parámetro de conexión en blanco no permitido"},
    {&TIntlWizardFirebird::LabelCreateDotINIFile, "Create the configuration file for the automatic connection", "Se creará el archivo de configuración para la conexión automática"},
    {&TIntlWizardFirebird::LabelCreateCORVELANDatabase, "Create of Corvelan database (Necessary)", "Se creará la base de datos Corvelan (Imprescindible)"},
    {&TIntlWizardFirebird::CheckBoxCreateENT_01, "Try to create ENT_01 database. (empty db).", "Intentará crear la base de datos ENT_01 (vacia)"},
    {&TIntlWizardFirebird::TextLoginRefused, "The server refused the user or the password: check them and test again.", "El servidor rechazó el usuario o la contraseña: compruébelos y pruebe otra vez."},
    {&TIntlWizardFirebird::TextServerUnreachable, "No Firebird server answers at %1: check the host and the port (host/port).", "Ningún servidor Firebird responde en %1: compruebe host y puerto (host/puerto)."},
    {&TIntlWizardFirebird::LabelWriteTheData, "Write the data to connect with the database:", "Escriba los datos de conexión con la base de datos:"},
    {&TIntlWizardFirebird::PromptHostName, "IP or Server Name and Instance name if needed", "IP o nombre del servidor, y nombre de la instancia si hace falta"},
    {&TIntlWizardFirebird::PromptDataFolder, "Folder of Database on the Server", "Carpeta de la base de datos en el servidor"},
    {&TIntlWizardFirebird::PromptUserName, "User name. Typically \"%1\"", "Nombre de usuario. Normalmente «%1»"},
    {&TIntlWizardFirebird::PromptPassword, "Password of this user", "Contraseña de este usuario"},
};
// clang-format on

} // namespace

TIntlWizardFirebird::TIntlWizardFirebird(TLanguageLocation ALang) : TIntlWizardFrame(ALang) {
    FillTexts(*this, Texts, ALang);
}

TIntlWizardMSSQL::TIntlWizardMSSQL(TLanguageLocation ALang) : TIntlWizardFirebird(ALang) {
    Caption = IsSpanishLanguage(ALang)
                  ? QStringLiteral("Asistente para la conexión con Microsoft SQL Server")
                  : QStringLiteral("Wizard for the connection with Microsoft SQL Database");
}
