#include "ModelMasterData.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.Tools.h"

TMasterDataModel::TMasterDataModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                   TMasterDataSQL ASQL, QString AKeyField)
    : TDBCustomModel(ADBController, ADisplayFormats), FSQL(std::move(ASQL)), FKeyField(std::move(AKeyField)),
      FMain(ADBController.GetQuery(FSQL.Main)) {
    SetOriginalQuery(FSQL.Main);
    SetDBIntegrity(std::make_unique<TDBIntegrity>(ADBController));
}

TMasterDataModel::~TMasterDataModel() = default;

TQuery& TMasterDataModel::AttachListReader(std::function<void()> AFinish) {
    FFinishListReader = std::move(AFinish);
    return *FMain;
}

void TMasterDataModel::FinishListReader() const {
    if (!FFinishListReader) return;
    const auto finish = std::move(FFinishListReader);
    FFinishListReader = nullptr;
    finish();
}

bool TMasterDataModel::ExecuteSearch(const QString& AText) {
    FinishListReader();
    FMain->Close();
    if (FSearchTexts) FSearchTexts->ApplyTo(*this);
    ApplySearchQuery(*FMain, AText);
    FMain->Open();
    return true;
}

void TMasterDataModel::Refresh() {
    FinishListReader();
    FMain->Close();
    FMain->Open();
}

bool TMasterDataModel::TableIsEmpty() const {
    auto query = DBController().GetQuery({QStringLiteral("SELECT COUNT(1) FROM (") + FSQL.Main.join(u' ') +
                                          QStringLiteral(") ROWS_OF_TABLE")});
    query->Open();
    return query->Value(0).toLongLong() == 0;
}

std::unique_ptr<TCustomOrm> TMasterDataModel::GetCurrentRecord() const {
    auto record = NewRecord();
    CopyRow(MainQuery(), *record);
    CompleteRecord(*record);
    return record;
}

std::unique_ptr<TCustomOrm> TMasterDataModel::FindRecord(const QString& ACode) const {
    if (!FitsKey(ACode)) return nullptr;
    auto query = DBController().GetQuery(FSQL.ByKey);
    query->SetParam(QStringLiteral("prm") + FKeyField, ACode);
    auto record = NewRecord();
    if (!ReadRecord(*query, *record)) return nullptr;
    CompleteRecord(*record);
    return record;
}

bool TMasterDataModel::FitsKey(const QString& ACode) const {
    return !ACode.isEmpty() && ACode.size() <= NewRecord()->Field(FKeyField).Size();
}

TMasterFailureTexts StandardFailureTexts() {
    return {QStringLiteral("Insert imposible!  There is a problem with this operation"),
            QStringLiteral("Update Imposible!  There is a problem with this operation"),
            QStringLiteral("Delete Imposible!  There is a problem with this operation"),
            QStringLiteral("Record not found!")};
}

QString InvalidCodeMessage(const QString& ACode) {
    QString invalid;
    if (!TTools::ContainsInvalidCharacterForCode(ACode, invalid)) return QString();
    return QStringLiteral("Code contains invalid character: ") + invalid;
}

QString InvalidCodeMessage(const TCustomOrm& ARecord, const QString& AKeyField) {
    if (ARecord.SameAsStored(AKeyField)) return QString();
    return InvalidCodeMessage(ARecord.Field(AKeyField).AsString());
}

bool TMasterDataModel::BusinessRulesValidate(TCustomOrm& ARecord) {
    const QString message = InvalidCodeMessage(ARecord, FKeyField);
    if (message.isEmpty()) return true;
    ShowMessage(message);
    return false;
}

void TMasterDataModel::Insert(TCustomOrm& ARecord) {
    Guarded([&] { InsertRecord(FSQL.Insert, ARecord); }, FailureTexts().Insert);
}

void TMasterDataModel::Update(TCustomOrm& ANew, TCustomOrm& AOld) {
    const QVariantMap old{{QStringLiteral("prmOLD_") + FKeyField, AOld.Field(FKeyField).SQLValue()}};
    ANew.TakeStoredVersionOf(AOld);
    Guarded([&] { UpdateRecord(FSQL.Update, ANew, old, {}, {FKeyField}); }, FailureTexts().Update);
    AOld.KeepWrittenValues(ANew);
}

void TMasterDataModel::Delete(TCustomOrm& ARecord) {
    Guarded([&] { DeleteRecord(FSQL.Delete, ARecord); }, FailureTexts().Delete);
}

bool TMasterDataModel::IsReferenced(const QString& ACode) const {
    TDBIntegrity& integrity = *DBIntegrity();
    integrity.ClearOriginalValues();
    integrity.AddOriginalValue(ACode);
    return integrity.IsReferenced();
}

bool TMasterDataModel::CodeFixed(const QString& ACode) const {
    if (IsReferenced(ACode)) return true;
    for (const QString& table : FCodeFixingTables) {
        auto query = DBController().GetQuery(TDBIntegrity::CountingQuery(table, {FKeyField}));
        query->SetParam(QStringLiteral("prmPARAM00"), ACode);
        query->Open();
        if (query->Value(0).toLongLong() > 0) return true;
    }
    return false;
}

bool TMasterDataModel::CodeExists(const QString& ACode, const QString& AOriginalCode) const {
    TDBIntegrity& integrity = *DBIntegrity();
    integrity.ClearOriginalValues();
    if (!AOriginalCode.isEmpty()) integrity.AddOriginalValue(AOriginalCode);
    integrity.ClearCurrentValues();
    std::unique_ptr<TCustomOrm> probe = NewRecord();
    probe->Edit();
    probe->Field(FKeyField).SetAsString(ACode);
    integrity.AddCurrentValue(&probe->Field(FKeyField));
    probe->Cancel();
    return integrity.Exists();
}
