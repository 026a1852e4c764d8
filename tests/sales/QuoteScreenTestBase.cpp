#include "QuoteScreenTestBase.h"

#include "Corvelan.CustomView.h"
#include "Corvelan.Setup.h"
#include "MastersScreens.h"

void QuoteScreenTestBase::PrepareScreens() {
    PrepareTestEnvironment();
    TFormCustomView::SetAnimationTimeScale(0);
    RegisterSalesControllers();
    FSystem = CreateSystemDatabase();
}

void QuoteScreenTestBase::CloseScreens() {
    FManager.reset();
    FlushDeletes();
    FSetup.reset();
    FDB.reset();
}

TBudgetsSlsController& QuoteScreenTestBase::Open(const QString& AUser, TLanguageLocation ALanguage,
                                                 TOptionStatusFunc AStatus, const TDisplayFormats& AFormats) {
    FSetup = SetupOf(*FSystem, FDB->NewController(), AUser, ALanguage);
    FSetup->SetDisplayFormats(AFormats);
    FManager = std::make_unique<TControllersManager>();
    FManager->SetOptionStatus(std::move(AStatus));
    return static_cast<TBudgetsSlsController&>(
        OpenScreen(*FManager, *FSetup, QStringLiteral("TBudgetsSlsController")));
}
