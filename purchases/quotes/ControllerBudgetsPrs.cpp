#include "ControllerBudgetsPrs.h"

#include "ControllerLinBdgPrs.h"
#include "Corvelan.Setup.h"
#include "IntlBudgetsPrs.h"
#include "ModelBudgetsPrsConversions.h"

#include <QLineEdit>

namespace {

TBudgetPrsOrm& Quote(THeaderOrm& AHeader) {
    return static_cast<TBudgetPrsOrm&>(AHeader);
}

} // namespace

TBudgetsPrsView::TBudgetsPrsView(QWidget* AOwner) : TDocumentView(AOwner) {
    setObjectName(QStringLiteral("BudgetsPrsView"));
}

TBudgetsPrsController::TBudgetsPrsController(TSetup& ASetup)
    : TPurchaseDocumentsController(
          ASetup, BdgPrsKind(), TAppModule::amBudgetsPrs,
          std::make_unique<TBudgetsPrsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)) {}

TBudgetsPrsController::~TBudgetsPrsController() = default;

TLinBdgPrsController* TBudgetsPrsController::LineWindow() const {
    return static_cast<TLinBdgPrsController*>(PricedLineWindow());
}

std::unique_ptr<TPricedLinesController> TBudgetsPrsController::NewLineWindow(THeaderOrm& ADocument,
                                                                             bool AEditing) {
    return std::make_unique<TLinBdgPrsController>(LinesHost(), Model(), Quote(ADocument), AEditing, &Setup(),
                                                  CallerManager());
}

std::unique_ptr<THeaderOrm> TBudgetsPrsController::NewDocument() const {
    return std::make_unique<TBudgetPrsOrm>(Setup().DisplayFormats());
}

QList<TDocumentColumn> TBudgetsPrsController::ListColumns() const {
    return IntlBudgetsPrs::ListColumns();
}

void TBudgetsPrsController::LoadDocument(const QString& AId, THeaderOrm& ADocument) {
    Model().LoadDocument(AId, Quote(ADocument));
}

void TBudgetsPrsController::LoadLines(const QString& AId, THeaderOrm& ADocument) {
    Model().LocateLines(AId, Quote(ADocument));
}

void TBudgetsPrsController::RegisterHeader() {
    TPurchaseDocumentsController::RegisterHeader();
    EditHIS_CODE_H = AddHisCodeTwin();
}

QWidget* TBudgetsPrsController::PartyEditor() const {
    return DocumentView()->findChild<QLineEdit*>(QStringLiteral("EditCD_SUPPLIER"));
}

QString TBudgetsPrsController::Caption() const {
    return Text("Budgets (Management)", "Presupuestos (Gestión)");
}

std::vector<TCustomDocumentsController::TConversionCommand> TBudgetsPrsController::ConversionCommands() {
    return KindConversionCommands(
        {{"MenuItemConvertToPedido", BudgetPrsConversionKind(TBudgetPrsTarget::btOrder)},
         {"MenuItemConvertToAlbaran", BudgetPrsConversionKind(TBudgetPrsTarget::btDeliveryNote)},
         {"MenuItemConvertToFactura", BudgetPrsConversionKind(TBudgetPrsTarget::btInvoice)}});
}
