#include "ModelParamsMnf.h"

namespace {

const QStringList QColors{QStringLiteral("SELECT CD_COLOR, DS_COLOR FROM COLORS ORDER BY CD_COLOR")};

} // namespace

TParamsMnfModel::TParamsMnfModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                 bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats),
      FHistory(ADBController,
               {QStringLiteral("PARAMS_MNF"), QStringLiteral("CD_PARAMS_MNF"), TParamsMnfOrm::ColumnNames()}),
      FColors(ADBController.GetQuery(QColors)) {
    if (AInitialize) DoInitialize();
}

TParamsMnfModel::~TParamsMnfModel() = default;

void TParamsMnfModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    RefreshColors();
    Refresh();
}

void TParamsMnfModel::Refresh() {
    FHistory.Refresh();
}

void TParamsMnfModel::RefreshColors() {
    FColors->Close();
    FColors->Open();
}

std::unique_ptr<TParamsMnfOrm> TParamsMnfModel::GetCurrent() const {
    auto record = std::make_unique<TParamsMnfOrm>(DisplayFormats());
    if (FHistory.ReadCurrent(*record)) return record;
    // Nothing stored: an empty record that readers take as everything switched off.
    for (const QString& column : TParamsMnfOrm::ColumnNames())
        record->Field(column).SetRequired(false);
    record->Edit();
    record->Field(QStringLiteral("CD_PARAMS_MNF")).SetAsInteger(-1);
    record->Post();
    return record;
}

QString TParamsMnfModel::GetRawColor() const {
    if (FHistory.IsEmpty() || FHistory.Current().IsNull(QStringLiteral("CD_COLOR_RAW"))) return QString();
    return FHistory.Current().AsString(QStringLiteral("CD_COLOR_RAW")).trimmed();
}

// The values are taken into a record of the table first, so a value that does not
// fit fails before anything is written.
void TParamsMnfModel::Save(const TCustomOrm& ARecord, const QString& AUser) {
    TParamsMnfOrm row(DisplayFormats());
    row.New();
    // The number, the moment and the user are the new version's own.
    for (const QString& column : TParamsMnfOrm::ColumnNames().mid(3)) {
        const TOrmField* source = ARecord.FindField(column);
        if (!source || source->IsNull())
            row.Field(column).Clear();
        else
            row.Field(column).SetAsString(source->AsString());
    }
    FHistory.Append(row, AUser);
    Refresh();
}
