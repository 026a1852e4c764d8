#include "ModelSettlCommissions.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.ListQueries.h"
#include "DMSettlCommissions.h"

namespace {

const QString IdColumn = QStringLiteral("ID_STT_CMM");
const QString IdParam = QStringLiteral("prmID_STT_CMM");
const QString SeriesKey = QStringLiteral("SERIES");

QString IdOf(const TCustomOrm& ARecord) {
    return ARecord.Field(IdColumn).AsString();
}

} // namespace

TSettlCommissionsModel::TSettlCommissionsModel(TDBController& ADBController,
                                               const TDisplayFormats& ADisplayFormats, bool AInitialize)
    : TCustomDocumentsModel(ADBController, ADisplayFormats), FStore(ADBController, SttCmmKind()),
      FSearchTexts(ADBController, DMSettlCommissions::SearchTextSource()) {
    SetDocumentList(ADBController.GetQuery(DMSettlCommissions::List()), SttCmmKind().HeaderTable(),
                    &FSearchTexts);
    AttachFiles(DocumentFilesTable(SttCmmKind()),
                [](const TCustomOrm& ADocument) { return QVariant(IdOf(ADocument)); });
    SetQualifiedNames(true);
    OrderBy() << TOrderField{SttCmmKind().NumberColumn(), ftInteger};
    SetOriginalQuery(DMSettlCommissions::List());
    if (AInitialize) DoInitialize();
}

void TSettlCommissionsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    RegisterKindReferences(SttCmmKind());
    RefreshAgents();
    Refresh();
    RefreshTaxes();
    RefreshPaymentForms();
    RefreshCurrencies();
    RefreshCategories();
    RefreshContractTypes();
    RefreshLookup(QStringLiteral("DOC_TYPES"));
    RefreshSeries();
}

QList<TDocumentReportLookup> TSettlCommissionsModel::ReportLookups() const {
    const TDocumentKind& kind = SttCmmKind();
    QList<TDocumentReportLookup> lookups{{DMSettlCommissions::AgentsKey,
                                          DMSettlCommissions::LookupSQL(DMSettlCommissions::AgentsKey),
                                          QStringLiteral("CD_AGENT")},
                                         {kind.HeaderTable(), {}, {}},
                                         {kind.LinesTable, {}, {}}};
    for (const QString& key :
         {QStringLiteral("TAXES"), DMSettlCommissions::PaymentFormsKey, QStringLiteral("CURRENCIES"),
          QStringLiteral("CATEGORIES"), QStringLiteral("CONTRACT_TYPES"), QStringLiteral("DOC_TYPES")})
        lookups.append({key, DMSettlCommissions::LookupSQL(key), {}});
    lookups.append({QStringLiteral("DOC_STATES"), {}, {}});
    lookups.append({SeriesKey, DMSettlCommissions::LookupSQL(SeriesKey), {}});
    return lookups;
}

std::unique_ptr<TQuery> TSettlCommissionsModel::OpenOfCurrent(const QStringList& ASQL) const {
    auto query = DBController().GetQuery(ASQL);
    query->SetKeyParam(IdParam, FCurrentId, 32);
    query->Open();
    return query;
}

void TSettlCommissionsModel::InitializeReports() {
    FinalizeReports();
    const TDocumentKind& kind = SttCmmKind();
    for (const TDocumentReportLookup& lookup : ReportLookups()) {
        if (lookup.Key == kind.HeaderTable()) {
            if (!List().Active()) Refresh();
            ConfigureReporting(lookup.Key, List());
        } else if (lookup.Key == kind.LinesTable) {
            AddReportQuery(lookup.Key, OpenOfCurrent(DMSettlCommissions::Lines()));
        } else if (lookup.Key == QLatin1String("DOC_STATES")) {
            AddReportQuery(lookup.Key, OpenOfCurrent(DMSettlCommissions::DocState()));
        } else {
            auto query = DBController().GetQuery(lookup.SQL);
            query->Open();
            AddReportQuery(lookup.Key, std::move(query));
        }
    }
}

bool TSettlCommissionsModel::LocateLines(const TSettlCommissionOrm& ADocument) {
    FCurrentId = IdOf(ADocument);
    return Locate(IdColumn, FCurrentId);
}

void TSettlCommissionsModel::LoadLines(TSettlCommissionOrm& ADocument) {
    if (!FStore.LoadLines(IdOf(ADocument), ADocument)) throw Exception(QStringLiteral("Document not found!"));
}

void TSettlCommissionsModel::RefreshLines() {
    WalkLines(OpenOfCurrent(DMSettlCommissions::Lines()));
}

int TSettlCommissionsModel::SaveDocument(TSeriesController& ASeries, TSettlCommissionOrm& ADocument,
                                         TNumbering ANumbering, bool AIsNew) {
    FStore.SetLanguage(Language);
    return FStore.Save(ASeries, ADocument, ANumbering, AIsNew);
}

void TSettlCommissionsModel::InsertDocument(TSettlCommissionOrm& ADocument) {
    FStore.Save(ADocument, true);
}

void TSettlCommissionsModel::UpdateDocument(TSettlCommissionOrm& ADocument,
                                            const TSettlCommissionOrm& APrevious) {
    if (!FStore.Exists(IdOf(APrevious))) throw Exception(QStringLiteral("Document not found!"));
    FStore.SetLanguage(Language);
    FStore.Save(ADocument, false);
}

void TSettlCommissionsModel::DeleteDocument(const TSettlCommissionOrm& ADocument) {
    DeleteStoredDocument(FStore, IdOf(ADocument));
}

void TSettlCommissionsModel::RefreshSttCmmStates() {
    StatesQuery(DMSettlCommissions::States()).SetKeyParam(IdParam, FCurrentId, 32);
    OpenStates();
}

TQuery& TSettlCommissionsModel::Lookup(const QString& AKey) {
    std::unique_ptr<TQuery>& query = FLookups[AKey];
    if (!query) {
        query = DBController().GetQuery(DMSettlCommissions::LookupSQL(AKey));
        query->Open();
    }
    return *query;
}

void TSettlCommissionsModel::RefreshLookup(const QString& AKey) {
    TQuery& query = Lookup(AKey);
    query.Close();
    query.Open();
}

void TSettlCommissionsModel::RefreshAgents() {
    RefreshLookup(DMSettlCommissions::AgentsKey);
}

void TSettlCommissionsModel::RefreshTaxes() {
    RefreshLookup(QStringLiteral("TAXES"));
}

void TSettlCommissionsModel::RefreshPaymentForms() {
    RefreshLookup(DMSettlCommissions::PaymentFormsKey);
}

void TSettlCommissionsModel::RefreshCurrencies() {
    RefreshLookup(QStringLiteral("CURRENCIES"));
}

void TSettlCommissionsModel::RefreshCategories() {
    RefreshLookup(QStringLiteral("CATEGORIES"));
}

void TSettlCommissionsModel::RefreshContractTypes() {
    RefreshLookup(QStringLiteral("CONTRACT_TYPES"));
}

void TSettlCommissionsModel::RefreshSeries() {
    RefreshLookup(SeriesKey);
    FSeriesEOF = Lookup(SeriesKey).Eof();
}

void TSettlCommissionsModel::SeriesNext() {
    FSeriesEOF = StepWalked(&Lookup(SeriesKey), FSeriesEOF);
}

std::unique_ptr<TSeriesOrm> TSettlCommissionsModel::GetCurrentSerie() const {
    const auto found = FLookups.find(SeriesKey);
    return ReadWalkedRecord<TSeriesOrm>(found == FLookups.end() ? nullptr : found->second.get(), FSeriesEOF,
                                        DisplayFormats());
}

void TSettlCommissionsModel::SetDefaultValues(TSettlCommissionOrm& ADocument) const {
    const QString series = GetDefaultValueForCD_SERIES();
    WriteInEdit(ADocument, [&] {
        ADocument.Field(QStringLiteral("CD_SERIES")).SetAsString(series);
        ADocument.Field(QStringLiteral("WITHHOLDING_PAYED")).SetAsString(QStringLiteral("N"));
    });
}

void TSettlCommissionsModel::SetDefaultLineValues(TLinSttCmmOrm& ALine,
                                                  const TSettlCommissionOrm& ADocument) const {
    const TFixed percentage = GetPRC_COMMISSION(ADocument.Field(QStringLiteral("CD_AGENT")).AsString());
    WriteInEdit(ALine, [&] {
        ALine.Field(IdColumn).SetAsString(IdOf(ADocument));
        ALine.Field(SttCmmKind().LineNumberColumn).SetAsInteger(-1);
        ALine.Field(QStringLiteral("LN_GROUP")).SetAsString(QStringLiteral("P"));
        ALine.Field(QStringLiteral("PRC_COMMISSION")).SetAsFixed(percentage);
    });
}

TFixed TSettlCommissionsModel::GetPRC_COMMISSION(const QString& AAgent, const QString& ACustomer) const {
    auto query = DBController().GetQuery(DMSettlCommissions::AgentCommission());
    query->SetKeyParam(QStringLiteral("prmCD_AGENT"), AAgent.trimmed(), 10);
    if (ACustomer.trimmed().isEmpty())
        query->SetParam(QStringLiteral("prmCD_CUSTOMER"), QVariant(QMetaType::fromType<QString>()));
    else
        query->SetKeyParam(QStringLiteral("prmCD_CUSTOMER"), ACustomer.trimmed(), 15);
    query->Open();
    if (query->Eof()) return TFixed();
    for (const char* column : {"CUSTOMER_COMMISSION", "AGENT_COMMISSION"})
        if (!query->IsNull(QLatin1String(column)))
            return TFixed::Parse(query->AsString(QLatin1String(column)));
    return TFixed();
}

void TSettlCommissionsModel::SetDataToAgent(TSettlCommissionOrm& ADocument, const TCustomOrm& AAgent) {
    WriteInEdit(ADocument, [&] {
        for (const QString& column : DMSettlCommissions::AgentCopies()) {
            const TOrmField* source = AAgent.FindField(column);
            TOrmField& target = ADocument.Field(column);
            if (!source || source->IsNull())
                target.Clear();
            else
                target.SetAsString(source->AsString());
        }
    });
}

void RegisterSettlCommissionsListQuery() {
    QList<TListQueryField> fields;
    for (const TOrmColumn& column : SttCmmKind().HeaderFields)
        fields.append({column.Name, column.Kind});
    RegisterListQuery({SttCmmKind().HeaderTable(), {}, DMSettlCommissions::List(), fields});
}

TSearchTextSource SettlCommissionsSearchTextSource() {
    return DMSettlCommissions::SearchTextSource();
}
