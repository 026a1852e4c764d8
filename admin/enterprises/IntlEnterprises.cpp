#include "IntlEnterprises.h"

#include "Corvelan.IntlTable.h"

namespace {

using T = TIntlEnterprises;

// clang-format off
const TIntlText<T> Texts[] = {
    {&T::Caption, "Enterprises", "Empresas"},
    {&T::BtnWizardNew, "Wizard New Enterprise", "Assistente Nueva Empresa"},
    {&T::BtnAddExisting, "Attach DB", "Añadir DB"},
    {&T::LabelCode, "Code", "Código"},
    {&T::LabelDescription, "Description", "Descripción"},
    {&T::CheckBoxCLOSED, "Closed", "Cerrada"},
    {&T::CheckBoxBLOCKED, "Bloqued", "Bloqueada"},
    {&T::LabelAssignedUsers, "Users (with his profile) assigned", "Usuarios (con su perfile) asignados"},
    {&T::TextYes, "Yes", "Si"},
    {&T::TextNo, "No", "No"},
    {&T::TextSelectAProfile, "You must select a profile", "Debe seleccionar un perfil"},
    {&T::TextAskDeleteFile, "Do you also want to delete the file, physically, from your file system?\rAttention! This erasure is not reversible. If you prefer you can do manually later.", "¿Desea eliminar también el fichero, físicamente, de su sistema de archivos?\r¡Atención! Este borrado no es reversible. Si lo prefiere lo podrá hacer manualmente más adelante"},
    {&T::TextImposibleDeleteFile, "It was not possible to delete the file", "Ha sido imposible eliminar físicamente el fichero."},
    {&T::TextMustBeInDataFolder, "It must be in the data folder", "Debe encontrarse en la carpeta de datos"},
    {&T::TextMoreThan12Characters, ": It is more than 12 characters long", ": Tiene más de 12 caracteres de longitud."},
    {&T::TextAlreadyInTheApplication, ": This database is already in the application", ": Esta base de datos ya está en la aplicación"},
    {&T::TextEnterpriseAttachedManually, "Enterprise attached manually", "Empresa adjuntada manualmente"},
};
// clang-format on

} // namespace

TIntlEnterprises::TIntlEnterprises(TLanguageLocation ALang) {
    ChangeLanguage(ALang);
}

void TIntlEnterprises::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
