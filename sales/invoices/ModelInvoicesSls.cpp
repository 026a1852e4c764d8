#include "ModelInvoicesSls.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.Query.h"
#include "DMInvoicesSls.h"
#include "IntlDocumentServices.h"
#include "ModelWorkflows.h"
#include "SalesBookEntry.h"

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

bool TInvSlsModel::ExistsPreviousBOOK_ENTRY(const QString& AId, ISalesBookEntry& ALink) const {
    auto query = DBController().GetQuery({DMInvoicesSls::BookEntryOfInvoice});
    query->SetKeyParam(QStringLiteral("prmID_INV_SLS"), AId, 32);
    query->Open();
    if (query->Eof()) return false;
    bool whole = false;
    const int journalId = query->AsString(QStringLiteral("ID_BOOK_ENTRY")).trimmed().toInt(&whole);
    return whole && ALink.BookEntryPreviouslyExists(journalId);
}

TInvSlsModel::TLockedInvoice TInvSlsModel::LockInvoice(const QString& AId,
                                                       TLanguageLocation ALanguage) const {
    auto query =
        OpenLockedDocumentRow(DBController(), QStringLiteral("CD_DOC_STATE, ID_BOOK_ENTRY"),
                              QStringLiteral("INVOICES_SLS"), QStringLiteral("ID_INV_SLS"), AId, ALanguage);
    if (query->Eof()) throw Exception(QStringLiteral("Record not found! ") + AId);
    return {query->AsString(QStringLiteral("CD_DOC_STATE")).trimmed(),
            query->AsString(QStringLiteral("ID_BOOK_ENTRY")).trimmed()};
}

void TInvSlsModel::SetBookEntry(const QString& AId, const QString& ABookEntry) {
    auto query =
        DBController().GetQuery({QStringLiteral("UPDATE INVOICES_SLS SET ID_BOOK_ENTRY = :prmID_BOOK_ENTRY"),
                                 QStringLiteral("WHERE ID_INV_SLS = :prmID_INV_SLS")});
    if (ABookEntry.isEmpty())
        query->SetParam(QStringLiteral("prmID_BOOK_ENTRY"), QVariant());
    else
        query->SetKeyParam(QStringLiteral("prmID_BOOK_ENTRY"), ABookEntry, 32);
    query->SetKeyParam(QStringLiteral("prmID_INV_SLS"), AId, 32);
    query->ExecSQL();
}
