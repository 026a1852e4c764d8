#include "ControllerInvoicesPrs.h"

TInvoicesPrsController::TInvoicesPrsController(TSetup& ASetup)
    : TPurchaseBrowseController(ASetup, InvPrsKind(), TAppModule::amInvoicesPrs) {}

TDocumentView* TInvoicesPrsController::NewView() const {
    auto* view = new TDocumentView;
    view->setObjectName(QStringLiteral("InvoicesPrsView"));
    return view;
}
