#include "IntlOldAccConnection.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlOldAccConnection>;

const TText Texts[] = {
    {&TIntlOldAccConnection::TextNotConfigured, "The accounting connection is not configured.",
     "La conexión con contabilidad no está configurada."},
    {&TIntlOldAccConnection::TextNoDatabase, "The accounting connection names no accounting database.",
     "La conexión con contabilidad no indica ninguna base de datos contable."},
    {&TIntlOldAccConnection::TextInvalidDatabaseName, "\"%s\" is not a valid accounting database name.",
     "\"%s\" no es un nombre válido de base de datos contable."},
    {&TIntlOldAccConnection::TextCannotConnect, "The accounting database %s could not be opened: %s",
     "No se ha podido abrir la base de datos contable %s: %s"},
    {&TIntlOldAccConnection::TextServerSilent, "The accounting server %s does not answer.",
     "El servidor de contabilidad %s no responde."},
    {&TIntlOldAccConnection::TextNoSubAccounts, "The accounting database has no subaccounts table (SUBCTAS).",
     "La base de datos contable no tiene la tabla de subcuentas (SUBCTAS)."},
    {&TIntlOldAccConnection::TextPartyNotStored,
     "The code \"%s\" is not stored: save it before the accounting push.",
     "El código \"%s\" no está guardado: guárdelo antes de pasarlo a contabilidad."},
    {&TIntlOldAccConnection::TextAccountTooLong, "The subaccount \"%s\" does not fit in %s characters.",
     "La subcuenta \"%s\" no cabe en %s caracteres."},
    {&TIntlOldAccConnection::TextPushNewRecord, "Save the new record before the accounting push.",
     "Guarde el nuevo registro antes de pasarlo a contabilidad."},
    {&TIntlOldAccConnection::TextPushCodeChanged,
     "The code has been changed: accept or cancel the changes before the accounting push.",
     "El código ha cambiado: acepte o cancele los cambios antes de pasarlo a contabilidad."},
    {&TIntlOldAccConnection::TextPushDone, "Subaccount %s updated in accounting.",
     "Subcuenta %s actualizada en contabilidad."},
    {&TIntlOldAccConnection::HintPush, "Synchronize with accounting", "Sincronizar con contabilidad"},
    {&TIntlOldAccConnection::TextSettingsChanged,
     "Another user has saved the accounting connection meanwhile: cancel and modify it again.",
     "Otro usuario ha guardado la conexión con contabilidad entretanto: cancele y vuelva a modificarla."},
    {&TIntlOldAccConnection::TextNoTable, "The accounting database has no table %s.",
     "La base de datos contable no tiene la tabla %s."},
    {&TIntlOldAccConnection::TextNoParameters, "The accounting database has no parameters (PARAMETROS).",
     "La base de datos contable no tiene parámetros (PARAMETROS)."},
    {&TIntlOldAccConnection::TextNotBalanced,
     "The journal entry of %1 does not balance: debit %2, credit %3.",
     "El asiento de %1 no cuadra: debe %2, haber %3."},
    {&TIntlOldAccConnection::TextCustomerMissing, "The customer %1 of the invoice does not exist.",
     "No existe el cliente %1 de la factura."},
    {&TIntlOldAccConnection::TextRateWithoutVATType,
     "The VAT rate %1 of the invoice %2 matches no VAT subaccount of the accounting.",
     "El tipo de IVA %1 de la factura %2 no corresponde a ninguna subcuenta de IVA de la contabilidad."},
    {&TIntlOldAccConnection::TextJournalBusy, "Another user is booking in the accounting journal: try again.",
     "Otro usuario está contabilizando en el diario: inténtelo de nuevo."},
};

} // namespace

void TIntlOldAccConnection::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
