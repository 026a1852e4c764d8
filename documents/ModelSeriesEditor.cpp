#include "ModelSeriesEditor.h"

#include "DMSeriesEditor.h"
#include "DocumentTypes.h"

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
}

bool TSeriesEditorModel::TableIsEmpty() const {
    auto query = DBController().GetQuery(DMSeriesEditor::CountOfKind());
    query->SetParam(QStringLiteral("prmDOCUMENT"), FKind.Kind);
    query->Open();
    return query->Value(0).toLongLong() == 0;
}
