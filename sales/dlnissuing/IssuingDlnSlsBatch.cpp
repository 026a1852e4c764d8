#include "IssuingDlnSlsBatch.h"

#include "ControllerWorkflows.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Setup.h"
#include "IdDocument.h"
#include "ModelDeliveryNSls.h"
#include "ModelSeries.h"
#include "ModelWorkflows.h"
#include "ORMIssuingDlnSls.h"

namespace {

const QString NoteTable = QStringLiteral("DELIVERYN_SLS");
const QString NoteId = QStringLiteral("ID_DLN_SLS");
const QString AddLinesName = QStringLiteral("DeliveryNSlsAddLinesToInvoiceSls");

QString Text(const TIssuingDlnSlsOrm& ANote, const char* AColumn) {
    return ANote.Field(QLatin1String(AColumn)).AsString().trimmed();
}

} // namespace

const TDocumentConversionKind& IssuingDlnSlsInvoiceKind() {
    static const TDocumentConversionKind kind{
        QStringLiteral("Convertir en Factura"),
        QStringLiteral("DeliveryNSlsToInvoiceSls"),
        1,
        {{QStringLiteral("LIN_INV_SLS"),
          QStringLiteral("Ya existen líneas de este ALBARAN en alguna FACTURA. No es posible continuar.")}},
        {},
        QStringLiteral("Para generar FACTURAS el estado debe ser ")};
    return kind;
}

TIssuingDlnSlsBatch::TIssuingDlnSlsBatch(TSetup& ASetup, TWorkflowsController& AWorkflow)
    : FSetup(ASetup), FWorkflow(AWorkflow),
      FNotes(std::make_unique<TDlnSlsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)),
      FSeries(std::make_unique<TSeriesModel>(*ASetup.DBController(), ASetup.DisplayFormats(), false)) {
    FNotes->Language = ASetup.Language();
    FConversion = std::make_unique<TKindDocumentConversion>(*FNotes, FWorkflow, IssuingDlnSlsInvoiceKind());
}

TIssuingDlnSlsBatch::~TIssuingDlnSlsBatch() = default;

QString TIssuingDlnSlsBatch::NoteText(const TIssuingDlnSlsOrm& ANote) {
    return TIdDocument::DocumentText(
        Text(ANote, "CD_SERIES"), static_cast<qint32>(ANote.Field(QStringLiteral("NM_DLN_SLS")).AsInteger()));
}

TIssuingOutcome TIssuingDlnSlsBatch::ChangeState(const TIssuingDlnSlsOrm& ANote, const QString& ANewState) {
    const QString prefix = NoteText(ANote) + QStringLiteral(": ");
    QString refusal;
    const TShowMessageEvent shown = FWorkflow.OnShowMessage();
    FWorkflow.SetOnShowMessage([&refusal](const QString& AText) { refusal = AText; });
    bool changed = false;
    try {
        changed = FWorkflow.ChangeStateTo(Text(ANote, "CD_DOC_STATE"), Text(ANote, "ID_DLN_SLS"), ANewState);
    } catch (const Exception& e) {
        FWorkflow.SetOnShowMessage(shown);
        return Refused(ANote, e);
    }
    FWorkflow.SetOnShowMessage(shown);
    // Refused only when another user changed the note first.
    if (!changed) return Refused(ANote, EcvDocumentChangedByAnotherUser(refusal));
    return {true, prefix + QStringLiteral("Cambiado al estado ") + FWorkflow.GetDS_DOC_STATE(ANewState)};
}

TIssuingOutcome TIssuingDlnSlsBatch::Refused(const TIssuingDlnSlsOrm& ANote,
                                             const Exception& AFailure) const {
    const TWorkflowsController::TRefusal refusal =
        FWorkflow.RefusalOf(Text(ANote, "ID_DLN_SLS"), Text(ANote, "CD_DOC_STATE"), AFailure);
    return {false, NoteText(ANote) + QStringLiteral(": ") + refusal.Text, refusal.Leaves};
}

int TIssuingDlnSlsBatch::GroupOf(const TIssuingDlnSlsOrm& ANote, TInvoicingRun& ARun) {
    QString invoiceSeries;
    try {
        FSeries->LookUp(Text(ANote, "CD_SERIES"));
        invoiceSeries = FSeries->GetSerieInvoices().trimmed();
    } catch (const Exception&) {
        // A series gone: the conversion says so for the note.
    }
    const QString key = Text(ANote, "CD_CUSTOMER") + QChar(u'\x1f') + invoiceSeries;
    const auto [found, added] = ARun.Groups.try_emplace(key, static_cast<int>(ARun.Groups.size()) + 1);
    return found->second;
}

QString TIssuingDlnSlsBatch::StoredState(const QString& AId) const {
    auto query = OpenLockedDocumentRow(*FSetup.DBController(), QStringLiteral("CD_DOC_STATE"), NoteTable,
                                       NoteId, AId, FSetup.Language());
    if (query->Eof()) throw Exception(QStringLiteral("Original document not found! ") + AId);
    return query->AsString(QStringLiteral("CD_DOC_STATE")).trimmed();
}

TIdDocument TIssuingDlnSlsBatch::AddToInvoice(const QString& AId, const QString& AState,
                                              const QString& AInvoice) {
    TDocumentLinesConverter* lines = DocumentConversions::FindLines(AddLinesName);
    if (!lines) throw Exception(QStringLiteral("The conversion %1 is not available.").arg(AddLinesName));
    TTransaction transaction(*FSetup.DBController());
    if (StoredState(AId) != AState)
        throw EcvDocumentChangedByAnotherUser(
            TIntlDocumentServices(FSetup.Language()).TextChangedByAnotherUser);
    if (const QString blocked = FConversion->BlockingMessage(AId); !blocked.isEmpty())
        throw Exception(blocked);
    TIdDocument made = lines->AddLines(*FSetup.DBController(), AId, AInvoice);
    FWorkflow.SetToConvertedStateWithin(AState, AId, FWorkflow.GetCD_STATE_DLN_SLS_CONVERTED_INVOICE());
    transaction.Commit();
    return made;
}

TIssuingOutcome TIssuingDlnSlsBatch::Invoice(const TIssuingDlnSlsOrm& ANote, TInvoicingRun& ARun) {
    const QString prefix = NoteText(ANote) + QStringLiteral(": ");
    const QString id = Text(ANote, "ID_DLN_SLS");
    const QString state = Text(ANote, "CD_DOC_STATE");
    try {
        const int group = ARun.Grouped ? GroupOf(ANote, ARun) : 0;
        const auto invoice = ARun.Invoices.find(group);
        if (ARun.Grouped && invoice != ARun.Invoices.end()) {
            const TIdDocument made = AddToInvoice(id, state, invoice->second);
            return {true, prefix + QStringLiteral("Añadido a la Factura ") + made.TEXT_TARGET};
        }
        const TIdDocument made = FConversion->Convert(id, state);
        if (ARun.Grouped) ARun.Invoices[group] = made.ID_DOC_TARGET;
        return {true, prefix + QStringLiteral("Generada la Factura ") + made.TEXT_TARGET};
    } catch (const ESilentAbort&) {
        throw;
    } catch (const Exception& e) {
        return Refused(ANote, e);
    }
}
