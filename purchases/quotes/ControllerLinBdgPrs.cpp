#include "ControllerLinBdgPrs.h"

#include "IntlLinBdgPrs.h"

TLinBdgPrsController::TLinBdgPrsController(TDocumentLinesHost AHost, TBudgetsPrsModel& AModel,
                                           TBudgetPrsOrm& AQuote, bool ADocumentEditing, TSetup* ASetup,
                                           TControllersManager* AManager)
    : TPricedLinesController(std::move(AHost), AModel, AQuote, ADocumentEditing, TAppModule::amBudgetsPrs,
                             ASetup, AManager),
      FQuote(AQuote) {}

TLinBdgPrsController::~TLinBdgPrsController() = default;

TDocumentLinesView* TLinBdgPrsController::CreateView(QWidget* AOwner) {
    return new TLinBdgPrsView(AOwner);
}

void TLinBdgPrsController::SetViewTexts(TDocumentLinesView& AView) {
    AView.ApplyTexts(IntlLinBdgPrs::Texts(Language()));
}

QString TLinBdgPrsController::WindowCaption() const {
    return IntlLinBdgPrs::Caption;
}

std::pair<QString, QString> TLinBdgPrsController::ItemPickerReferences() const {
    return {QString(), FQuote.Field(QStringLiteral("CD_SCHEMA")).AsString()};
}

TLinBdgPrsView::TLinBdgPrsView(QWidget* AOwner) : TDocumentLinesView(AOwner) {
    setObjectName(QStringLiteral("LinBdgPrsView"));
    setWindowTitle(IntlLinBdgPrs::Caption);
}
