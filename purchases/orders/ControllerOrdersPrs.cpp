#include "ControllerOrdersPrs.h"

TOrdersPrsController::TOrdersPrsController(TSetup& ASetup)
    : TPurchaseBrowseController(ASetup, OrdPrsKind(), TAppModule::amOrdersPrs) {}

TDocumentView* TOrdersPrsController::NewView() const {
    auto* view = new TDocumentView;
    view->setObjectName(QStringLiteral("OrdersPrsView"));
    return view;
}
