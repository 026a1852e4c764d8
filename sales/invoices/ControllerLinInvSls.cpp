#include "ControllerLinInvSls.h"

#include "IntlLinInvSls.h"

TLinInvSlsController::TLinInvSlsController(TDocumentLinesHost AHost, TInvSlsModel& AModel,
                                           TInvoiceSlsOrm& AInvoice, bool ADocumentEditing, TSetup* ASetup,
                                           TControllersManager* AManager)
    : TPricedLinesController(std::move(AHost), AModel, AInvoice, ADocumentEditing, TAppModule::amInvoicesSls,
                             ASetup, AManager) {}

TLinInvSlsController::~TLinInvSlsController() = default;

TDocumentLinesView* TLinInvSlsController::CreateView(QWidget* AOwner) {
    return new TLinInvSlsView(AOwner);
}

void TLinInvSlsController::SetViewTexts(TDocumentLinesView& AView) {
    AView.ApplyTexts(IntlLinInvSls::Texts(Language()));
}

QString TLinInvSlsController::WindowCaption() const {
    return IntlLinInvSls::Caption;
}

TLinInvSlsView::TLinInvSlsView(QWidget* AOwner) : TDocumentLinesView(AOwner) {
    setObjectName(QStringLiteral("LinInvSlsView"));
    setWindowTitle(IntlLinInvSls::Caption);
}
