#include "ControllerBudgetsSls.h"

#include "ControllerDeliveryNSls.h"
#include "ControllerGetLinsDlnSls.h"
#include "ControllerInvoicesSls.h"
#include "ControllerIssuingDlnSls.h"
#include "ControllerIssuingInvSls.h"
#include "ControllerLinBdgSls.h"
#include "ControllerOrdersSls.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Setup.h"
#include "IntlBudgetsSls.h"

namespace {

TBudgetSlsOrm& Quote(THeaderOrm& AHeader) {
    return static_cast<TBudgetSlsOrm&>(AHeader);
}

} // namespace

TBudgetsSlsController::TBudgetsSlsController(TSetup& ASetup)
    : TSalesDocumentsController(
          ASetup, BdgSlsKind(), TAppModule::amBudgetsSls,
          std::make_unique<TBudgetsSlsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)) {}

TBudgetsSlsController::~TBudgetsSlsController() = default;

TLinBdgSlsController* TBudgetsSlsController::LineWindow() const {
    return static_cast<TLinBdgSlsController*>(PricedLineWindow());
}

std::unique_ptr<TPricedLinesController> TBudgetsSlsController::NewLineWindow(THeaderOrm& ADocument,
                                                                             bool AEditing) {
    return std::make_unique<TLinBdgSlsController>(LinesHost(), Model(), Quote(ADocument), AEditing, &Setup(),
                                                  CallerManager());
}

std::unique_ptr<THeaderOrm> TBudgetsSlsController::NewDocument() const {
    return std::make_unique<TBudgetSlsOrm>(Setup().DisplayFormats());
}

QList<TDocumentColumn> TBudgetsSlsController::ListColumns() const {
    return IntlBudgetsSls::ListColumns();
}

void TBudgetsSlsController::LoadDocument(const QString& AId, THeaderOrm& ADocument) {
    Model().LoadDocument(AId, Quote(ADocument));
}

void TBudgetsSlsController::LoadLines(const QString& AId, THeaderOrm& ADocument) {
    Model().LocateLines(AId, Quote(ADocument));
}

QString TBudgetsSlsController::Caption() const {
    return Text("Budgets (Management)", "Pesupuestos (Gestión)");
}

QString TBudgetsSlsController::CodeLabel() const {
    return Text("Identifier", "Identificador");
}

void TBudgetsSlsController::SetKindTexts() {
    const QList<TControlText>& texts = IntlBudgetsSls::ViewTexts();
    ApplyTexts(texts.constData(), static_cast<size_t>(texts.size()));
}

void RegisterSalesControllers() {
    TControllerClass::Register<TBudgetsSlsController>(QStringLiteral("TBudgetsSlsController"));
    TControllerClass::Register<TOrdersSlsController>(QStringLiteral("TOrdersSlsController"));
    TControllerClass::Register<TDeliveryNSlsController>(QStringLiteral("TDeliveryNSlsController"));
    TControllerClass::Register<TInvoicesSlsController>(QStringLiteral("TInvoicesSlsController"));
    TControllerClass::Register<TGetLinsDlnSlsController>(TGetLinsDlnSlsController::ClassName);
    RegisterIssuingDlnSlsController();
    TControllerClass::Register<TIssuingInvSlsController>(TIssuingInvSlsController::ClassName);
}
