#include "ControllerDeliveryNPrs.h"

#include "ModelDeliveryNPrsConversions.h"

TDeliveryNPrsController::TDeliveryNPrsController(TSetup& ASetup)
    : TPurchaseBrowseController(ASetup, DlnPrsKind(), TAppModule::amDeliveryNPrs) {}

TDocumentView* TDeliveryNPrsController::NewView() const {
    auto* view = new TDocumentView;
    view->setObjectName(QStringLiteral("DeliveryNPrsView"));
    return view;
}

std::vector<TCustomDocumentsController::TConversionCommand> TDeliveryNPrsController::ConversionCommands() {
    return KindConversionCommands({{"MenuItemConvertToInvoice", DeliveryNPrsToInvoiceConversionKind()}});
}
