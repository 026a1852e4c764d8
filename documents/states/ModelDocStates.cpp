#include "ModelDocStates.h"

#include "DMDocStates.h"

namespace {

const QString Key = QStringLiteral("CD_DOC_STATE");

} // namespace

TDocStatesModel::TDocStatesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                 bool AInitialize)
    : TMasterDataModel(ADBController, ADisplayFormats, DMDocStates::Statements, Key) {
    OrderBy() << TOrderField{Key, ftWideString};
    if (AInitialize) DoInitialize();
}

void TDocStatesModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    TDBIntegrity& integrity = *DBIntegrity();
    integrity.AddRefOrigin(QStringLiteral("DOC_STATES"), {Key});
    for (const QString& table : DMDocStates::DocumentTables)
        integrity.AddReference(table, {Key});
    integrity.AddReference(QStringLiteral("WORKFLOWS"), {Key});
    integrity.AddReference(QStringLiteral("WF_NEXT_STATES"), {Key});
    integrity.AddReference(QStringLiteral("WF_NEXT_STATES"), {QStringLiteral("NEXT_STATE")});
    for (const QString& column : TDocTypeOrm::StateColumns())
        integrity.AddReference(QStringLiteral("DOC_TYPES"), {column});
    integrity.AddReference(QStringLiteral("WF_CONSTRAINTS"), {Key});
    SetStringOfValues(
        SearchedTextExpression(DBController().DBType(), Collate(), DMDocStates::SearchedColumns));
    ExecuteSearch(QString());
}

void TDocStatesModel::InitializeReports() {
    ConfigureReporting(QStringLiteral("DOC_STATES"), MainQuery());
}

std::unique_ptr<TCustomOrm> TDocStatesModel::NewRecord() const {
    return std::make_unique<TDocStateOrm>(DisplayFormats());
}

std::unique_ptr<TDocStateOrm> TDocStatesModel::GetCurrent() const {
    auto record = std::make_unique<TDocStateOrm>(DisplayFormats());
    CopyRow(MainQuery(), *record);
    return record;
}

bool TDocStatesModel::BusinessRulesValidate(TCustomOrm& ARecord) {
    if (ARecord.Field(Key).AsString().trimmed().compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) {
        ShowMessage(IsSpanishLanguage(Language) ? QStringLiteral("El código NULL está reservado.")
                                                : QStringLiteral("The code NULL is reserved."));
        return false;
    }
    return TMasterDataModel::BusinessRulesValidate(ARecord);
}
