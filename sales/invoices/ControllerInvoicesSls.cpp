#include "ControllerInvoicesSls.h"

#include "ControllerLinInvSls.h"
#include "Corvelan.Setup.h"
#include "IntlInvoicesSls.h"
#include "InvoiceReceivables.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

TInvoiceSlsOrm& Invoice(THeaderOrm& AHeader) {
    return static_cast<TInvoiceSlsOrm&>(AHeader);
}

const QString DueDates = QStringLiteral("DS_DUE_DATES");

} // namespace

TInvoicesSlsView::TInvoicesSlsView(QWidget* AOwner) : TDocumentView(AOwner) {
    setObjectName(QStringLiteral("InvoicesSlsView"));
}

TInvoicesSlsController::TInvoicesSlsController(TSetup& ASetup)
    : TSalesDocumentsController(
          ASetup, InvSlsKind(), TAppModule::amInvoicesSls,
          std::make_unique<TInvSlsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)) {}

TInvoicesSlsController::~TInvoicesSlsController() = default;

TLinInvSlsController* TInvoicesSlsController::LineWindow() const {
    return static_cast<TLinInvSlsController*>(PricedLineWindow());
}

std::unique_ptr<TPricedLinesController> TInvoicesSlsController::NewLineWindow(THeaderOrm& ADocument,
                                                                              bool AEditing) {
    return std::make_unique<TLinInvSlsController>(LinesHost(), Model(), Invoice(ADocument), AEditing,
                                                  &Setup(), CallerManager());
}

std::unique_ptr<THeaderOrm> TInvoicesSlsController::NewDocument() const {
    return std::make_unique<TInvoiceSlsOrm>(Setup().DisplayFormats());
}

QList<TDocumentColumn> TInvoicesSlsController::ListColumns() const {
    return IntlInvoicesSls::ListColumns();
}

void TInvoicesSlsController::LoadDocument(const QString& AId, THeaderOrm& ADocument) {
    Model().LoadDocument(AId, Invoice(ADocument));
}

void TInvoicesSlsController::LoadLines(const QString& AId, THeaderOrm& ADocument) {
    Model().LocateLines(AId, Invoice(ADocument));
}

// A booked invoice counts as referred to by its journal entry, kept in the accounting
// database: its customer stays as it is.
QString TInvoicesSlsController::ReferencingTable(const QString& AId) {
    const QString table = TSalesDocumentsController::ReferencingTable(AId);
    if (table.isEmpty() && Model().HasBookEntry(AId)) return QStringLiteral("ID_BOOK_ENTRY");
    return table;
}

QString TInvoicesSlsController::DeleteRefusal(const QString& AId) {
    if (!Model().HasBookEntry(AId)) return {};
    return Text("The invoice has a journal entry; it cannot be deleted.",
                "La FACTURA tiene un Asiento Contable; no se puede eliminar.");
}

void TInvoicesSlsController::CloneTaken(THeaderOrm& ADocument) {
    ClearInvoiceOrigins(ADocument);
    ADocument.Field(QStringLiteral("ID_BOOK_ENTRY")).Clear();
    const QString dueDates = PlannedDueDates(ADocument);
    dueDates.isEmpty() ? ADocument.Field(DueDates).Clear() : ADocument.Field(DueDates).SetAsString(dueDates);
    for (qsizetype i = 0; i < ADocument.LineCount(); ++i) {
        TCustomOrm& line = ADocument.LineAt(i);
        const TOrmStatus state = line.LineState;
        line.Edit();
        ClearInvoiceOrigins(line);
        line.Post();
        line.LineState = state;
    }
}

QString TInvoicesSlsController::PlannedDueDates(const THeaderOrm& AInvoice) {
    IInvoiceReceivables* planner = InvoiceReceivables();
    if (!planner) return {};
    const auto field = [&AInvoice](const char* AColumn) -> const TOrmField& {
        return AInvoice.Field(QLatin1String(AColumn));
    };
    const QString dates =
        planner->GetDS_DUE_DATES(Setup(), field("CD_CUSTOMER").AsString(), field("DTE_INV_SLS").AsDateTime(),
                                 field("CD_PAYMENT_FORM").AsString(),
                                 [this](const QString& AText) { DocumentView()->ShowMessage(AText); });
    return TInvSlsModel::FitDueDates(dates, Setup().DisplayFormats());
}

void TInvoicesSlsController::OnClick_RecalcDueDates() {
    if (!Editing() || !HasReceivables()) return;
    ChangeHeader([this](THeaderOrm& AInvoice) {
        const QString dueDates = PlannedDueDates(AInvoice);
        dueDates.isEmpty() ? AInvoice.Field(DueDates).Clear()
                           : AInvoice.Field(DueDates).SetAsString(dueDates);
    });
}

void TInvoicesSlsController::RegisterHeader() {
    TSalesDocumentsController::RegisterHeader();
    AddLinesFromDeliveryN();
    EditHIS_CODE_H = AddHisCodeTwin();
    TDocumentView* view = DocumentView();
    EditDS_DUE_DATES = AddHeaderEdit(QStringLiteral("LabelDueDates"), QStringLiteral("EditDS_DUE_DATES"),
                                     DueDates, 1, 2, TMode::fmReadOnly);
    BtnRecalcDS_DUE_DATES = new QPushButton(QStringLiteral("..."), view->PanelHeader);
    BtnRecalcDS_DUE_DATES->setObjectName(QStringLiteral("BtnRecalcDS_DUE_DATES"));
    view->HeaderLayout->addWidget(BtnRecalcDS_DUE_DATES, 1, 6);
    // Without a planner the due dates cannot be worked out.
    view->ModeListAdd(BtnRecalcDS_DUE_DATES, HasReceivables() ? TMode::fmEdit : TMode::fmDisabled);
    connect(BtnRecalcDS_DUE_DATES, &QPushButton::clicked, this,
            [this] { Guard([this] { OnClick_RecalcDueDates(); }); });
}

QString TInvoicesSlsController::Caption() const {
    return Text("Invoices (Management)", "Facturas (Gestión)");
}

QString TInvoicesSlsController::CodeLabel() const {
    return Text("Serial/Nº", "Serie/Nº");
}

void TInvoicesSlsController::SetKindTexts() {
    const QList<TControlText>& texts = IntlInvoicesSls::ViewTexts();
    ApplyTexts(texts.constData(), static_cast<size_t>(texts.size()));
    SetLinesFromDeliveryNTexts();
}
