#include "ControllerDeliveryNSls.h"

#include "ControllerLinDlnSls.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "IntlDeliveryNSls.h"
#include "ModelDeliveryNSlsConversions.h"
#include "ViewFilterDocsSls.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

TDeliveryNSlsOrm& Note(THeaderOrm& AHeader) {
    return static_cast<TDeliveryNSlsOrm&>(AHeader);
}

} // namespace

TDeliveryNSlsView::TDeliveryNSlsView(QWidget* AOwner) : TDocumentView(AOwner) {
    setObjectName(QStringLiteral("DeliveryNSlsView"));
}

TDeliveryNSlsController::TDeliveryNSlsController(TSetup& ASetup)
    : TSalesDocumentsController(
          ASetup, DlnSlsKind(), TAppModule::amDeliveryNSls,
          std::make_unique<TDlnSlsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)) {}

TDeliveryNSlsController::~TDeliveryNSlsController() = default;

TLinDlnSlsController* TDeliveryNSlsController::LineWindow() const {
    return static_cast<TLinDlnSlsController*>(PricedLineWindow());
}

std::unique_ptr<TPricedLinesController> TDeliveryNSlsController::NewLineWindow(THeaderOrm& ADocument,
                                                                               bool AEditing) {
    return std::make_unique<TLinDlnSlsController>(LinesHost(), Model(), Note(ADocument), AEditing, &Setup(),
                                                  CallerManager());
}

std::unique_ptr<THeaderOrm> TDeliveryNSlsController::NewDocument() const {
    return std::make_unique<TDeliveryNSlsOrm>(Setup().DisplayFormats());
}

QList<TDocumentColumn> TDeliveryNSlsController::ListColumns() const {
    return IntlDeliveryNSls::ListColumns();
}

void TDeliveryNSlsController::LoadDocument(const QString& AId, THeaderOrm& ADocument) {
    Model().LoadDocument(AId, Note(ADocument));
}

void TDeliveryNSlsController::LoadLines(const QString& AId, THeaderOrm& ADocument) {
    Model().LocateLines(AId, Note(ADocument));
}

QString TDeliveryNSlsController::Caption() const {
    return Text("Delivery Notes (Management)", "Albaranes (Gestión)");
}

QString TDeliveryNSlsController::CodeLabel() const {
    return Text("Serial/Nº", "Serie/Nº");
}

const TFilterPanelItems& TDeliveryNSlsController::FilterItems() const {
    return DeliveryNotesFilterPanelItems();
}

void TDeliveryNSlsController::SetKindTexts() {
    const QList<TControlText>& texts = IntlDeliveryNSls::ViewTexts();
    ApplyTexts(texts.constData(), static_cast<size_t>(texts.size()));
}

std::vector<TCustomDocumentsController::TConversionCommand> TDeliveryNSlsController::ConversionCommands() {
    return KindConversionCommands({{"MenuItemConvertToInvoice", DeliveryNSlsToInvoiceConversionKind()}});
}

void TDeliveryNSlsController::ConfirmDelete(const std::function<void()>& AConfirmed) {
    // The screen may close before the question comes up or while it is open.
    const QPointer<TDeliveryNSlsController> self = this;
    const QPointer<TDocumentView> view = DocumentView();
    const auto open = [self, view] { return self && view && view->isVisible(); };
    QTimer::singleShot(0, this, [self, view, open, AConfirmed] {
        if (!open()) return;
        const int answer = TMessage::MessageFormRef(
            self->Text("Really you want to delete the selected element?",
                       "¿Realmente desea elimnar el elemento seleccionado?"),
            TMessageType::mtConfirmation, mbAceptarCancelar, TDefaultBtn::dbSecond, view);
        if (answer == TModalResult::mrOk && open()) self->Guard(AConfirmed);
    });
}

void TDeliveryNSlsController::EditStarted(TEditState AState, bool AReferenced) {
    TSalesDocumentsController::EditStarted(AState, AReferenced);
    if (AState == TEditState::esEdit) KeepNumberModes(!AReferenced);
}

void TDeliveryNSlsController::EditEnded() {
    TComponentModeList& modes = DocumentView()->ModeList();
    FNumberMode = modes.GetObject(modes.ComponentIndex(EditNumber)).Mode();
    FSeriesMode = modes.GetObject(modes.ComponentIndex(BtnSelectSeries)).Mode();
    TSalesDocumentsController::EditEnded();
}

// Keeps the modes of the last edit, or makes series and number read-only.
void TDeliveryNSlsController::KeepNumberModes(bool AKeep) {
    TDocumentView* view = DocumentView();
    const std::pair<QWidget*, TMode> editors[] = {{EditNumber, FNumberMode}, {BtnSelectSeries, FSeriesMode}};
    for (const auto& [editor, kept] : editors) {
        const TMode mode = AKeep ? kept : TMode::fmReadOnly;
        view->ModeList().ChangeCurrentMode(editor, mode);
        if (mode == TMode::fmEdit)
            view->ActivateComponent(editor);
        else
            view->DeactivateComponent(editor);
    }
}
