#include "ControllerConversions.h"

#include "CalcsDocuments.h"
#include "CalcsStoredTotals.h"
#include "ControllerSeries.h"
#include "ControllerWorkflows.h"
#include "Corvelan.Clock.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Fixed.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.Query.h"
#include "Corvelan.Setup.h"
#include "DocumentVATRegime.h"
#include "IntlConversions.h"
#include "InvoiceReceivables.h"
#include "ModelDeliveryNSls.h"
#include "ModelInvoicesSls.h"

#include <QHash>

namespace {

const QString Series = QStringLiteral("CD_SERIES");
const QString Regime = QStringLiteral("VAT_REGIME");
const QString State = QStringLiteral("CD_DOC_STATE");
const QString Customer = QStringLiteral("CD_CUSTOMER");
const QString PaymentForm = QStringLiteral("CD_PAYMENT_FORM");
const QString Quantity = QStringLiteral("QTY_QUANTITY");
const QStringList LineTaxes{QStringLiteral("CD_TAX"), QStringLiteral("PRC_TAX"),
                            QStringLiteral("PRC_SURCHARGE"), QStringLiteral("APPLY_SURCHARGE")};

void CopyWhenSet(const TCustomOrm& AFrom, TCustomOrm& ATo, const QString& AColumn) {
    const TOrmField& from = AFrom.Field(AColumn);
    if (!from.IsNull()) ATo.Field(AColumn).Assign(from);
}

void CopyWhenSet(const TCustomOrm& AFrom, TCustomOrm& ATo, const QStringList& AColumns) {
    for (const QString& column : AColumns)
        CopyWhenSet(AFrom, ATo, column);
}

// A new line of the target's kind in insert state, its calculation off.
std::unique_ptr<TCustomOrm> StartLine(const THeaderOrm& ATarget) {
    auto line = ATarget.NewLine();
    line->DisableCalcs();
    line->New();
    return line;
}

// Computes the line against its header, posts it and appends it as a line to insert.
void FinishLine(const TDocumentKind& AKind, THeaderOrm& ATarget, std::unique_ptr<TCustomOrm> ALine) {
    ALine->EnableCalcs();
    AKind.CalcLine(*ALine, ATarget);
    ALine->Post();
    ALine->LineState = rsNew;
    ATarget.AdoptLine(std::move(ALine));
}

void CalculateDocument(const TDocumentKind& AKind, THeaderOrm& ADocument) {
    if (ADocument.State() == dsBrowse) ADocument.Edit();
    AKind.CalcDoc(ADocument);
    ADocument.Post();
}

// A document computed by the same rule as its source from the source's own lines (the
// same tax regime, discounts and lines at their columns' decimals) carries the totals the
// source stored: its own rule gives those. Any other computes its own by its kind's rule,
// and so does one whose lines take prices worked out from the source's amounts: from those
// its rule gives figures of its own.
void CarryOrCalculate(const TConversionMember& AMember, const THeaderOrm& ASource, THeaderOrm& ATarget) {
    const TDocumentKind& targetKind = AMember.Target->Kind();
    const TTotalsColumns* columns = TotalsColumnsOf(targetKind.TotalsRule);
    if (columns && !AMember.UnitPriceFromNet && AMember.Source->Kind().TotalsRule == targetKind.TotalsRule &&
        TCalcsDocuments::TotalsComputed(ASource)) {
        const TStoredTotals stored(*columns, ASource);
        if (stored.SameInputs(ATarget)) {
            WriteInEdit(ATarget, [&] { stored.Restore(ATarget); });
            return;
        }
    }
    CalculateDocument(targetKind, ATarget);
}

QString Text(const TCustomOrm& ARecord, const QString& AColumn) {
    return ARecord.Field(AColumn).AsString().trimmed();
}

qint32 Number(const TCustomOrm& ARecord, const TDocumentKind& AKind) {
    return static_cast<qint32>(ARecord.Field(AKind.NumberColumn()).AsInteger());
}

// What was made of what.
TIdDocument Describe(const TConversionSide& ASourceSide, const THeaderOrm& ASource,
                     const TConversionSide& ATargetSide, const THeaderOrm& ATarget) {
    const TDocumentKind& source = ASourceSide.Kind();
    const TDocumentKind& target = ATargetSide.Kind();
    TIdDocument made;
    made.DS_DOCUMENT = TIdDocument::PartyText(Text(ASource, QStringLiteral("CD_") + ASourceSide.Party),
                                              Text(ASource, QStringLiteral("DS_") + ASourceSide.Party));
    made.MODULE_ORIGIN = ASourceSide.Module;
    made.TYPE_ORIGIN = ASourceSide.Caption.isEmpty() ? source.Caption : ASourceSide.Caption;
    made.ID_DOC_ORIGIN = Text(ASource, source.IdColumn());
    made.CD_SERIE_ORIGIN = Text(ASource, Series);
    made.NUMBER_ORIGIN = Number(ASource, source);
    made.TEXT_ORIGIN = TIdDocument::DocumentText(made.CD_SERIE_ORIGIN, made.NUMBER_ORIGIN);
    made.TYPE_TARGET = ATargetSide.Caption.isEmpty() ? target.Caption : ATargetSide.Caption;
    made.MODULE_TARGET = ATargetSide.Module;
    made.ID_DOC_TARGET = Text(ATarget, target.IdColumn());
    made.CD_SERIE_TARGET = Text(ATarget, Series);
    made.NUMBER_TARGET = Number(ATarget, target);
    made.TEXT_TARGET = TIdDocument::DocumentText(made.CD_SERIE_TARGET, made.NUMBER_TARGET);
    made.DTE_TARGET = ATarget.Field(target.DateColumn()).AsDateTime();
    made.IMP_NET_TARGET = ATarget.Field(QStringLiteral("IMP_NET")).AsFixed();
    made.IMP_TOTAL_TARGET = ATarget.Field(QStringLiteral("IMP_TOTAL")).AsFixed();
    return made;
}

} // namespace

TConversionsController::TConversionsController(TSetup& ASetup)
    : FSetup(ASetup), FModuleMng(std::make_unique<TModuleMng>(ASetup)) {
    FModuleMng->SetAppModule(TAppModule::amConversions);
}

TConversionsController::~TConversionsController() = default;

TIdDocument TConversionsController::Run(const char* AMember, const QString& AIdSource) {
    const TConversionMember* member = FindConversionMember(QLatin1String(AMember));
    if (!member)
        throw Exception(QStringLiteral("The conversion %1 is not available.").arg(QLatin1String(AMember)));
    return Convert(*member, AIdSource);
}

TIdDocument TConversionsController::Convert(const TConversionMember& AMember, const QString& AIdSource) {
    const std::unique_ptr<THeaderOrm> source = AMember.Source->Load(FSetup, AIdSource);
    std::unique_ptr<THeaderOrm> target = AMember.Target->NewHeader(FSetup.DisplayFormats());
    target->DisableCalcs();
    target->New();
    TSeriesController series(FSetup);
    series.SetOnShowMessage(FShowMessageDelegate);
    series.SetAcceptedSeriesType(AMember.AcceptedSeriesType);
    const QString regime = NumberTarget(AMember, *source, *target, series);
    FillHeader(AMember, *source, *target);
    target->Post();
    FillLines(AMember, *source, *target, regime);
    CarryOrCalculate(AMember, *source, *target);
    AMember.Target->SaveNew(FSetup, series, *target);
    return Describe(*AMember.Source, *source, *AMember.Target, *target);
}

QString TConversionsController::NumberTarget(const TConversionMember& AMember, const THeaderOrm& ASource,
                                             THeaderOrm& ATarget, TSeriesController& ASeries) const {
    const QString targetSeries = (ASeries.*AMember.TargetSeries)(Text(ASource, Series));
    ATarget.Field(Series).SetAsString(targetSeries);
    ATarget.Field(AMember.Target->Kind().NumberColumn()).SetAsInteger(ASeries.GetNextNumber(targetSeries));
    const QString regime = ASeries.GetVATRegime(targetSeries);
    if (!regime.isEmpty()) ATarget.Field(Regime).SetAsString(regime);
    return regime;
}

void TConversionsController::FillHeader(const TConversionMember& AMember, const THeaderOrm& ASource,
                                        THeaderOrm& ATarget) const {
    const TDocumentKind& sourceKind = AMember.Source->Kind();
    const TDocumentKind& targetKind = AMember.Target->Kind();
    ATarget.Field(targetKind.IdColumn()).SetAsString(TfwTools::GetNewDocID());
    TOrmField& date = ATarget.Field(targetKind.DateColumn());
    if (AMember.Date == TConversionDate::cdSource)
        date.Assign(ASource.Field(sourceKind.DateColumn()));
    else
        date.SetAsDateTime(QDateTime(TClock::Current().Now().date(), QTime(0, 0)));
    ATarget.Field(sourceKind.IdColumn()).Assign(ASource.Field(sourceKind.IdColumn()));
    TWorkflowsController workflow(FSetup);
    workflow.SetDocumentType(targetKind.Code());
    ATarget.Field(State).SetAsString(workflow.GetInitialState());

    CopyWhenSet(ASource, ATarget, AMember.HeaderColumns);
    for (const auto& [column, value] : AMember.HeaderDefaults)
        ATarget.Field(column).SetAsString(value);
    if (AMember.CustomerAddress) CopyCustomerAddress(ATarget);
    if (AMember.DueDates && HasReceivables())
        ATarget.Field(QStringLiteral("DS_DUE_DATES"))
            .SetAsString(InvoiceReceivables()->GetDS_DUE_DATES(
                FSetup, Text(ATarget, Customer), date.AsDateTime(), Text(ATarget, PaymentForm), {}));
}

void TConversionsController::FillLines(const TConversionMember& AMember, const THeaderOrm& ASource,
                                       THeaderOrm& ATarget, const QString& ARegime) const {
    const TDocumentKind& sourceKind = AMember.Source->Kind();
    const TDocumentKind& targetKind = AMember.Target->Kind();
    for (qsizetype i = 0; i < ASource.LineCount(); ++i) {
        const TCustomOrm& from = ASource.LineAt(i);
        auto line = StartLine(ATarget);
        line->Field(targetKind.IdColumn()).Assign(ATarget.Field(targetKind.IdColumn()));
        line->Field(sourceKind.IdColumn()).Assign(ASource.Field(sourceKind.IdColumn()));
        line->Field(sourceKind.LineNumberColumn).Assign(from.Field(sourceKind.LineNumberColumn));
        CopyWhenSet(from, *line, AMember.LineOrigins);
        CopyWhenSet(from, *line, AMember.LineColumns);
        for (const auto& [column, value] : AMember.LineDefaults)
            line->Field(column).SetAsString(value);
        if (AMember.KeepLineTaxes)
            CopyWhenSet(from, *line, LineTaxes);
        else
            DocumentVATRegime::TakeLineTaxes(from, *line, ARegime);
        if (AMember.UnitPriceFromNet) TakeUnitPrice(AMember, ASource, from, *line);
        if (AMember.Target->CompleteLine) AMember.Target->CompleteLine(FSetup, *line);
        FinishLine(targetKind, ATarget, std::move(line));
    }
}

void TConversionsController::TakeUnitPrice(const TConversionMember& AMember, const THeaderOrm& ASource,
                                           const TCustomOrm& AFrom, TCustomOrm& ALine) const {
    const TOrmField& quantity = AFrom.Field(Quantity);
    if (quantity.IsNull() || quantity.AsFixed().IsZero()) {
        const TDocumentKind& kind = AMember.Source->Kind();
        throw Exception(TIntlConversions(FSetup.Language())
                            .TextLineWithoutQuantity.arg(
                                AFrom.Field(kind.LineNumberColumn).AsString(),
                                TIdDocument::DocumentText(Text(ASource, Series), Number(ASource, kind))));
    }
    // The net already holds any variation of the line: the price carries it alone.
    ALine.Field(QStringLiteral("PRI_UNIT"))
        .SetAsFixed(UnitDivision(AFrom.Field(QStringLiteral("IMP_NET")).AsFixed(), quantity.AsFixed()));
}

void TConversionsController::CopyCustomerAddress(THeaderOrm& ATarget) const {
    QStringList sql{QStringLiteral("SELECT ") + AddressBlock().join(QStringLiteral(", ")),
                    QStringLiteral("FROM CUSTOMERS WHERE CD_CUSTOMER = :prmCD_CUSTOMER")};
    auto query = FSetup.DBController()->GetQuery(sql);
    query->SetParam(QStringLiteral("prmCD_CUSTOMER"), Text(ATarget, Customer));
    query->Open();
    // A customer no longer in the file: the invoice keeps the address it was delivered to.
    if (query->Eof()) return;
    for (const QString& column : AddressBlock())
        ATarget.Field(column).SetAsVariant(query->Value(column));
}

void TConversionsController::RequireNotInvoiced(const THeaderOrm& ANote) const {
    auto query = FSetup.DBController()->GetQuery(
        {QStringLiteral("SELECT LN_DLN_SLS, SUM(QTY_QUANTITY) AS INVOICED FROM LIN_INV_SLS"),
         QStringLiteral("WHERE ID_DLN_SLS = :prmID_DLN_SLS GROUP BY LN_DLN_SLS")});
    query->SetKeyParam(QStringLiteral("prmID_DLN_SLS"), Text(ANote, QStringLiteral("ID_DLN_SLS")), 32);
    query->Open();
    QHash<qint64, TFixed> invoiced;
    for (; !query->Eof(); query->Next())
        invoiced.insert(query->AsInteger(QStringLiteral("LN_DLN_SLS")),
                        TFixed::Parse(query->AsString(QStringLiteral("INVOICED"))));
    for (qsizetype i = 0; i < ANote.LineCount(); ++i) {
        const TCustomOrm& line = ANote.LineAt(i);
        const auto found = invoiced.constFind(line.Field(QStringLiteral("LN_DLN_SLS")).AsInteger());
        if (found != invoiced.constEnd() && !(*found < line.Field(Quantity).AsFixed()))
            throw Exception(TIntlConversions(FSetup.Language())
                                .TextDeliveryNoteInvoiced.arg(TIdDocument::DocumentText(
                                    Text(ANote, Series), Number(ANote, DlnSlsKind()))));
    }
}

TIdDocument TConversionsController::DeliveryNSlsAddLinesToInvoiceSls(const QString& AID_INV_SLS,
                                                                     const QString& AID_DLN_SLS) {
    const TConversionMember& noteToInvoice =
        *FindSalesConversionMember(QStringLiteral("DeliveryNSlsToInvoiceSls"));
    const std::unique_ptr<THeaderOrm> note = DeliveryNSlsSide().Load(FSetup, AID_DLN_SLS);
    TInvSlsModel model(*FSetup.DBController(), FSetup.DisplayFormats(), true);
    const std::unique_ptr<TInvoiceSlsOrm> invoice = model.LoadDocument(AID_INV_SLS);
    if (model.ExistsPreviousEVT_COL(AID_INV_SLS) || !invoice->Field(QStringLiteral("ID_BOOK_ENTRY")).IsNull())
        throw Exception(TIntlConversions(FSetup.Language()).TextInvoiceClosedForLines);
    RequireNotInvoiced(*note);

    invoice->DisableCalcs();
    invoice->Edit();
    invoice->Field(InvSlsKind().DateColumn()).Assign(note->Field(DlnSlsKind().DateColumn()));
    invoice->Post();
    // The lines take the invoice's own tax regime.
    FillLines(noteToInvoice, *note, *invoice, invoice->Field(Regime).AsString());
    CalculateDocument(InvSlsKind(), *invoice);

    TSeriesController series(FSetup);
    series.SetOnShowMessage(FShowMessageDelegate);
    model.UpdateDocument(series, *invoice);
    return Describe(DeliveryNSlsSide(), *note, InvoiceSlsSide(), *invoice);
}
