#include "ModelInvoicesSls.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Query.h"
#include "DMInvoicesSls.h"

namespace {

const QString DueDates = QStringLiteral("DS_DUE_DATES");
constexpr int DueDatesWidth = 120;

} // namespace

TInvSlsModel::TInvSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                           bool AInitialize)
    : TBase(ADBController, ADisplayFormats, DMInvoicesSls::Statements) {
    if (AInitialize) DoInitialize();
}

TInvSlsModel::~TInvSlsModel() = default;

QString TInvSlsModel::FitDueDates(const QString& AText, const TDisplayFormats& AFormats) {
    if (AText.size() <= DueDatesWidth) return AText;
    // The display formats write a date at a fixed width ("dd/mm/yyyy").
    const qsizetype dateWidth = AFormats.DateFormat.isEmpty() ? 10 : AFormats.DateFormat.size();
    return AText.left(DueDatesWidth / dateWidth * dateWidth);
}

int TInvSlsModel::SaveDocument(TSeriesController& ASeries, TInvoiceSlsOrm& ADocument, TNumbering ANumbering,
                               bool AIsNew) {
    TOrmField& dueDates = ADocument.Field(DueDates);
    const QString fitted = FitDueDates(dueDates.AsString(), DisplayFormats());
    if (fitted != dueDates.AsString()) WriteInEdit(ADocument, [&] { dueDates.SetAsString(fitted); });
    return TBase::SaveDocument(ASeries, ADocument, ANumbering, AIsNew);
}

bool TInvSlsModel::ExistsPreviousEVT_COL(const QString& AId) const {
    auto query = DBController().GetQuery({DMInvoicesSls::ReceivablesOfInvoice});
    query->SetKeyParam(QStringLiteral("prmID_INV_SLS"), AId, 32);
    query->Open();
    return !query->Eof();
}

bool TInvSlsModel::HasBookEntry(const QString& AId) const {
    auto query = DBController().GetQuery({DMInvoicesSls::BookEntryOfInvoice});
    query->SetKeyParam(QStringLiteral("prmID_INV_SLS"), AId, 32);
    query->Open();
    return !query->Eof();
}

TFilterDocsSlsLookups::TRows TInvSlsModel::FilterDocStates() const {
    return TFilterDocsSlsLookups::CountedStates(DBController(), Kind().Code(), Kind().HeaderTable());
}

TFilterDocsSlsColumns TInvSlsModel::FilterColumns() {
    return TBase::FilterColumns(DMInvoicesSls::Statements);
}

void RegisterInvoicesSlsListQuery() {
    RegisterSalesListQuery(InvSlsKind(), DMInvoicesSls::Statements, DMInvoicesSls::ListColumns);
}

TSearchTextSource InvoicesSlsSearchTextSource() {
    return SalesSearchTextSource(InvSlsKind(), DMInvoicesSls::Statements);
}
