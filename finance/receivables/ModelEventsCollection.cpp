#include "ModelEventsCollection.h"

#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ListQueries.h"
#include "Corvelan.Query.h"
#include "DMEventsCollection.h"
#include "DocumentListSearch.h"

namespace {

const QString Id = QStringLiteral("ID_EVT_COL");
const QString IdParam = QStringLiteral("prmID_EVT_COL");

} // namespace

TEventsColModel::TEventsColModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                 bool AInitialize)
    : TCustomDocumentsModel(ADBController, ADisplayFormats),
      FList(ADBController.GetQuery(DMEventsCollection::List())), FStore(ADBController, EvtColKind()),
      FFilter(FilterColumns()), FSearchTexts(ADBController, EventsCollectionSearchTextSource()),
      FFiles(ADBController, DocumentFilesTable(EvtColKind())) {
    // A receivable that still has files is not deleted: the database refuses it.
    FStore.SetKeepFilesOnDelete(true);
    OrderBy() << TOrderField{QStringLiteral("CD_SERIES"), ftWideString}
              << TOrderField{QStringLiteral("NM_EVT_COL"), ftInteger};
    SetOriginalQuery(DMEventsCollection::List());
    if (AInitialize) DoInitialize();
}

TEventsColModel::~TEventsColModel() = default;

TFilterDocsSlsColumns TEventsColModel::FilterColumns() {
    const TDocumentKind& kind = EvtColKind();
    return {kind.Code(),
            kind.HeaderTable(),
            kind.NumberColumn(),
            kind.DateColumn(),
            DMEventsCollection::ListAlias,
            &ReceivablesFilterColumnTable()};
}

void TEventsColModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    DBIntegrity()->AddRefOrigin(EvtColKind().HeaderTable(), {Id});
    DBIntegrity()->AddReference(EvtColKind().FilesTable, {Id});
}

bool TEventsColModel::ExecuteSearch(const QString& AText) {
    SearchDocumentList(*this, *FList, FFilter, FSearchTexts, EvtColKind().HeaderTable(), AText);
    return true;
}

bool TEventsColModel::Locate(const QString& AKeyField, const QString& AValue) {
    if (!FList->Active()) ExecuteSearch(QString());
    return LocateInDocumentList(*FList, AKeyField, AValue);
}

void TEventsColModel::Next() {
    if (!Eof()) FList->Next();
}

void TEventsColModel::Refresh() {
    if (!FList->Active()) {
        ExecuteSearch(QString());
        return;
    }
    FList->Close();
    FList->Open();
}

std::unique_ptr<TEventCollectionOrm> TEventsColModel::GetCurrent() {
    if (Eof()) throw Exception(QStringLiteral("There is no row to read"));
    return LoadDocument(FList->AsString(Id));
}

std::unique_ptr<TEventCollectionOrm> TEventsColModel::LoadDocument(const QString& AId) {
    auto document = std::make_unique<TEventCollectionOrm>(DisplayFormats());
    if (!FStore.Load(AId, *document)) throw Exception(QStringLiteral("Original document not found! ") + AId);
    return document;
}

int TEventsColModel::SaveDocument(TSeriesController& ASeries, TEventCollectionOrm& ADocument,
                                  TNumbering ANumbering, bool AIsNew) {
    FStore.SetLanguage(Language);
    return FStore.Save(ASeries, ADocument, ANumbering, AIsNew);
}

void TEventsColModel::DeleteDocument(const QString& AId) {
    if (!FStore.Exists(AId)) throw Exception(QStringLiteral("Record not found!"));
    try {
        FStore.Delete(AId);
    } catch (...) {
        throw Exception(QString::fromLatin1(TextDeleteImpossible));
    }
}

void TEventsColModel::SetDefaultValues(TEventCollectionOrm& ADocument) const {
    const QString series = GetDefaultValueForCD_SERIE();
    TOrmField& field = ADocument.Field(QStringLiteral("CD_SERIES"));
    if (series.isEmpty())
        field.Clear();
    else
        field.SetAsString(series);
}

bool TEventsColModel::ExistsForInvoice(const QString& AIdInvoice) const {
    auto query = DBController().GetQuery(DMEventsCollection::OfInvoice());
    query->SetKeyParam(QStringLiteral("prmID_INV_SLS"), AIdInvoice, 32);
    query->Open();
    return !query->Eof();
}

void TEventsColModel::RefreshSeries() {
    FSeries = OpenLookup(QStringLiteral("SERIES"));
    FSeriesEOF = FSeries->Eof();
}

void TEventsColModel::RefreshEvtColStates(const QString& AId) {
    FStatesId = AId;
    GoFirstState();
}

void TEventsColModel::GoFirstState() {
    if (!FStates) FStates = DBController().GetQuery(DMEventsCollection::States());
    FStates->SetKeyParam(IdParam, FStatesId, 32);
    FStates->Open();
    FStatesEOF = FStates->Eof();
}

QString TEventsColModel::StateDescription(const QString& ACode) const {
    auto query = DBController().GetQuery(DMEventsCollection::DocState());
    query->SetKeyParam(QStringLiteral("prmCD_DOC_STATE"), ACode, 15);
    query->Open();
    return query->Eof() ? QString() : query->AsString(QStringLiteral("DS_DOC_STATE"));
}

QHash<QString, QString> TEventsColModel::StateDescriptions() const {
    QHash<QString, QString> descriptions;
    auto query = DBController().GetQuery(DMEventsCollection::DocStates());
    query->Open();
    for (; !query->Eof(); query->Next())
        descriptions.insert(query->AsString(QStringLiteral("CD_DOC_STATE")).trimmed(),
                            query->AsString(QStringLiteral("DS_DOC_STATE")));
    return descriptions;
}

QStringList TEventsColModel::LookupSQL(const QString& AKey) {
    for (const TDocumentLookup& lookup : DMEventsCollection::Lookups())
        if (lookup.Key == AKey) return lookup.SQL;
    throw Exception(QStringLiteral("The receivables have no list %1").arg(AKey));
}

std::unique_ptr<TQuery> TEventsColModel::OpenLookup(const QString& AKey) const {
    auto query = DBController().GetQuery(LookupSQL(AKey));
    query->Open();
    return query;
}

TFilterDocsSlsLookups::TRows TEventsColModel::FilterDocStates() const {
    return TFilterDocsSlsLookups::CountedStates(DBController(), EvtColKind().Code(),
                                                EvtColKind().HeaderTable());
}

void TEventsColModel::InitializeReports() {
    FinalizeReports();
    AddReportQuery(QStringLiteral("CUSTOMERS"), OpenLookup(QStringLiteral("CUSTOMERS")));
    if (!FList->Active()) ExecuteSearch(QString());
    ConfigureReporting(EvtColKind().HeaderTable(), *FList);
    for (const char* key : {"AGENTS", "CURRENCIES", "EVENT_TYPES", "BANKS_ENTERPRISE", "DOC_TYPES"})
        AddReportQuery(QLatin1String(key), OpenLookup(QLatin1String(key)));
    // The state of the list's current row.
    auto state = DBController().GetQuery(DMEventsCollection::DocState());
    state->SetKeyParam(QStringLiteral("prmCD_DOC_STATE"),
                       FList->Eof() ? QString() : FList->AsString(QStringLiteral("CD_DOC_STATE")), 15);
    state->Open();
    AddReportQuery(QStringLiteral("DOC_STATES"), std::move(state));
    AddReportQuery(QStringLiteral("SERIES"), OpenLookup(QStringLiteral("SERIES")));
}

void RegisterEventsCollectionListQuery() {
    QList<TListQueryField> fields;
    for (const TOrmColumn& column : EvtColKind().HeaderFields)
        fields.append({column.Name, column.Kind});
    RegisterListQuery({EvtColKind().HeaderTable(), {}, DMEventsCollection::List(), fields});
}

TSearchTextSource EventsCollectionSearchTextSource() {
    return {EvtColKind().HeaderTable(), DMEventsCollection::ListAlias, Id, 32, {},
            DMEventsCollection::List()};
}
