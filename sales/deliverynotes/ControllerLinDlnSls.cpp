#include "ControllerLinDlnSls.h"

#include "IntlLinDlnSls.h"

TLinDlnSlsController::TLinDlnSlsController(TDocumentLinesHost AHost, TDlnSlsModel& AModel,
                                           TDeliveryNSlsOrm& ANote, bool ADocumentEditing, TSetup* ASetup,
                                           TControllersManager* AManager)
    : TPricedLinesController(std::move(AHost), AModel, ANote, ADocumentEditing, TAppModule::amDeliveryNSls,
                             ASetup, AManager) {}

TLinDlnSlsController::~TLinDlnSlsController() = default;

TDocumentLinesView* TLinDlnSlsController::CreateView(QWidget* AOwner) {
    return new TLinDlnSlsView(AOwner);
}

void TLinDlnSlsController::SetViewTexts(TDocumentLinesView& AView) {
    AView.ApplyTexts(IntlLinDlnSls::Texts(Language()));
}

QString TLinDlnSlsController::WindowCaption() const {
    return IntlLinDlnSls::Caption;
}

TLinDlnSlsView::TLinDlnSlsView(QWidget* AOwner) : TDocumentLinesView(AOwner) {
    setObjectName(QStringLiteral("LinDlnSlsView"));
    setWindowTitle(IntlLinDlnSls::Caption);
}
