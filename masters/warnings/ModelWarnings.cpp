#include "ModelWarnings.h"

#include "Corvelan.Exceptions.h"
#include "DMWarnings.h"

#include <QFile>

namespace {

const QString Code = QStringLiteral("CD_WARNING");

} // namespace

TWarningsModel::TWarningsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                               bool AInitialize)
    : TMasterDataModel(ADBController, ADisplayFormats, DMWarnings::Statements, Code) {
    OrderBy() << TOrderField{Code, ftWideString};
    if (AInitialize) DoInitialize();
}

void TWarningsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    DBIntegrity()->AddRefOrigin(QStringLiteral("WARNINGS"), {Code});
    DBIntegrity()->AddReference(QStringLiteral("ITEM_TYPES"), {Code});
    SetStringOfValues(SearchedTextExpression(DBController().DBType(), Collate(), DMWarnings::SearchedColumns,
                                             false, false));
    ExecuteSearch(QString());
}

void TWarningsModel::InitializeReports() {
    ConfigureReporting(QStringLiteral("WARNINGS"), MainQuery());
}

std::unique_ptr<TCustomOrm> TWarningsModel::NewRecord() const {
    return std::make_unique<TWarningOrm>(DisplayFormats());
}

void TWarningsModel::SetDefaultValues(TCustomOrm& ARecord) {
    ARecord.Field(QStringLiteral("COLOR_PATTERN")).SetAsInteger(0);
}

bool TWarningsModel::ImportSound(const TCustomOrm& AWarning, const QString& APath) {
    QFile file(APath);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("The file %1 cannot be read: %2").arg(APath, file.errorString()));
    const QByteArray sound = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Exception(QStringLiteral("The file %1 cannot be read: %2").arg(APath, file.errorString()));
    return WriteSound(AWarning, sound);
}

bool TWarningsModel::DeleteSound(const TCustomOrm& AWarning) {
    return WriteSound(AWarning, QVariant());
}

bool TWarningsModel::WriteSound(const TCustomOrm& AWarning, const QVariant& ASound) {
    auto query = DBController().GetQuery(DMWarnings::SetSound);
    query->SetParam(QStringLiteral("prmWARN_SOUND"), ASound);
    query->SetKeyParam(QStringLiteral("prmCD_WARNING"), AWarning.Field(Code).AsString(),
                       AWarning.Field(Code).Size());
    query->ExecSQL();
    if (query->RowsAffected() > 0) return true;
    ShowMessage(QStringLiteral("Not found!"));
    return false;
}

QList<qint32> TWarningsModel::StoredColors() const {
    auto query = DBController().GetQuery(DMWarnings::StoredColors);
    QList<qint32> colors;
    for (query->Open(); !query->Eof(); query->Next())
        if (!query->IsNull(QStringLiteral("COLOR_PATTERN")))
            colors << static_cast<qint32>(query->AsInteger(QStringLiteral("COLOR_PATTERN")));
    return colors;
}

TMasterFailureTexts TWarningsModel::FailureTexts() const {
    return StandardFailureTexts();
}
