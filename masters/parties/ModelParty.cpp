#include "ModelParty.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.StoredSecret.h"
#include "Corvelan.UserPassword.h"
#include "ModelMasterData.h"

#include <algorithm>

namespace {

const QString FileNotFound = QStringLiteral("It was impossible find the file to delete");
const QString DocumentNotFound = QStringLiteral("Document not found!");

int KeyWidth(const TPartyDefinition& ADefinition) {
    return PartyColumns::SizeOf(*ADefinition.Columns, ADefinition.KeyField);
}

} // namespace

TPartyModel::TPartyModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                         const TPartyDefinition& ADefinition)
    : TDBCustomModel(ADBController, ADisplayFormats), FDefinition(ADefinition),
      FOriginalCompleteQuery(PartyColumns::SelectList(*ADefinition.Columns, ADefinition.Alias,
                                                      ADefinition.Table, ADefinition.Joins)),
      FSecrets(PartyColumns::SecretNames(*ADefinition.Columns)),
      FList(ADBController.GetQuery(FOriginalCompleteQuery)),
      FFiles(ADBController.GetQuery(DMParties::Files(ADefinition.Files))),
      FSearchTexts(ADBController, ADefinition) {
    SetOriginalQuery(FOriginalCompleteQuery);
    SetQualifiedNames(true);
    OrderBy() << TOrderField{FDefinition.KeyField, ftWideString};
    SetDBIntegrity(std::make_unique<TDBIntegrity>(ADBController));
}

TPartyModel::~TPartyModel() = default;

void TPartyModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    SetSearchTableName(FDefinition.Table);
    DBIntegrity()->AddRefOrigin(FDefinition.Table, {FDefinition.KeyField});
    for (const TPartyReference& reference : FDefinition.References)
        DBIntegrity()->AddReference(reference.Table, {reference.Column});
    Refresh();
}

void TPartyModel::InitializeReports() {
    InitializeLeadingReports();
    for (const TPartyLookupSQL& lookup : FDefinition.Lookups)
        ConfigureReporting(lookup.ReportName, Lookup(lookup.Kind));
    InitializeDetailReports();
    ConfigureReporting(FDefinition.Table, *FList);
}

void TPartyModel::ConfigureFilesReporting() {
    if (!FFiles->Active()) RefreshFiles(FFilesOwner);
    ConfigureReporting(FDefinition.Files.Table, *FFiles);
}

void TPartyModel::OpenList() {
    FList->Open();
    FRow = 0;
}

bool TPartyModel::ExecuteSearch(const QString& AText) {
    FList->Close();
    // The texts the database keeps are read only while they hold this user's expression.
    FSearchTexts.ApplyTo(*this);
    ApplySearchQuery(*FList, AText);
    OpenList();
    return true;
}

void TPartyModel::Refresh() {
    FList->Close();
    OpenList();
}

void TPartyModel::Next() {
    if (FList->Eof()) return;
    FList->Next();
    ++FRow;
}

void TPartyModel::SkipTo(int ARow) {
    Refresh();
    while (FRow < ARow && !FList->Eof())
        Next();
}

void TPartyModel::Prior() {
    SkipTo(std::max(0, FRow - 1));
}

void TPartyModel::Last() {
    const int count = Count();
    SkipTo(std::max(0, count - 1));
}

bool TPartyModel::TableIsEmpty() const {
    return !FList->Active() || (FRow == 0 && FList->Eof());
}

int TPartyModel::Count() {
    if (!FList->Active()) return -1;
    const int row = FRow;
    Refresh();
    int count = 0;
    for (; !FList->Eof(); FList->Next())
        ++count;
    SkipTo(row);
    return count;
}

bool TPartyModel::Situate(const QString& ACode) {
    return Locate(FDefinition.KeyField, ACode, false);
}

bool TPartyModel::Locate(const QString& AField, const QString& AValue, bool ACaseInsensitive) {
    Refresh();
    const int column = FList->FieldIndex(AField);
    if (column < 0) throw Exception(QStringLiteral("Field '%1' not found").arg(AField));
    const Qt::CaseSensitivity sensitivity = ACaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (; !FList->Eof(); Next())
        if (FList->Value(column).toString().compare(AValue, sensitivity) == 0) return true;
    return false;
}

void TPartyModel::CopyCurrent(TCustomOrm& ARecord) const {
    CopyRow(*FList, ARecord);
    ReadSecrets(ARecord);
}

std::unique_ptr<TCustomOrm> TPartyModel::CurrentRecord() const {
    auto record = NewRecord();
    if (!FList->Active() || FList->Eof()) return record;
    CopyCurrent(*record);
    return record;
}

void TPartyModel::ReadSecrets(TCustomOrm& ARecord) const {
    if (FSecrets.isEmpty()) return;
    auto query = DBController().GetQuery(
        {QStringLiteral("SELECT %1 FROM %2").arg(FSecrets.join(QStringLiteral(", ")), FDefinition.Table),
         QStringLiteral("WHERE %1 = :prmKEY").arg(FDefinition.KeyField)});
    query->SetParam(QStringLiteral("prmKEY"), ARecord.Field(FDefinition.KeyField).SQLValue());
    query->Open();
    if (query->Eof()) return;
    ARecord.Edit();
    for (const QString& name : FSecrets)
        ARecord.Field(name).SetAsVariant(query->Value(name));
    ARecord.Post();
}

std::unique_ptr<TCustomOrm> TPartyModel::RestrictTo(const QString& ACode) {
    FList->Close();
    FList->SetSQL(
        FOriginalCompleteQuery +
        QStringList{QStringLiteral("WHERE %1.%2 = :prmKEY").arg(FDefinition.Alias, FDefinition.KeyField)});
    FList->SetKeyParam(QStringLiteral("prmKEY"), ACode.toUpper(), KeyWidth(FDefinition));
    OpenList();
    return CurrentRecord();
}

std::unique_ptr<TCustomOrm> TPartyModel::LoadByCode(const QString& ACode) {
    // Always from the stored text: a search or restriction before must not change the row found.
    FList->Close();
    FList->SetSQL(
        FOriginalCompleteQuery +
        QStringList{QStringLiteral("WHERE %1.%2 = :prmKEY").arg(FDefinition.Alias, FDefinition.KeyField)});
    FList->SetKeyParam(QStringLiteral("prmKEY"), ACode, KeyWidth(FDefinition));
    OpenList();
    if (FList->Eof()) return nullptr;
    return CurrentRecord();
}

void PackAscending(TCustomOrm& ARecord, const QStringList& AColumns) {
    QList<qint64> values;
    for (const QString& name : AColumns) {
        const TOrmField& field = ARecord.Field(name);
        if (!field.IsNull() && !values.contains(field.AsInteger())) values << field.AsInteger();
    }
    std::sort(values.begin(), values.end());
    for (qsizetype i = 0; i < AColumns.size(); ++i) {
        TOrmField& field = ARecord.Field(AColumns[i]);
        if (i < values.size())
            field.SetAsInteger(values[i]);
        else
            field.Clear();
    }
}

bool TPartyModel::BusinessRulesValidate(TCustomOrm& ARecord) {
    const bool editing = ARecord.State() != dsBrowse;
    if (!editing) ARecord.Edit();
    for (const QStringList& group : FDefinition.PackedColumns)
        PackAscending(ARecord, group);
    if (!editing) ARecord.Post();
    const QString message = InvalidCodeMessage(ARecord, FDefinition.KeyField);
    if (message.isEmpty()) return true;
    ShowMessage(message);
    return false;
}

bool TPartyModel::IsStoredSecret(const TOrmField& AField, const QString& AValue,
                                 const QString& AOwnCode) const {
    // Only a digest is recognised in another row: a plain value there is an old row's
    // password, never a reason to store a new one in the clear.
    const bool anyRow = IsSecretDigest(AValue);
    if (!anyRow && AOwnCode.isEmpty()) return false;
    auto query = DBController().GetQuery(
        {QStringLiteral("SELECT 1 FROM %1").arg(FDefinition.Table),
         QStringLiteral("WHERE %1 = :prmVALUE").arg(AField.FieldName()),
         anyRow ? QString() : QStringLiteral("AND %1 = :prmKEY").arg(FDefinition.KeyField)});
    query->SetKeyParam(QStringLiteral("prmVALUE"), AValue, AField.Size());
    if (!anyRow) query->SetParam(QStringLiteral("prmKEY"), AOwnCode);
    query->Open();
    return !query->Eof();
}

QVariantMap TPartyModel::SecretParams(const TCustomOrm& ARecord, const QString& AOwnCode) const {
    QVariantMap params;
    for (const QString& name : FSecrets) {
        const TOrmField& field = ARecord.Field(name);
        const QString value = field.AsString();
        QVariant written;
        // A value read from the table (its own row, or a digest of a copied party) is kept as it is.
        if (!value.isEmpty())
            written = IsStoredSecret(field, value, AOwnCode) ? value : SaltedPasswordDigest(value);
        params.insert(QStringLiteral("prm") + name, written);
    }
    return params;
}

bool TPartyModel::CheckSecret(const QString& ACode, const QString& AColumn, const QString& APassword) {
    if (!FSecrets.contains(AColumn))
        throw Exception(QStringLiteral("%1 is no secret column of %2").arg(AColumn, FDefinition.Table));
    return CheckStoredSecret(DBController(), {FDefinition.Table, FDefinition.KeyField, ACode, AColumn},
                             APassword);
}

void TPartyModel::ExecWrite(const QStringList& ASQL, const TCustomOrm& ARecord,
                            const QVariantMap& AParams) const {
    auto query = DBController().GetQuery(ASQL);
    BindRecord(*query, ARecord);
    query->SetParams(AParams);
    query->ExecSQL();
}

bool TPartyModel::ExistsCode(const QString& ACode) const {
    auto query = DBController().GetQuery({QStringLiteral("SELECT 1 FROM %1").arg(FDefinition.Table),
                                          QStringLiteral("WHERE %1 = :prmKEY").arg(FDefinition.KeyField)});
    query->SetKeyParam(QStringLiteral("prmKEY"), ACode, KeyWidth(FDefinition));
    query->Open();
    return !query->Eof();
}

void TPartyModel::Insert(TCustomOrm& ARecord) {
    const QStringList sql = PartyColumns::InsertStatement(*FDefinition.Columns, FDefinition.Table);
    const QVariantMap secrets = SecretParams(ARecord, QString());
    if (FDefinition.Texts.Insert.isEmpty()) {
        ExecWrite(sql, ARecord, secrets);
        return;
    }
    try {
        ExecWrite(sql, ARecord, secrets);
    } catch (const Exception& e) {
        std::throw_with_nested(EcvModelInsertImpossible(FDefinition.Texts.Insert, e.Message()));
    }
}

void TPartyModel::Update(TCustomOrm& ANew, TCustomOrm& AOld) {
    const QString oldCode = AOld.Field(FDefinition.KeyField).AsString();
    if (!ExistsCode(oldCode)) throw EcvModelRecordNotFound(FDefinition.Texts.NotFound);
    TTransaction transaction(DBController());
    RequireStoredRowUnchanged(FDefinition.Table, AOld);
    QVariantMap params = SecretParams(ANew, oldCode);
    params.insert(QStringLiteral("prmOLD_") + FDefinition.KeyField, oldCode);
    try {
        ExecWrite(
            PartyColumns::UpdateStatement(*FDefinition.Columns, FDefinition.Table, FDefinition.KeyField),
            ANew, params);
    } catch (const Exception& e) {
        std::throw_with_nested(EcvModelUpdateImpossible(FDefinition.Texts.Update, e.Message()));
    }
    transaction.Commit();
    for (const TCustomOrm* record : {&AOld, &ANew})
        record->KeepWrittenValues(ANew);
}

void TPartyModel::Delete(TCustomOrm& ARecord) {
    const QString code = ARecord.Field(FDefinition.KeyField).AsString();
    if (!ExistsCode(code)) throw EcvModelRecordNotFound(FDefinition.Texts.NotFound);
    try {
        TTransaction transaction(DBController());
        const QStringList tables = FDefinition.Dependants + QStringList{FDefinition.Table};
        for (const QString& table : tables) {
            auto query =
                DBController().GetQuery({QStringLiteral("DELETE FROM %1").arg(table),
                                         QStringLiteral("WHERE %1 = :prmKEY").arg(FDefinition.KeyField)});
            query->SetParam(QStringLiteral("prmKEY"), code);
            query->ExecSQL();
        }
        transaction.Commit();
    } catch (const Exception& e) {
        throw EcvModelDeleteImpossible(FDefinition.Texts.Delete, e.Message());
    }
}

TQuery& TPartyModel::Lookup(TPartyLookup AKind) {
    auto found = FLookups.find(AKind);
    if (found != FLookups.end()) return *found->second;
    const auto definition =
        std::find_if(FDefinition.Lookups.cbegin(), FDefinition.Lookups.cend(),
                     [AKind](const TPartyLookupSQL& lookup) { return lookup.Kind == AKind; });
    if (definition == FDefinition.Lookups.cend())
        throw Exception(QStringLiteral("The %1 model has no such lookup list").arg(FDefinition.Table));
    auto query = DBController().GetQuery(definition->SQL);
    query->Open();
    return *FLookups.emplace(AKind, std::move(query)).first->second;
}

void TPartyModel::RefreshLookup(TPartyLookup AKind) {
    TQuery& query = Lookup(AKind);
    query.Close();
    query.Open();
}

QStringList TPartyModel::LookupCodes(TPartyLookup AKind) {
    RefreshLookup(AKind);
    TQuery& query = Lookup(AKind);
    QStringList codes;
    for (; !query.Eof(); query.Next())
        codes << query.Value(0).toString().trimmed();
    query.Close();
    query.Open();
    return codes;
}

TAttachedFiles TPartyModel::FilesOf(const QString& ACode) const {
    TAttachedFiles files(DBController(), FDefinition.Files);
    files.SetOwner(ACode);
    return files;
}

void TPartyModel::RefreshFiles(const QString& ACode) {
    FFiles->Close();
    FFiles->SetParam(QStringLiteral("prm") + FDefinition.Files.OwnerColumn, ACode);
    FFiles->Open();
    FFilesOwner = ACode;
}

void TPartyModel::NextFile() {
    FFiles->Next();
}

std::unique_ptr<TCustomOrm> TPartyModel::CurrentFile() const {
    auto file = NewFileRecord();
    if (FFiles->Active() && !FFiles->Eof()) CopyRow(*FFiles, *file);
    return file;
}

bool TPartyModel::FileExistsPreviously(const QString& ACode, const QString& AName) const {
    return FilesOf(ACode).Exists(AName);
}

void TPartyModel::ImportFile(const QString& ACode, const QString& APath) {
    FilesOf(ACode).Import(APath);
}

void TPartyModel::ReplaceFile(const QString& ACode, const QString& APath) {
    FilesOf(ACode).Replace(APath);
}

bool TPartyModel::FileOfLoadedParty(qint64 AId) const {
    if (FFilesOwner.isEmpty()) return false;
    const TAttachmentTable& table = FDefinition.Files;
    auto query = DBController().GetQuery(
        {QStringLiteral("SELECT 1 FROM %1").arg(table.Table),
         QStringLiteral("WHERE %1 = :prmID AND %2 = :prmOWNER").arg(table.IdColumn, table.OwnerColumn)});
    query->SetParam(QStringLiteral("prmID"), AId);
    query->SetParam(QStringLiteral("prmOWNER"), FFilesOwner);
    query->Open();
    return !query->Eof();
}

void TPartyModel::DeleteFile(qint64 AId) {
    if (!FileOfLoadedParty(AId) || !FilesOf(FFilesOwner).Delete(AId)) throw Exception(FileNotFound);
}

void TPartyModel::DeleteFile(const QString& ACode, const QString& AName) {
    DeleteFile(FilesOf(ACode).IdOfName(AName));
}

QString TPartyModel::ExportFile(const QString& AFolder, qint64 AId) {
    if (!FileOfLoadedParty(AId)) {
        ShowMessage(DocumentNotFound);
        return QString();
    }
    return FilesOf(FFilesOwner).Export(AFolder, AId);
}

QString TPartyModel::ExportFileTemp(const QString& AFolder, qint64 AId) {
    if (!FileOfLoadedParty(AId)) {
        ShowMessage(DocumentNotFound);
        return QString();
    }
    return FilesOf(FFilesOwner).ExportTemp(AFolder, AId);
}
