// The convert menu of the quote screen: order, delivery note, invoice and manufacturing
// order, in that order.
#include "ControllerBudgetsSls.h"

#include "ModelBudgetsSlsConversions.h"

std::vector<TCustomDocumentsController::TConversionCommand> TBudgetsSlsController::ConversionCommands() {
    static const std::pair<const char*, TBudgetSlsTarget> items[] = {
        {"MenuItemConvertToOrder", TBudgetSlsTarget::btOrder},
        {"MenuItemConvertToDeliveryN", TBudgetSlsTarget::btDeliveryNote},
        {"MenuItemConvertToInvoice", TBudgetSlsTarget::btInvoice},
        {"MenuItemConvertToOrderMnf", TBudgetSlsTarget::btOrderMnf}};
    std::vector<TConversionCommand> commands;
    for (const auto& [name, target] : items)
        commands.push_back(
            {QLatin1String(name), std::make_unique<TBudgetsSlsConversion>(Model(), Workflow(), target)});
    return commands;
}
