#include "ControllerLinBdgSls.h"

#include "IntlLinBdgSls.h"
#include "ViewLinBdgSls.h"

TLinBdgSlsController::TLinBdgSlsController(TDocumentLinesHost AHost, TBudgetsSlsModel& AModel,
                                           TBudgetSlsOrm& AQuote, bool ADocumentEditing, TSetup* ASetup,
                                           TControllersManager* AManager)
    : TPricedLinesController(std::move(AHost), AModel, AQuote, ADocumentEditing, TAppModule::amBudgetsSls,
                             ASetup, AManager) {}

TLinBdgSlsController::~TLinBdgSlsController() = default;

TDocumentLinesView* TLinBdgSlsController::CreateView(QWidget* AOwner) {
    return new TLinBdgSlsView(AOwner);
}

void TLinBdgSlsController::SetViewTexts(TDocumentLinesView& AView) {
    AView.ApplyTexts(TIntlLinBdgSls::Texts(Language()));
}

QString TLinBdgSlsController::WindowCaption() const {
    return TIntlLinBdgSls::Caption;
}
