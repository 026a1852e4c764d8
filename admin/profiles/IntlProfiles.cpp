#include "IntlProfiles.h"

#include "Corvelan.IntlTable.h"

namespace {

using T = TIntlProfiles;

// clang-format off
const TIntlText<T> Texts[] = {
    {&T::CaptionProfiles, "Use Profiles", "Perfiles de Usuario"},
    {&T::BtnNew, "New", "Nuevo"},
    {&T::BtnModify, "Modify", "Modificar"},
    {&T::BtnDelete, "Delete", "Eliminar"},
    {&T::BtnCancel, "Cancel", "Cancelar"},
    {&T::BtnAccept, "Accept", "Acceptar"},
    {&T::TextMandatoryField, "Mandatory field.", "Dato obligatorio"},
    {&T::TextAtLessOfThisLength, "At less of %s characters long.", "Al menos de %s carácteres de longitud."},
    {&T::TextEditWindowCantClose, "Window can't be closed while is in edition mode.", "No puede cerrarse la ventana si está en modo edición."},
    {&T::TextTheTableIsEmpty, "The table is empty", "La tabla está vacia"},
    {&T::TextTheLinkedWindowNoLongerExists, "The linked window no longer exists", "La ventana enlazada ya no existe"},
    {&T::TextReferencedInTable, "The code %s exists in the table %s. Not deletable.", "El código %s existe en la tabla %s. No es eliminable."},
    {&T::TextAskForDelete, "Really you want to delete the selected element?", "¿Realmente desea elimnar el elemento seleccionado?"},
    {&T::TextExceptionRecordNotFound, "Record not found!", "¡Registro no encontrado!"},
    {&T::TextExceptionImpossibleDelete, "Has been impossible to perform the delete!", "¡Ha sido imposible realizar la eliminacion!"},
    {&T::TextPKProvidedExists, "The provided %s exists previously in the database.", "El %s proporcionado ya existe en la base de datos."},
    {&T::TextNoteNewItemOutOfSearch, "Note that the new element may not be part of the current search", "Tenga en cuenta que el nuevo elemento, podría no formar parte de la busqueda actual."},
    {&T::LabelCode, "Code", "Código"},
    {&T::LabelDescription, "Description", "Descripción"},
    {&T::CheckBoxEnabled, "Enabled", "Activo"},
    {&T::BtnCleanupProfileOptions, "Cleanup Profile Options", "Elimina Opciones"},
    {&T::BtnUserProfileOptions, "\"User\" Profile Options", "Opciones de \"User\""},
    {&T::BtnAdminProfileOptions, "\"Admin\" Profile Options", "Opciones de\"Admin\""},
    {&T::BtnObserverProfileOptions, "\"Observer\" Profile Options", "Opciones de \"Observer\""},
};
// clang-format on

} // namespace

TIntlProfiles::TIntlProfiles(TLanguageLocation ALang) {
    ChangeLanguage(ALang);
}

void TIntlProfiles::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
