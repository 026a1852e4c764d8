#include "ModelParameters.h"

#include "Corvelan.Exceptions.h"

namespace {

TAttachmentTable EnterpriseTable(const QString& AKind) {
    return {QStringLiteral("%1S_ENTERPRISE").arg(AKind), QStringLiteral("ID_%1_ENTERPRISE").arg(AKind),
            QStringLiteral("DS_%1_ENTERPRISE").arg(AKind)};
}

// The widths of the columns that differ between the engines, the narrower of the two.
struct TNarrowColumn {
    const char* Name;
    int Width;
};
constexpr TNarrowColumn NarrowColumns[] = {{"STATE", 30}, {"POSTAL_CODE", 10}, {"COUNTRY", 10}};

} // namespace

TParametersModel::TParametersModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                   bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats),
      FDM(ADBController), FFiles{TAttachedFiles(ADBController, EnterpriseTable(QStringLiteral("FILE"))),
                                 FDM.QFilesEnterprise.get(),
                                 QStringLiteral("Ha sido imposible localizar el archivo a eliminar"),
                                 QStringLiteral("Document not found in Database"),
                                 QStringLiteral("Document not found in Database")},
      FImages{TAttachedFiles(ADBController, EnterpriseTable(QStringLiteral("IMAGE"))),
              FDM.QImagesEnterprise.get(), QStringLiteral("Ha sido imposible localizar la imagen a eliminar"),
              QStringLiteral("No se encontró la Imagen en la base de datos"),
              QStringLiteral("No se encontró el documento en la base de datos")} {
    if (AInitialize) DoInitialize();
}

TParametersModel::~TParametersModel() = default;

void TParametersModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    RefreshFiles();
    RefreshImages();
    RefreshAddressTypes_BDG();
    RefreshAddressTypes_ORD();
    RefreshAddressTypes_DLN();
    RefreshAddressTypes_INV();
    Reopen(*FDM.QPaymentForms);
    Reopen(*FDM.QTaxes);
    RefreshReportGroups();
    RefreshCurrencies();
    Refresh();
}

void TParametersModel::InitializeReports() {
    const QList<QPair<QString, TQuery*>> datasets{
        {QStringLiteral("PAYMENT_FORMS"), FDM.QPaymentForms.get()},
        {QStringLiteral("TAXES"), FDM.QTaxes.get()},
        {QStringLiteral("CURRENCIES"), FDM.QCurrencies.get()},
        {QStringLiteral("CONFIGURATION"), &FDM.QParameters.Current()}};
    for (const auto& [name, query] : datasets)
        SetNamesForReporting(name, *query, ConfigureReporting(name, *query));
}

void TParametersModel::Reopen(TQuery& AQuery) {
    AQuery.Close();
    AQuery.Open();
}

void TParametersModel::Refresh() {
    FDM.QParameters.Refresh();
}

void TParametersModel::RefreshCurrencies() {
    Reopen(*FDM.QCurrencies);
}

void TParametersModel::RefreshAddressTypes_BDG() {
    Reopen(*FDM.QAddressTypes_BDG);
}

void TParametersModel::RefreshAddressTypes_ORD() {
    Reopen(*FDM.QAddressTypes_ORD);
}

void TParametersModel::RefreshAddressTypes_DLN() {
    Reopen(*FDM.QAddressTypes_DLN);
}

void TParametersModel::RefreshAddressTypes_INV() {
    Reopen(*FDM.QAddressTypes_INV);
}

void TParametersModel::RefreshReportGroups() {
    Reopen(*FDM.QReportGroups);
}

std::unique_ptr<TParametersOrm> TParametersModel::GetCurrent() const {
    auto parameters = std::make_unique<TParametersOrm>(DisplayFormats());
    GetCurrent(*parameters);
    return parameters;
}

void TParametersModel::GetCurrent(TParametersOrm& AParameters) const {
    if (FDM.QParameters.ReadCurrent(AParameters)) return;
    AParameters.Edit();
    AParameters.Clear();
    AParameters.FCD_PARAMETERS->SetAsInteger(-1);
}

void TParametersModel::CheckNarrowColumns(const TParametersOrm& AParameters) {
    for (const TNarrowColumn& column : NarrowColumns) {
        const QString value = AParameters.Field(QString::fromLatin1(column.Name)).AsString();
        if (value.size() > column.Width)
            throw Exception(QStringLiteral("%1 may hold at most %2 characters; \"%3\" has %4.")
                                .arg(QString::fromLatin1(column.Name))
                                .arg(column.Width)
                                .arg(value)
                                .arg(value.size()));
    }
}

void TParametersModel::Save(const TParametersOrm& AParameters, const QString& AUser) {
    CheckNarrowColumns(AParameters);
    FDM.QParameters.Append(AParameters, AUser);
    Refresh();
}

void TParametersModel::SaveOwnColumns(const TParametersOrm& AParameters, const QStringList& AOwnColumns,
                                      const QString& AUser) {
    CheckNarrowColumns(AParameters);
    TParametersOrm newest(DisplayFormats());
    FDM.QParameters.AppendOnNewest(newest, AParameters, AOwnColumns, AUser);
    Refresh();
}

void TParametersModel::CheckParameterRowExist() const {
    if (FDM.QParameters.RowCount() == 0)
        throw Exception(QStringLiteral("There isn't configuration information on Database"));
}

void InsertUnlessFound(TDBController& ADB, const QStringList& AFind, const QStringList& AInsert,
                       const QString& AUser) {
    auto find = ADB.GetQuery(AFind);
    find->SetParam(QStringLiteral("prmCD_USER"), AUser);
    find->Open();
    if (!find->Eof()) return;
    auto insert = ADB.GetQuery(AInsert);
    insert->SetParam(QStringLiteral("prmCD_USER"), AUser);
    insert->ExecSQL();
}

void AddEnterpriseUser(TDBController& ADB, const QString& AUser, bool AIgnoreCase) {
    InsertUnlessFound(ADB, DMParameters::FindUser(ADB.DBType(), AIgnoreCase), DMParameters::InsertUser,
                      AUser);
}

void TParametersModel::CheckUserInDB(const QString& AUser) {
    AddEnterpriseUser(DBController(), AUser, true);
}

void TParametersModel::CheckUserInDocStatesConstraints(const QString& AUser) {
    TTransaction transaction(DBController());
    auto count = DBController().GetQuery(DMParameters::CountUserConstraints);
    count->SetParam(QStringLiteral("prmCD_USER"), AUser);
    count->Open();
    if (count->Value(0).toLongLong() > 0) return;
    auto copy = DBController().GetQuery(DMParameters::CopyDefaultConstraints(DBController().DBType()));
    copy->SetParam(QStringLiteral("prmCD_USER"), AUser);
    copy->ExecSQL();
    transaction.Commit();
}

void TParametersModel::RefreshAttachments(TAttachments& AFiles) {
    Reopen(*AFiles.List);
    AFiles.Eof = AFiles.List->Eof();
}

void TParametersModel::NextAttachment(TAttachments& AFiles) {
    AFiles.List->Next();
    AFiles.Eof = AFiles.List->Eof();
}

void TParametersModel::DeleteAttachment(TAttachments& AFiles, qint64 AId) {
    if (!AFiles.Store.Delete(AId)) throw Exception(AFiles.NotFoundOnDelete);
}

QString TParametersModel::Exported(const QString& APath, const QString& ANotFound) const {
    if (APath.isEmpty()) ShowMessage(ANotFound);
    return APath;
}

void TParametersModel::RefreshFiles() {
    RefreshAttachments(FFiles);
}

void TParametersModel::NextFile() {
    NextAttachment(FFiles);
}

std::unique_ptr<TFileEnterpriseOrm> TParametersModel::GetCurrentFile() const {
    auto file = std::make_unique<TFileEnterpriseOrm>(DisplayFormats());
    CopyRow(*FFiles.List, *file);
    return file;
}

void TParametersModel::ImportFile(const QString& APath) {
    FFiles.Store.Import(APath);
}

void TParametersModel::ReplaceFile(const QString& APath) {
    FFiles.Store.Replace(APath);
}

void TParametersModel::DeleteFile(qint64 AId) {
    DeleteAttachment(FFiles, AId);
}

void TParametersModel::DeleteFile(const QString& AName) {
    DeleteAttachment(FFiles, FFiles.Store.IdOfName(AName));
}

QString TParametersModel::ExportFile(const QString& AFolder, qint64 AId) {
    return Exported(FFiles.Store.Export(AFolder, AId), FFiles.NotFoundOnExport);
}

QString TParametersModel::ExportFileTemp(const QString& AFolder, qint64 AId) {
    return Exported(FFiles.Store.ExportTemp(AFolder, AId), FFiles.NotFoundOnView);
}

bool TParametersModel::FileExistsPreviously(const QString& AName) const {
    return FFiles.Store.Exists(AName);
}

void TParametersModel::RefreshImages() {
    RefreshAttachments(FImages);
}

void TParametersModel::NextImage() {
    NextAttachment(FImages);
}

std::unique_ptr<TImageEnterpriseOrm> TParametersModel::GetCurrentImage() const {
    auto image = std::make_unique<TImageEnterpriseOrm>(DisplayFormats());
    CopyRow(*FImages.List, *image);
    return image;
}

void TParametersModel::ImportImage(const QString& APath) {
    FImages.Store.Import(APath);
}

void TParametersModel::ReplaceImage(const QString& APath) {
    FImages.Store.Replace(APath);
}

void TParametersModel::DeleteImage(qint64 AId) {
    DeleteAttachment(FImages, AId);
}

void TParametersModel::DeleteImage(const QString& AName) {
    DeleteAttachment(FImages, FImages.Store.IdOfName(AName));
}

QString TParametersModel::ExportImage(const QString& AFolder, qint64 AId) {
    return Exported(FImages.Store.Export(AFolder, AId), FImages.NotFoundOnExport);
}

QString TParametersModel::ExportImageTemp(const QString& AFolder, qint64 AId) {
    return Exported(FImages.Store.ExportTemp(AFolder, AId), FImages.NotFoundOnView);
}

bool TParametersModel::ImageExistsPreviously(const QString& AName) const {
    return FImages.Store.Exists(AName);
}
