#include "ControllerOrdersSls.h"

#include "ControllerLinOrdSls.h"
#include "Corvelan.Setup.h"
#include "IntlOrdersSls.h"
#include "ModelOrdersSlsConversions.h"

namespace {

TOrderSlsOrm& Order(THeaderOrm& AHeader) {
    return static_cast<TOrderSlsOrm&>(AHeader);
}

} // namespace

TOrdersSlsView::TOrdersSlsView(QWidget* AOwner) : TDocumentView(AOwner) {
    setObjectName(QStringLiteral("OrdersSlsView"));
}

TOrdersSlsController::TOrdersSlsController(TSetup& ASetup)
    : TSalesDocumentsController(
          ASetup, OrdSlsKind(), TAppModule::amOrdersSls,
          std::make_unique<TOrdSlsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)) {}

TOrdersSlsController::~TOrdersSlsController() = default;

TLinOrdSlsController* TOrdersSlsController::LineWindow() const {
    return static_cast<TLinOrdSlsController*>(PricedLineWindow());
}

std::unique_ptr<TPricedLinesController> TOrdersSlsController::NewLineWindow(THeaderOrm& ADocument,
                                                                            bool AEditing) {
    return std::make_unique<TLinOrdSlsController>(LinesHost(), Model(), Order(ADocument), AEditing, &Setup(),
                                                  CallerManager());
}

std::unique_ptr<THeaderOrm> TOrdersSlsController::NewDocument() const {
    return std::make_unique<TOrderSlsOrm>(Setup().DisplayFormats());
}

QList<TDocumentColumn> TOrdersSlsController::ListColumns() const {
    return IntlOrdersSls::ListColumns();
}

void TOrdersSlsController::LoadDocument(const QString& AId, THeaderOrm& ADocument) {
    Model().LoadDocument(AId, Order(ADocument));
}

void TOrdersSlsController::LoadLines(const QString& AId, THeaderOrm& ADocument) {
    Model().LocateLines(AId, Order(ADocument));
}

void TOrdersSlsController::RegisterHeader() {
    TSalesDocumentsController::RegisterHeader();
    EditHIS_CODE_H = AddHisCodeTwin();
}

QString TOrdersSlsController::Caption() const {
    return Text("Orders (Management)", "Pedidos (Gestión)");
}

QString TOrdersSlsController::CodeLabel() const {
    return Text("Serial/Nº", "Serie/Nº");
}

void TOrdersSlsController::SetKindTexts() {
    const QList<TControlText>& texts = IntlOrdersSls::ViewTexts();
    ApplyTexts(texts.constData(), static_cast<size_t>(texts.size()));
}

std::vector<TCustomDocumentsController::TConversionCommand> TOrdersSlsController::ConversionCommands() {
    return KindConversionCommands(
        {{"MenuItemConvertToDeliveryN", OrderSlsConversionKind(TOrderSlsTarget::otDeliveryNote)},
         {"MenuItemConvertToInvoice", OrderSlsConversionKind(TOrderSlsTarget::otInvoice)}});
}
