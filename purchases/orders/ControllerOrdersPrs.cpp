#include "ControllerOrdersPrs.h"

#include "ModelOrdersPrsConversions.h"

TOrdersPrsController::TOrdersPrsController(TSetup& ASetup)
    : TPurchaseBrowseController(ASetup, OrdPrsKind(), TAppModule::amOrdersPrs) {}

TDocumentView* TOrdersPrsController::NewView() const {
    auto* view = new TDocumentView;
    view->setObjectName(QStringLiteral("OrdersPrsView"));
    return view;
}

std::vector<TCustomDocumentsController::TConversionCommand> TOrdersPrsController::ConversionCommands() {
    return KindConversionCommands(
        {{"MenuItemConvertToDeliveryN", OrderPrsConversionKind(TOrderPrsTarget::otDeliveryNote)},
         {"MenuItemConvertToInvoice", OrderPrsConversionKind(TOrderPrsTarget::otInvoice)}});
}
