// The convert menu of the quote screen: order, delivery note, invoice and manufacturing
// order, in that order.
#include "ControllerBudgetsSls.h"

#include "ModelBudgetsSlsConversions.h"

std::vector<TCustomDocumentsController::TConversionCommand> TBudgetsSlsController::ConversionCommands() {
    return KindConversionCommands(
        {{"MenuItemConvertToOrder", BudgetSlsConversionKind(TBudgetSlsTarget::btOrder)},
         {"MenuItemConvertToDeliveryN", BudgetSlsConversionKind(TBudgetSlsTarget::btDeliveryNote)},
         {"MenuItemConvertToInvoice", BudgetSlsConversionKind(TBudgetSlsTarget::btInvoice)},
         {"MenuItemConvertToOrderMnf", BudgetSlsConversionKind(TBudgetSlsTarget::btOrderMnf)}});
}
