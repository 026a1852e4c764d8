#include "ModelWorkers.h"

#include "Corvelan.ListQueries.h"
#include "Corvelan.StoredSecret.h"
#include "Corvelan.UserPassword.h"
#include "DMWorkers.h"

namespace {

const QString FileNotFound = QStringLiteral("It was impossible find the file to delete");
const QString DocumentNotFound = QStringLiteral("Document not found!");
const QString Password = QStringLiteral("HIS_PASSWORD");

} // namespace

TWorkersModel::TWorkersModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                             bool AInitialize)
    : TMasterDataModel(ADBController, ADisplayFormats, DMWorkers::Statements(), QStringLiteral("CD_WORKER")),
      FCategories(ADBController.GetQuery(DMWorkers::QCategories)),
      FContractTypes(ADBController.GetQuery(DMWorkers::QContractTypes)),
      FFiles(ADBController.GetQuery(DMWorkers::QFilesWorker)) {
    SetQualifiedNames(true);
    SetOrderByOwnCollation(true);
    OrderBy() << TOrderField{QStringLiteral("CD_WORKER"), ftWideString};
    if (AInitialize) DoInitialize();
}

TWorkersModel::~TWorkersModel() = default;

void TWorkersModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    DBIntegrity()->AddRefOrigin(QStringLiteral("WORKERS"), {QStringLiteral("CD_WORKER")});
    SetSearchTableName(QStringLiteral("WORKERS"));
    KeepSearchTexts(DMWorkers::SearchTextSource());
    FFiles->SetParam(QStringLiteral("prmCD_WORKER"), QString());
    FFiles->Open();
    FCategories->Open();
    FContractTypes->Open();
    Refresh();
}

void TWorkersModel::InitializeReports() {
    ConfigureReporting(QStringLiteral("CATEGORIES"), *FCategories);
    ConfigureReporting(QStringLiteral("CONTRACT_TYPES"), *FContractTypes);
    ConfigureReporting(QStringLiteral("WORKERS"), MainQuery());
}

std::unique_ptr<TCustomOrm> TWorkersModel::NewRecord() const {
    return std::make_unique<TWorkerOrm>(DisplayFormats());
}

void TWorkersModel::SetDefaultValues(TCustomOrm& ARecord) {
    ARecord.Field(QStringLiteral("ACTIVE")).SetAsString(QStringLiteral("Y"));
    ARecord.Field(QStringLiteral("WHATSAPP")).SetAsString(QStringLiteral("N"));
}

std::unique_ptr<TWorkerOrm> TWorkersModel::GetCurrent() const {
    auto record = std::make_unique<TWorkerOrm>(DisplayFormats());
    CopyRow(MainQuery(), *record);
    CompleteRecord(*record);
    return record;
}

void TWorkersModel::CompleteRecord(TCustomOrm& ARecord) const {
    auto query = DBController().GetQuery(DMWorkers::QPassword);
    query->SetParam(QStringLiteral("prmCD_WORKER"), ARecord.Field(KeyField()).AsString());
    query->Open();
    if (query->Eof()) return;
    ARecord.Edit();
    ARecord.Field(Password).SetAsVariant(query->Value(0));
    ARecord.Post();
}

bool TWorkersModel::PasswordStored(const QString& APassword, const QString& AOwnCode) const {
    auto query = DBController().GetQuery(DMWorkers::PasswordStored(!AOwnCode.isEmpty()));
    query->SetKeyParam(QStringLiteral("prmHIS_PASSWORD"), APassword, NewRecord()->Field(Password).Size());
    if (!AOwnCode.isEmpty()) query->SetParam(QStringLiteral("prmCD_WORKER"), AOwnCode);
    query->Open();
    return !query->Eof();
}

QVariantMap TWorkersModel::PasswordParam(const TCustomOrm& ARecord, const QString& AOwnCode) const {
    const QString password = ARecord.Field(Password).AsString();
    QVariant written;
    // Only a digest is recognised in another row: a plain value there is never a reason
    // to store a new one in the clear.
    if (!password.isEmpty())
        written = (!AOwnCode.isEmpty() && PasswordStored(password, AOwnCode)) ||
                          (IsSecretDigest(password) && PasswordStored(password, QString()))
                      ? password
                      : SaltedPasswordDigest(password);
    return {{QStringLiteral("prm") + Password, written}};
}

bool TWorkersModel::CheckPassword(const QString& ACode, const QString& APassword) {
    return CheckStoredSecret(DBController(), {QStringLiteral("WORKERS"), KeyField(), ACode, Password},
                             APassword);
}

void TWorkersModel::Insert(TCustomOrm& ARecord) {
    Guarded([&] { InsertRecord(SQL().Insert, ARecord, PasswordParam(ARecord, QString())); },
            FailureTexts().Insert);
}

void TWorkersModel::Update(TCustomOrm& ANew, TCustomOrm& AOld) {
    // Written only over the row as the old record read it.
    ANew.TakeStoredVersionOf(AOld);
    const QString oldCode = AOld.Field(KeyField()).AsString();
    QVariantMap params = PasswordParam(ANew, oldCode);
    params.insert(QStringLiteral("prmOLD_") + KeyField(), oldCode);
    Guarded([&] { UpdateRecord(SQL().Update, ANew, params, {}, {KeyField()}); }, FailureTexts().Update);
}

void TWorkersModel::Delete(TCustomOrm& ARecord) {
    Guarded(
        [&] {
            TTransaction transaction(DBController());
            auto files = DBController().GetQuery(DMWorkers::DeleteFilesOfWorker);
            files->SetParam(QStringLiteral("prmCD_WORKER"), ARecord.Field(KeyField()).AsString());
            files->ExecSQL();
            DeleteRecord(SQL().Delete, ARecord);
            transaction.Commit();
        },
        FailureTexts().Delete);
}

void TWorkersModel::Reopen(TQuery& AQuery) {
    AQuery.Close();
    AQuery.Open();
}

TAttachedFiles TWorkersModel::FilesOf(const QString& ACode) const {
    TAttachedFiles files(DBController(), DMWorkers::Files);
    files.SetOwner(ACode);
    return files;
}

void TWorkersModel::RefreshFiles(const QString& ACode) {
    FFiles->Close();
    FFiles->SetParam(QStringLiteral("prmCD_WORKER"), ACode);
    FFiles->Open();
    FFilesOwner = ACode;
}

std::unique_ptr<TFileWorkerOrm> TWorkersModel::GetCurrentFile() const {
    auto file = std::make_unique<TFileWorkerOrm>(DisplayFormats());
    if (FFiles->Active() && !FFiles->Eof()) CopyRow(*FFiles, *file);
    return file;
}

bool TWorkersModel::FileExistsPreviously(const QString& ACode, const QString& AName) const {
    return FilesOf(ACode).Exists(AName);
}

void TWorkersModel::ImportFile(const QString& ACode, const QString& APath) {
    FilesOf(ACode).Import(APath);
}

void TWorkersModel::ReplaceFile(const QString& ACode, const QString& APath) {
    FilesOf(ACode).Replace(APath);
}

bool TWorkersModel::FileOfLoadedWorker(qint64 AId) const {
    if (FFilesOwner.isEmpty()) return false;
    auto query = DBController().GetQuery({QStringLiteral(
        "SELECT 1 FROM FILES_WORKER WHERE ID_FILE_WORKER = :prmID AND CD_WORKER = :prmCD_WORKER")});
    query->SetParam(QStringLiteral("prmID"), AId);
    query->SetParam(QStringLiteral("prmCD_WORKER"), FFilesOwner);
    query->Open();
    return !query->Eof();
}

void TWorkersModel::DeleteFile(qint64 AId) {
    if (!FileOfLoadedWorker(AId) || !FilesOf(FFilesOwner).Delete(AId)) throw Exception(FileNotFound);
}

void TWorkersModel::DeleteFile(const QString& ACode, const QString& AName) {
    RefreshFiles(ACode);
    DeleteFile(FilesOf(ACode).IdOfName(AName));
}

QString TWorkersModel::ExportFile(const QString& AFolder, qint64 AId) {
    if (!FileOfLoadedWorker(AId)) {
        ShowMessage(DocumentNotFound);
        return QString();
    }
    return FilesOf(FFilesOwner).Export(AFolder, AId);
}

QString TWorkersModel::ExportFileTemp(const QString& AFolder, qint64 AId) {
    if (!FileOfLoadedWorker(AId)) {
        ShowMessage(DocumentNotFound);
        return QString();
    }
    return FilesOf(FFilesOwner).ExportTemp(AFolder, AId);
}

void RegisterWorkersListQuery() {
    QList<TListQueryField> fields;
    for (const TOrmColumn& column : OrmColumns(WorkerColumns()))
        if (column.Name != u"HIS_PASSWORD" && column.Name != u"IMG_PHOTO")
            fields << TListQueryField{column.Name, column.Kind};
    RegisterListQuery({QStringLiteral("WORKERS"), {}, DMWorkers::QWorkers(), fields});
}
