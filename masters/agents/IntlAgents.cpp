#include "IntlAgents.h"

#include "Corvelan.IntlTable.h"

namespace {

using TText = TIntlText<TIntlAgents>;

const TText Texts[] = {
    {&TIntlAgents::TabSpecialCommissions, "Special Commissions", "Comisiones Especiales"},
    {&TIntlAgents::HeaderCustomer, "Customer", "Cliente"},
    {&TIntlAgents::HeaderPrcCommission, "% Commission", "% de Comisión"},
    {&TIntlAgents::DropTargetAgentCustFix, "Customer", "Cliente"},
    {&TIntlAgents::DropTargetFiles, "Drop here the document", "Suelte aquí el documento a adjuntar"},
    {&TIntlAgents::TextCustomerPreviouslyIntroduced, "Customer Previously Introduced",
     "Cliente introducido previamente"},
    {&TIntlAgents::TextMustBeInEditMode, "The document must be in edit mode",
     "El documento debe estar en modo edición"},
    {&TIntlAgents::TextThereIsNothingToEliminate, "There is nothing to eliminate",
     "No hay nada que eliminar"},
    {&TIntlAgents::TextYouMustSelectAnItemToDelete, "You must select an item to delete",
     "Debe seleccionar un elemento que borrar"},
    {&TIntlAgents::TextIsNotACorrectNumber, "The entered value is not a correct number",
     "The entered value is not a correct number"},
    {&TIntlAgents::BtnCommissionsReport, "Commissions", "Comisiones"},
};

} // namespace

void TIntlAgents::ChangeLanguage(TLanguageLocation ALang) {
    FillTexts(*this, Texts, ALang);
}
