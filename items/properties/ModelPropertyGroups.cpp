#include "ModelPropertyGroups.h"

#include "DMPropertyGroups.h"
#include "ItemCodes.h"
#include "ModelPropertyTypes.h"

namespace {

const QString GroupParam = QStringLiteral("prmCD_PROPERTY_GROUP");
const QString TypeParam = QStringLiteral("prmCD_PROPERTY_TYPE");
const QString ItemParam = QStringLiteral("prmCD_ITEM");
constexpr int GroupWidth = 20;

} // namespace

TPropertyGroupsModel::TPropertyGroupsModel(TDBController& ADBController,
                                           const TDisplayFormats& ADisplayFormats, bool AInitialize)
    : TMasterDataModel(ADBController, ADisplayFormats, DMPropertyGroups::Statements,
                       QStringLiteral("CD_PROPERTY_GROUP")),
      FProperties(ADBController.GetQuery(DMPropertyGroups::QProperties)) {
    OrderBy() << TOrderField{QStringLiteral("CD_PROPERTY_GROUP"), ftWideString};
    if (AInitialize) DoInitialize();
}

TPropertyGroupsModel::~TPropertyGroupsModel() = default;

void TPropertyGroupsModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    DBIntegrity()->AddRefOrigin(QStringLiteral("PROPERTY_GROUPS"), {QStringLiteral("CD_PROPERTY_GROUP")});
    DBIntegrity()->AddReference(QStringLiteral("PROPERTIES"), {QStringLiteral("CD_PROPERTY_GROUP")});
    DBIntegrity()->AddReference(QStringLiteral("FAMILIES"), {QStringLiteral("CD_PROPERTY_GROUP")});
    SetStringOfValues(
        SearchedTextExpression(DBController().DBType(), Collate(), DMPropertyGroups::SearchedColumns));
    ExecuteSearch(QString());
    RefreshProperties();
}

void TPropertyGroupsModel::InitializeReports() {
    ConfigureReporting(QStringLiteral("PROPERTY_GROUPS"), MainQuery());
    RefreshProperties();
    ConfigureReporting(QStringLiteral("PROPERTIES"), *FProperties);
}

std::unique_ptr<TCustomOrm> TPropertyGroupsModel::NewRecord() const {
    return std::make_unique<TPropertyGroupOrm>(DisplayFormats());
}

TMasterFailureTexts TPropertyGroupsModel::FailureTexts() const {
    return {QStringLiteral("Insert Impossible"), QStringLiteral("Update Impossible"),
            QStringLiteral("Delete Impossible"), QStringLiteral("Record not Found")};
}

void TPropertyGroupsModel::Insert(TCustomOrm& ARecord) {
    try {
        InsertRecord(SQL().Insert, ARecord);
    } catch (const std::exception& failure) {
        throw EcvModelInsertImpossible(FailureTexts().Insert, QString::fromUtf8(failure.what()));
    }
}

void TPropertyGroupsModel::Update(TCustomOrm& ANew, TCustomOrm& AOld) {
    // Written only over the row as the old record read it.
    ANew.TakeStoredVersionOf(AOld);
    const QVariantMap old{{QStringLiteral("prmOLD_CD_PROPERTY_GROUP"), AOld.Field(KeyField()).SQLValue()}};
    try {
        UpdateRecord(SQL().Update, ANew, old, {}, {KeyField()});
    } catch (const EcvModelRecordNotFound&) {
        throw EcvModelRecordNotFound(FailureTexts().NotFound);
    } catch (const std::exception& failure) {
        throw EcvModelUpdateImpossible(FailureTexts().Update, QString::fromUtf8(failure.what()));
    }
}

void TPropertyGroupsModel::Delete(TCustomOrm& ARecord) {
    try {
        DeleteRecord(SQL().Delete, ARecord);
    } catch (const EcvModelRecordNotFound&) {
        throw EcvModelRecordNotFound(FailureTexts().NotFound);
    } catch (const std::exception& failure) {
        throw EcvModelDeleteImpossible(FailureTexts().Delete, QString::fromUtf8(failure.what()));
    }
}

std::unique_ptr<TPropertyGroupOrm> TPropertyGroupsModel::GetCurrent() const {
    auto record = std::make_unique<TPropertyGroupOrm>(DisplayFormats());
    CopyRow(MainQuery(), *record);
    return record;
}

bool TPropertyGroupsModel::Locate(const QString& ACode) {
    if (!FindRecord(ACode)) return false;
    FLocatedGroup = ACode;
    return true;
}

// Members

void TPropertyGroupsModel::RefreshProperties() {
    FProperties->Close();
    FProperties->SetKeyParam(GroupParam, FLocatedGroup, GroupWidth);
    FProperties->Open();
}

void TPropertyGroupsModel::NextProperty() {
    FProperties->Next();
}

bool TPropertyGroupsModel::PropertiesEof() const {
    return !FProperties->Active() || FProperties->Eof();
}

std::unique_ptr<TPropertyOrm> TPropertyGroupsModel::GetCurrentProperty() const {
    auto member = std::make_unique<TPropertyOrm>(DisplayFormats());
    CopyRow(*FProperties, *member);
    return member;
}

bool TPropertyGroupsModel::PropertyTypeExists(const TPropertyOrm& AMember) const {
    auto query = DBController().GetQuery(DMPropertyGroups::QPropertyTypeExists);
    query->SetKeyParam(GroupParam, AMember.FCD_PROPERTY_GROUP->AsString(), GroupWidth);
    query->SetKeyParam(TypeParam, AMember.FCD_PROPERTY_TYPE->AsString(), GroupWidth);
    query->Open();
    return !query->Eof() && query->Value(0).toLongLong() > 0;
}

int TPropertyGroupsModel::GetNextPropertyNum(const QString& AGroup) const {
    auto query = DBController().GetQuery(DMPropertyGroups::QMaxPropertyNum);
    query->SetKeyParam(GroupParam, AGroup, GroupWidth);
    query->Open();
    if (query->Eof() || query->Value(0).isNull()) return 1;
    return query->Value(0).toInt() + 1;
}

bool TPropertyGroupsModel::InsertProperty(const TPropertyOrm& AMember) {
    const QString group = AMember.FCD_PROPERTY_GROUP->AsString();
    TTransaction transaction(DBController());
    auto lock = DBController().GetQuery(DMPropertyGroups::LockGroup(DBController().DBType()));
    lock->SetKeyParam(GroupParam, group, GroupWidth);
    lock->Open();
    if (PropertyTypeExists(AMember)) return false;
    auto insert = DBController().GetQuery(DMPropertyGroups::InsertProperty);
    insert->SetParam(GroupParam, group);
    insert->SetParam(QStringLiteral("prmNM_PROPERTY"), GetNextPropertyNum(group));
    insert->SetParam(TypeParam, AMember.FCD_PROPERTY_TYPE->AsString());
    insert->ExecSQL();
    transaction.Commit();
    return true;
}

void TPropertyGroupsModel::DeleteProperty(const TPropertyOrm& AMember) {
    auto remove = DBController().GetQuery(DMPropertyGroups::DeleteProperty);
    remove->SetParam(GroupParam, AMember.FCD_PROPERTY_GROUP->AsString());
    remove->SetParam(QStringLiteral("prmNM_PROPERTY"), AMember.FNM_PROPERTY->AsInteger());
    remove->ExecSQL();
}

// Item values

QStringList TPropertyGroupsModel::Column(const QStringList& ASQL, const QString& AParam, const QString& AKey,
                                         int AWidth) const {
    auto query = DBController().GetQuery(ASQL);
    query->SetKeyParam(AParam, AKey, AWidth);
    QStringList values;
    for (query->Open(); !query->Eof(); query->Next())
        if (!query->IsNull(query->FieldName(0))) values << query->Value(0).toString().trimmed();
    return values;
}

QStringList TPropertyGroupsModel::GetGroupPropertiesOf(const QString& AGroup) const {
    return Column(DMPropertyGroups::QGroupProperties, GroupParam, AGroup, GroupWidth);
}

QStringList TPropertyGroupsModel::GetItemPropertiesOf(const QString& AItem) const {
    return Column(DMPropertyGroups::QItemProperties, ItemParam, AItem, ItemCodeWidth);
}

void TPropertyGroupsModel::CleanUpItemProperties(const QString& AGroup) {
    const QStringList members = GetGroupPropertiesOf(AGroup);
    const QStringList items = Column(DMPropertyGroups::QItemsOfGroup, GroupParam, AGroup, GroupWidth);
    TTransaction transaction(DBController());
    for (const QString& item : items) {
        const QStringList held = GetItemPropertiesOf(item);
        for (const QString& type : members)
            if (!held.contains(type)) InsertItemProperty(item, type);
        for (const QString& type : held)
            if (!members.contains(type)) DeleteItemProperty(item, type);
    }
    transaction.Commit();
}

void TPropertyGroupsModel::InsertItemProperty(const QString& AItem, const QString& APropertyType) {
    const TPropertyTypesModel types(DBController(), DisplayFormats(), false);
    const std::unique_ptr<TPropertyTypeOrm> type = types.Find(APropertyType);
    if (!type) throw EcvModelRecordNotFound(FailureTexts().NotFound);
    QVariant value;
    if (type->FALLOW_NULL->AsString() != QLatin1String("Y") && !type->FDEFAULT_VALUE->IsNull())
        value = type->FDEFAULT_VALUE->AsString();
    auto insert = DBController().GetQuery(DMPropertyGroups::InsertItemProperty);
    insert->SetParam(ItemParam, AItem);
    insert->SetParam(TypeParam, APropertyType);
    insert->SetParam(QStringLiteral("prmPROPERTY_VALUE"), value);
    insert->ExecSQL();
}

void TPropertyGroupsModel::DeleteItemProperty(const QString& AItem, const QString& APropertyType) {
    auto remove = DBController().GetQuery(DMPropertyGroups::DeleteItemProperty);
    remove->SetParam(ItemParam, AItem);
    remove->SetParam(TypeParam, APropertyType);
    remove->ExecSQL();
}
