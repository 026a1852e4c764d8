#include "ModelSeriesEditor.h"

#include "Corvelan.Query.h"
#include "DMSeriesEditor.h"
#include "DocumentTypes.h"
#include "ORMHeader.h"

const TSeriesEditorKind& SeriesEvtColKind() {
    // An invoice series names the series of its receivables.
    static const TSeriesEditorKind kind{DocumentTypes::EvtCol,
                                        TAppModule::amSeriesEvtCol,
                                        &TIntlCommon::CaptionSeriesEvtCol,
                                        true,
                                        {{QStringLiteral("SERIES"), QStringLiteral("CD_SERIES_EVENTS")}}};
    return kind;
}

const TSeriesEditorKind& SeriesSttCmmKind() {
    // A user's configuration names the series of the settlements.
    static const TSeriesEditorKind kind{
        DocumentTypes::SttCmm,
        TAppModule::amSeriesSttCmm,
        &TIntlCommon::CaptionSeriesSttCmm,
        false,
        {{QStringLiteral("CONFIG_USER"), QStringLiteral("CD_SERIES_STT_CMM")}}};
    return kind;
}

namespace {

const QString VATRegime = QStringLiteral("VAT_REGIME");

QStringList PurchaseOrdersBeforeManufacturing() {
    QStringList tables = SeriesDocumentTables();
    tables.move(tables.indexOf(QStringLiteral("ORDERS_PRS")), tables.indexOf(QStringLiteral("ORDERS_MNF")));
    return tables;
}

} // namespace

QStringList SeriesDocumentTables() {
    return {QStringLiteral("BUDGETS_SLS"),   QStringLiteral("BUDGETS_PRS"),  QStringLiteral("ORDERS_SLS"),
            QStringLiteral("ORDERS_MNF"),    QStringLiteral("ORDERS_PRS"),   QStringLiteral("DELIVERYN_SLS"),
            QStringLiteral("DELIVERYN_PRS"), QStringLiteral("INVOICES_SLS"), QStringLiteral("INVOICES_PRS")};
}

// Every document names its series, and every user's configuration his default ones; AAfter
// is asked between the two.
QList<QPair<QString, QString>> SeriesDocumentReferences(const QList<QPair<QString, QString>>& AAfter,
                                                        const QStringList& ADocuments) {
    QList<QPair<QString, QString>> references;
    for (const QString& table : ADocuments)
        references << QPair<QString, QString>{table, QStringLiteral("CD_SERIES")};
    references << AAfter;
    for (const char* kind :
         {"BDG_SLS", "BDG_PRS", "ORD_SLS", "ORD_MNF", "ORD_PRS", "DLN_SLS", "DLN_PRS", "INV_SLS", "INV_PRS"})
        references << QPair<QString, QString>{QStringLiteral("CONFIG_USER"),
                                              QStringLiteral("CD_SERIES_") + QLatin1String(kind)};
    return references;
}

const TSeriesEditorKind& SeriesBdgSlsKind() {
    static const TSeriesEditorKind kind{DocumentTypes::BdgSls,
                                        TAppModule::amSeriesBdgSls,
                                        &TIntlCommon::CaptionSeriesBdgSls,
                                        true,
                                        SeriesDocumentReferences(),
                                        {VATRegime, QStringLiteral("CD_SERIES_ORDERS"),
                                         QStringLiteral("CD_SERIES_DELIVERYN"),
                                         QStringLiteral("CD_SERIES_INVOICES")}};
    return kind;
}

const TSeriesEditorKind& SeriesOrdMnfKind() {
    // A series may also be the orders' series of another.
    static const TSeriesEditorKind kind{
        DocumentTypes::OrdMnf,
        TAppModule::amSeriesOrdMnf,
        &TIntlCommon::CaptionSeriesOrdMnf,
        true,
        SeriesDocumentReferences({{QStringLiteral("SERIES"), QStringLiteral("CD_SERIES_ORDERS")}}),
        {VATRegime, QStringLiteral("CD_SERIES_DELIVERYN"), QStringLiteral("CD_SERIES_INVOICES")}};
    return kind;
}

const TSeriesEditorKind& SeriesInvSlsKind() {
    // Another kind's series may name its invoices' series.
    static const TSeriesEditorKind kind{
        DocumentTypes::InvSls,
        TAppModule::amSeriesInvSls,
        &TIntlCommon::CaptionSeriesInvSls,
        true,
        SeriesDocumentReferences({{QStringLiteral("SERIES"), QStringLiteral("CD_SERIES_INVOICES")}}),
        {QStringLiteral("JOURNAL_TYPE"), VATRegime, QStringLiteral("CD_SERIES_EVENTS"),
         QStringLiteral("CD_REPORTGROUP"), QStringLiteral("CD_REPORT"), QStringLiteral("NCOPIES")}};
    return kind;
}

const TSeriesEditorKind& SeriesOrdSlsKind() {
    // A quote series may name it as its orders' series. The purchase orders are asked
    // before the manufacturing orders.
    static const TSeriesEditorKind kind{
        DocumentTypes::OrdSls,
        TAppModule::amSeriesOrdSls,
        &TIntlCommon::CaptionSeriesOrdSls,
        true,
        SeriesDocumentReferences({{QStringLiteral("SERIES"), QStringLiteral("CD_SERIES_ORDERS")}},
                                 PurchaseOrdersBeforeManufacturing()),
        {VATRegime, QStringLiteral("CD_SERIES_DELIVERYN"), QStringLiteral("CD_SERIES_INVOICES")}};
    return kind;
}

const TSeriesEditorKind& SeriesDlnSlsKind() {
    // Another kind's series may name its delivery notes' series.
    static const TSeriesEditorKind kind{
        DocumentTypes::DlnSls,
        TAppModule::amSeriesDlnSls,
        &TIntlCommon::CaptionSeriesDlnSls,
        true,
        SeriesDocumentReferences({{QStringLiteral("SERIES"), QStringLiteral("CD_SERIES_DELIVERYN")}}),
        {VATRegime, QStringLiteral("CD_SERIES_INVOICES"), QStringLiteral("CD_REPORTGROUP"),
         QStringLiteral("CD_REPORT"), QStringLiteral("NCOPIES")}};
    return kind;
}

TSeriesEditorModel::TSeriesEditorModel(const TSeriesEditorKind& AKind, TDBController& ADBController,
                                       const TDisplayFormats& ADisplayFormats, bool AInitialize)
    : TMasterDataModel(ADBController, ADisplayFormats,
                       DMSeriesEditor::Statements(AKind.Kind, AKind.ExtraColumns),
                       QStringLiteral("CD_SERIES")),
      FKind(AKind) {
    OrderBy() << TOrderField{QStringLiteral("CD_SERIES"), ftWideString};
    SetFilterText(DMSeriesEditor::KindCondition(AKind.Kind));
    if (AInitialize) DoInitialize();
}

void TSeriesEditorModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    DBIntegrity()->AddRefOrigin(QStringLiteral("SERIES"), {QStringLiteral("CD_SERIES")});
    for (const auto& [table, column] : FKind.References)
        DBIntegrity()->AddReference(table, {column});
    SetStringOfValues(
        SearchedTextExpression(DBController().DBType(), Collate(), DMSeriesEditor::SearchedColumns));
    ExecuteSearch(QString());
}

void TSeriesEditorModel::InitializeReports() {
    ConfigureReporting(QStringLiteral("SERIES"), MainQuery());
}

std::unique_ptr<TCustomOrm> TSeriesEditorModel::NewRecord() const {
    return std::make_unique<TSeriesOrm>(DisplayFormats());
}

std::unique_ptr<TSeriesOrm> TSeriesEditorModel::GetCurrent() const {
    auto record = std::make_unique<TSeriesOrm>(DisplayFormats());
    CopyRow(MainQuery(), *record);
    return record;
}

void TSeriesEditorModel::SetDefaultValues(TCustomOrm& ARecord) {
    auto& series = static_cast<TSeriesOrm&>(ARecord);
    series.FIS_MANUAL->SetAsString(QStringLiteral("N"));
    series.FACTIVE->SetAsString(QStringLiteral("Y"));
    series.FDOCUMENT->SetAsString(FKind.Kind);
    if (FKind.ExtraColumns.contains(VATRegime)) series.FVAT_REGIME->SetAsString(QStringLiteral("N"));
}

bool TSeriesEditorModel::TableIsEmpty() const {
    auto query = DBController().GetQuery(DMSeriesEditor::CountOfKind());
    query->SetParam(QStringLiteral("prmDOCUMENT"), FKind.Kind);
    query->Open();
    return query->Value(0).toLongLong() == 0;
}

QList<QPair<QString, QString>> TSeriesEditorModel::SeriesOf(const QString& AKind) const {
    auto query = DBController().GetQuery(DMSeriesEditor::SeriesOfKind());
    query->SetParam(QStringLiteral("prmDOCUMENT"), AKind);
    query->Open();
    QList<QPair<QString, QString>> series;
    for (; !query->Eof(); query->Next())
        series << QPair<QString, QString>{query->AsString(QStringLiteral("CD_SERIES")).trimmed(),
                                          query->AsString(QStringLiteral("DS_SERIES"))};
    return series;
}

QString TSeriesEditorModel::KindOf(const QString& ACode) const {
    auto query = DBController().GetQuery(DMSeriesEditor::KindOfSeries());
    query->SetKeyParam(QStringLiteral("prmCD_SERIES"), ACode, 3);
    query->Open();
    return query->Eof() ? QString() : query->AsString(QStringLiteral("DOCUMENT")).trimmed();
}

void TSeriesPrintDesignModel::DoInitialize() {
    TSeriesEditorModel::DoInitialize();
    FReports.clear();
    if (!pubCD_REPORTGROUP.isEmpty()) FReports = ReportsOfGroup();
}

void TSeriesPrintDesignModel::SetDefaultValues(TCustomOrm& ARecord) {
    TSeriesEditorModel::SetDefaultValues(ARecord);
    auto& series = static_cast<TSeriesOrm&>(ARecord);
    if (pubCD_REPORTGROUP.isEmpty())
        series.FCD_REPORTGROUP->Clear();
    else
        series.FCD_REPORTGROUP->SetAsString(pubCD_REPORTGROUP);
    series.FNCOPIES->SetAsInteger(pubNCOPIES);
}

bool TSeriesInvSlsModel::BusinessRulesValidate(TCustomOrm& ARecord) {
    if (!TSeriesEditorModel::BusinessRulesValidate(ARecord)) return false;
    auto& series = static_cast<TSeriesOrm&>(ARecord);
    const bool printed = !series.FCD_REPORT->AsString().isEmpty();
    WriteInEdit(series, [&] {
        if (series.FJOURNAL_TYPE->AsString().trimmed().isEmpty()) series.FJOURNAL_TYPE->Clear();
        if (!printed) series.FNCOPIES->Clear();
    });
    if (!printed) return true;
    if (series.FNCOPIES->AsInteger() == 0) {
        ShowMessage(QStringLiteral("Debe indicar el número de copias a imprimir"));
        return false;
    }
    return true;
}

TSeriesInvSlsModel::~TSeriesInvSlsModel() = default;

std::unique_ptr<TQuery> TSeriesPrintDesignModel::OpenReportsOfGroup() const {
    auto query = DBController().GetQuery(DMSeriesEditor::ReportsOfGroup());
    query->SetParam(QStringLiteral("prmCD_REPORTGROUP"), pubCD_REPORTGROUP);
    query->Open();
    return query;
}

QList<QPair<QString, QString>> TSeriesPrintDesignModel::ReportsOfGroup() const {
    QList<QPair<QString, QString>> reports;
    for (auto query = OpenReportsOfGroup(); !query->Eof(); query->Next())
        reports << QPair<QString, QString>{query->AsString(QStringLiteral("CD_REPORT")),
                                           query->AsString(QStringLiteral("DS_REPORT"))};
    return reports;
}

void TSeriesInvSlsModel::InitializeReports() {
    CustomFinalizeReports();
    FReportQueries.clear();
    TSeriesEditorModel::InitializeReports();
    auto receivableSeries = DBController().GetQuery(DMSeriesEditor::SeriesOfKind());
    receivableSeries->SetParam(QStringLiteral("prmDOCUMENT"), DocumentTypes::EvtCol);
    receivableSeries->Open();
    FReportQueries.push_back(std::move(receivableSeries));
    FReportQueries.push_back(OpenReportsOfGroup());
    for (const auto& query : FReportQueries)
        ConfigureReporting(QStringLiteral("SERIES"), *query);
}
