#include "ModelItemTypes.h"

#include "Corvelan.Exceptions.h"
#include "DMItemTypes.h"
#include "ItemCodes.h"

namespace {

const QString ItemTypeKey = QStringLiteral("CD_ITEM_TYPE");

} // namespace

TDataModuleItemTypes::TDataModuleItemTypes(TDBController& ADBController)
    : QMeasureUnits(ADBController.GetQuery(DMItemTypes::QMeasureUnits)),
      QMnfStations(ADBController.GetQuery(DMItemTypes::QMnfStations)),
      QPackageTypes(ADBController.GetQuery(DMItemTypes::QPackageTypes)),
      QWarnings(ADBController.GetQuery(DMItemTypes::QWarnings)) {}

TItemTypesModel::TItemTypesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                 bool AInitialize)
    : TMasterDataModel(ADBController, ADisplayFormats, DMItemTypes::Statements, ItemTypeKey),
      FDataModule(std::make_unique<TDataModuleItemTypes>(ADBController)) {
    OrderBy() << TOrderField{ItemTypeKey, ftWideString};
    if (AInitialize) DoInitialize();
}

TItemTypesModel::~TItemTypesModel() = default;

QString TItemTypesModel::SearchExpression(TDBType ADBType) {
    if (!IsInterbaseDialect(ADBType) && ADBType != TDBType::dbtMSSQL) return QString();
    return SearchedTextExpression(ADBType, CollateFor(ADBType), DMItemTypes::SearchedColumns());
}

void TItemTypesModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    DBIntegrity()->AddRefOrigin(QStringLiteral("ITEM_TYPES"), {ItemTypeKey});
    DBIntegrity()->AddReference(QStringLiteral("ITEMS"), {ItemTypeKey});
    SetStringOfValues(SearchExpression(DBController().DBType()));
    ExecuteSearch(QString());
    for (TQuery* list : {FDataModule->QMeasureUnits.get(), FDataModule->QMnfStations.get(),
                         FDataModule->QPackageTypes.get(), FDataModule->QWarnings.get()})
        Reopen(*list);
}

void TItemTypesModel::InitializeReports() {
    ConfigureReporting(QStringLiteral("ITEM_TYPES"), MainQuery());
    ConfigureReporting(QStringLiteral("MEASURE_UNITS"), *FDataModule->QMeasureUnits);
    ConfigureReporting(QStringLiteral("MNF_STATIONS"), *FDataModule->QMnfStations);
    ConfigureReporting(QStringLiteral("PACKAGE_TYPES"), *FDataModule->QPackageTypes);
    ConfigureReporting(QStringLiteral("WARNINGS"), *FDataModule->QWarnings);
}

void TItemTypesModel::Reopen(TQuery& AQuery) {
    AQuery.Close();
    AQuery.Open();
}

// The list's current statement, its order dropped, as a derived table.
std::unique_ptr<TQuery> TItemTypesModel::CurrentResultQuery(const QStringList& ASelect,
                                                            const QStringList& AWhere) const {
    QStringList lines = ASelect;
    lines << QStringLiteral("FROM (");
    for (const QString& line : MainQuery().SQL())
        if (!line.startsWith(QLatin1String("ORDER BY "))) lines << line;
    lines << QStringLiteral(") CURRENT_RESULT");
    lines << AWhere;
    auto query = DBController().GetQuery(lines);
    query->SetParams(MainQuery().Params());
    return query;
}

bool TItemTypesModel::TableIsEmpty() const {
    auto query = CurrentResultQuery({QStringLiteral("SELECT COUNT(1)")}, {});
    query->Open();
    return query->Value(0).toLongLong() == 0;
}

bool TItemTypesModel::InCurrentResult(const QString& ACode) const {
    if (!FitsKey(ACode)) return false;
    auto query = CurrentResultQuery({QStringLiteral("SELECT COUNT(1)")},
                                    {QStringLiteral("WHERE CURRENT_RESULT.CD_ITEM_TYPE = :prmLOCATE_CODE")});
    query->SetParam(QStringLiteral("prmLOCATE_CODE"), ACode);
    query->Open();
    return query->Value(0).toLongLong() > 0;
}

std::unique_ptr<TCustomOrm> TItemTypesModel::NewRecord() const {
    return std::make_unique<TItemTypeOrm>(DisplayFormats());
}

void TItemTypesModel::SetDefaultValues(TCustomOrm& ARecord) {
    for (const QString& flag : TItemTypeOrm::FlagFields())
        ARecord.Field(flag).SetAsString(QStringLiteral("N"));
    ARecord.Field(QStringLiteral("UPDATE_STOCK")).SetAsString(QStringLiteral("Y"));
    ARecord.Field(QStringLiteral("CSG_OBJECT")).SetAsString(QStringLiteral("00"));
}

std::unique_ptr<TItemTypeOrm> TItemTypesModel::GetCurrent() const {
    auto record = std::make_unique<TItemTypeOrm>(DisplayFormats());
    CopyRow(MainQuery(), *record);
    return record;
}

std::unique_ptr<TItemTypeOrm> TItemTypesModel::GetForCD_ITEM(const QString& ACD_ITEM) const {
    const QString code = ACD_ITEM.trimmed();
    if (code.isEmpty()) return nullptr;
    auto query = DBController().GetQuery(DMItemTypes::QItemTypeOfItem);
    query->SetKeyParam(QStringLiteral("prmCD_ITEM"), code, ItemCodeWidth);
    auto record = std::make_unique<TItemTypeOrm>(DisplayFormats());
    if (!ReadRecord(*query, *record)) return nullptr;
    return record;
}

bool TItemTypesModel::PreviouslyExists(const QString& ACode) const {
    return Locate(ACode.trimmed());
}

void TItemTypesModel::RequireInCurrentResult(const TCustomOrm& ARecord) const {
    if (!InCurrentResult(ARecord.Field(ItemTypeKey).AsString())) throw Exception(FailureTexts().NotFound);
}

void TItemTypesModel::Update(TCustomOrm& ANew, TCustomOrm& AOld) {
    RequireInCurrentResult(AOld);
    TMasterDataModel::Update(ANew, AOld);
}

void TItemTypesModel::Delete(TCustomOrm& ARecord) {
    RequireInCurrentResult(ARecord);
    TMasterDataModel::Delete(ARecord);
}
