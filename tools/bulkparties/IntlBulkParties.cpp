#include "IntlBulkParties.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlBulkParties>;
using T = TIntlBulkParties;

const TText Texts[] = {
    {&T::TextExecuteSelect, "Execute query", "Ejecuta consulta"},
    {&T::TextSaveChanges, "Save changes", "Guarda cambios"},
    {&T::TextCancelQuery, "Cancel query", "Cancela consulta"},
    {&T::LabelCode, "Code", "Código"},
    {&T::LabelDescription, "Description", "Descripción"},
    {&T::TextChangesNotReversible, "The changes you are going to do can't be reverted. Continue?",
     "Los cambios que se van a realizar no son reversibles ¿continuar?"},

    {&T::LabelHIS_CODE, "His Code", "His Code"},
    {&T::LabelID_FISCAL, "Id.Fiscal", "Id.Fiscal"},
    {&T::LabelDS_CONTACT, "Contact", "Contact"},
    {&T::LabelNot, "NOT", "NOT"},
    {&T::TextViewQuery, "SQL", "SQL"},
    {&T::TextCleanupPrevExists, "Previously Exists", "Previously Exists"},
    {&T::TextCleanupMarked, "Marked", "Marked"},
    {&T::TextCheckMarks, "Marcas", "Marcas"},

    {&T::MenuItemCheckAll, "Marca Todo", "Marca Todo"},
    {&T::MenuItemUncheckAll, "Desmarca Todo", "Desmarca Todo"},
    {&T::MenuItemToggleChecks, "Intercambia Valores", "Intercambia Valores"},
    {&T::MenuItemRemoveFirstCaseOf, "Quitar Primera Ocurrencia de...", "Quitar Primera Ocurrencia de..."},
    {&T::MenuItemReplaceTextBy, "Sustituir un texto por...", "Sustituir un texto por..."},
    {&T::MenuItemAddATextAt, "Añadir un text en...", "Añadir un text en..."},
    {&T::MenuItemAssignTheNextValue, "Asignar el siguiente valor...", "Asignar el siguiente valor..."},
    {&T::MenuItemClearCurrentValue, "Quitar Valor Actual", "Quitar Valor Actual"},
    {&T::MenuItemCopyCustomers, "Copy Customers to...", "Copiar Clientes en..."},
    {&T::MenuItemDeleteCustomers, "Delete the listed Customers", "Eliminar los Clientes listados"},
    {&T::MenuItemCopySuppliers, "Copy Suppliers to...", "Copiar Proveedores en..."},
    {&T::MenuItemDeleteSuppliers, "Delete the listed Suppliers", "Eliminar los Proveedores listados"},

    {&T::TextIndicateAtLeastOneSearchCondition, "Debe inicidar al menos una condición de búsqueda",
     "Debe inicidar al menos una condición de búsqueda"},
    {&T::TextDiscardAllChanges,
     "Está a punto de  \"D E S C A R T A R\"  todos los  \"C A M B I O S\"  realizados ¿Confirmar?",
     "Está a punto de  \"D E S C A R T A R\"  todos los  \"C A M B I O S\"  realizados ¿Confirmar?"},
    {&T::TextClearColumn, "The current value in all elements of %s will be deleted. Confirm?",
     "Se eliminará el valor actual en todos los elementos de %s. ¿Confirmar?"},
    {&T::TextNewValue, "Nuevo valor...", "Nuevo valor..."},
    {&T::TextChangeDescription, "Cambiar DESCRIPCIÓN", "Cambiar DESCRIPCIÓN"},
    {&T::TextChangeTheDescription, "Cambiar el DESCRIPCIÓN", "Cambiar el DESCRIPCIÓN"},
    {&T::TextTextToRemove, "Texto a quitar...", "Texto a quitar..."},
    {&T::TextOriginalText, "Texto ORIGINAL...", "Texto ORIGINAL..."},
    {&T::TextNewText, "Texto NUEVO...", "Texto NUEVO..."},
    {&T::TextUseRemove, "Utilice Quitar...", "Utilice Quitar..."},
    {&T::TextWhere, "¿Donde? (PRINCIPIO/FINAL)...", "¿Donde? (PRINCIPIO/FINAL)..."},
    {&T::TextBeginning, "PRINCIPIO", "PRINCIPIO"},
    {&T::TextFinal, "FINAL", "FINAL"},
    {&T::TextTextToAdd, "Texto a AÑADIR...", "Texto a AÑADIR..."},
    {&T::TextMustBeBeginningOrFinal, "Debe introducir Principio o final",
     "Debe introducir Principio o final"},
    {&T::TextCodeDoesNotExist, "No existe el código introducido", "No existe el código introducido"},
    {&T::TextTemplateCaption, "Copy to new codes", "Copiar en nuevos códigos"},
    {&T::TextTemplate, "Plantilla :", "Plantilla :"},
    {&T::TextTemplateNotSpecified, "No se ha especificado la plantilla a aplicar",
     "No se ha especificado la plantilla a aplicar"},
    {&T::TextTemplateEmpty, "No se permite una plantilla vacia", "No se permite una plantilla vacia"},
    {&T::TextTemplateWithBlanks, "No se permiten espacios en blanco en la plantilla",
     "No se permiten espacios en blanco en la plantilla"},
    {&T::TextTemplateNotValid, "La plantilla indicada no es válida", "La plantilla indicada no es válida"},
    {&T::TextDeleteIsDefinitive,
     "La operación de borrado es DEFINITIVA. No habrá vuelta atrás. ¿Desea continuar?",
     "La operación de borrado es DEFINITIVA. No habrá vuelta atrás. ¿Desea continuar?"},
    {&T::TextDeleteProgress, "Deleting", "Borrado"},
    {&T::TextDeleted, "Deleted %1.", "Borrados %1."},
    {&T::TextNotDeleted, "Deleted %1; %2 could not be deleted: %3",
     "Borrados %1; no se han podido borrar %2: %3"},
    {&T::TextSavePlan, "%1 will be updated and %2 created; %3 rows are left out.",
     "Se actualizarán %1 y se crearán %2; se omiten %3 filas."},
    {&T::TextSaveProgress, "Saving changes", "Guardar cambios"},
    {&T::TextSaved, "The changes have been saved.", "Se han guardado los cambios."},
    {&T::TextSavedLeftOut, "Saved %1; %2 left out, changed meanwhile by another user: %3.",
     "Se han guardado %1; se han dejado fuera %2, cambiados entretanto por otro usuario: %3."},
    {&T::TextSaveCancelled, "Saving cancelled; nothing has been written.",
     "Guardado cancelado; no se ha grabado nada."},
    {&T::TextNotSaved, "The changes could not be saved; nothing has been written.",
     "No se han podido guardar los cambios; no se ha grabado nada."},
};

} // namespace

void TIntlBulkParties::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
    const bool spanish = IsSpanishLanguage(ALang);
    if (FSuppliers)
        TextTitle = spanish ? QStringLiteral("Proveedores") : QStringLiteral("Suppliers");
    else
        TextTitle = spanish ? QStringLiteral("Clientes") : QStringLiteral("Customers");
}
