#include "ControllerLinOrdSls.h"

#include "IntlLinOrdSls.h"

TLinOrdSlsController::TLinOrdSlsController(TDocumentLinesHost AHost, TOrdSlsModel& AModel,
                                           TOrderSlsOrm& AOrder, bool ADocumentEditing, TSetup* ASetup,
                                           TControllersManager* AManager)
    : TPricedLinesController(std::move(AHost), AModel, AOrder, ADocumentEditing, TAppModule::amOrdersSls,
                             ASetup, AManager) {}

TLinOrdSlsController::~TLinOrdSlsController() = default;

TDocumentLinesView* TLinOrdSlsController::CreateView(QWidget* AOwner) {
    return new TLinOrdSlsView(AOwner);
}

void TLinOrdSlsController::SetViewTexts(TDocumentLinesView& AView) {
    AView.ApplyTexts(IntlLinOrdSls::Texts(Language()));
}

QString TLinOrdSlsController::WindowCaption() const {
    return IntlLinOrdSls::Caption;
}

TLinOrdSlsView::TLinOrdSlsView(QWidget* AOwner) : TDocumentLinesView(AOwner) {
    setObjectName(QStringLiteral("LinOrdSlsView"));
    setWindowTitle(IntlLinOrdSls::Caption);
}
