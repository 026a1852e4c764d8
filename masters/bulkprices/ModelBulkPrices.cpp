#include "ModelBulkPrices.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Savepoint.h"
#include "Corvelan.StoredRow.h"
#include "DMBulkPrices.h"
#include "ORMPriceSchema.h"

#include <algorithm>

namespace {

struct TColumnSpec {
    const char* Name;
    TMemColumnKind Kind;
    int Size; // text: characters; decimal: decimals
};

constexpr TColumnSpec ColumnSpecs[bpColumnCount] = {
    {"CHECK_MARK", TMemColumnKind::Text, 1},
    {"PRICE", TMemColumnKind::Decimal, TBulkPricesList::PriceScale},
    {"CD_ITEM", TMemColumnKind::Text, 18},
    {"DS_ITEM", TMemColumnKind::Text, 100},
    {"DIM_X", TMemColumnKind::Decimal, TBulkPricesList::DimensionScale},
    {"DIM_Y", TMemColumnKind::Decimal, TBulkPricesList::DimensionScale},
    {"DIM_Z", TMemColumnKind::Decimal, TBulkPricesList::DimensionScale},
    {"CD_ITEM_TYPE", TMemColumnKind::Text, 3},
    {"MNF_PATH", TMemColumnKind::Text, 12},
    {"CD_FAMILY", TMemColumnKind::Text, 16},
    {"CD_COLOR", TMemColumnKind::Text, 3},
    {"CD_WARNING", TMemColumnKind::Text, 8},
    {"HAS_CONFIGURATION", TMemColumnKind::Text, 1},
    {"WAS_MODIFIED", TMemColumnKind::Text, 1}};

const QString Yes = QStringLiteral("Y");
const QString No = QStringLiteral("N");

const QString PriceList = QStringLiteral("PRICE_LIST");
const QString Schema = QStringLiteral("CD_SCHEMA");
const QString Item = QStringLiteral("CD_ITEM");
const QString Price = QStringLiteral("PRICE");
const QString PricedItem = QStringLiteral("PRICED_ITEM");

const QStringList& Key() {
    static const QStringList key{Schema, Item};
    return key;
}

// The key of the record's price row, as the statements bind it.
QHash<QString, QVariant> RowKeyOf(const TPriceListOrm& ARecord) {
    return {{Schema, ARecord.FCD_SCHEMA->AsString()}, {Item, ARecord.FCD_ITEM->AsString()}};
}

// A decimal read from the engine's exact text; null stays null.
TMemValue ScaledValue(const QVariant& AValue, int AScale) {
    if (AValue.isNull()) return {};
    return ScaledDecimal::Parse(AValue.toString(), AScale);
}

TMemValue TextValue(const QVariant& AValue) {
    return AValue.isNull() ? TMemValue() : TMemValue(AValue.toString());
}

} // namespace

// TBulkPricesList

TBulkPricesList::TBulkPricesList() {
    for (const TColumnSpec& spec : ColumnSpecs)
        FTable.AddColumn({QString::fromLatin1(spec.Name), spec.Kind, spec.Size});
    FTable.SetOnValidate(bpPrice, [](TMemTable& ATable, int) {
        ATable.SetField(bpWasModified, Yes);
        ATable.SetChangedAnything(true);
    });
}

QString TBulkPricesList::ColumnName(int AColumn) {
    return QString::fromLatin1(ColumnSpecs[AColumn].Name);
}

int TBulkPricesList::ColumnOf(const QString& AName) {
    for (int column = 0; column < bpColumnCount; ++column)
        if (AName == QLatin1String(ColumnSpecs[column].Name)) return column;
    return -1;
}

int TBulkPricesList::ScaleOf(int AColumn) {
    return ColumnSpecs[AColumn].Kind == TMemColumnKind::Decimal ? ColumnSpecs[AColumn].Size : -1;
}

QVariant TBulkPricesList::Value(int ARow, int AColumn) const {
    const TMemValue& value = FTable.Value(ARow, AColumn);
    if (const auto* text = std::get_if<QString>(&value)) return *text;
    if (const auto* number = std::get_if<qint64>(&value)) return QVariant::fromValue(*number);
    return {};
}

void TBulkPricesList::SetValue(int ARow, int AColumn, const QVariant& AValue) {
    TMemValue value;
    if (!AValue.isNull())
        value = ScaleOf(AColumn) >= 0 ? TMemValue(AValue.toLongLong()) : TMemValue(AValue.toString());
    FTable.SetValue(ARow, AColumn, std::move(value));
}

void TBulkPricesList::SetPrice(int ARow, std::optional<qint64> AScaled) {
    FTable.SetValue(ARow, bpPrice, AScaled ? TMemValue(*AScaled) : TMemValue());
}

// TBulkPricesModel

TBulkPricesModel::TBulkPricesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                   bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats) {
    if (AInitialize) DoInitialize();
}

TBulkPricesModel::~TBulkPricesModel() = default;

void TBulkPricesModel::DoInitialize() {
    TDBCustomModel::DoInitialize();
    FList.Clear();
    RefreshSchemas();
}

void TBulkPricesModel::RefreshSchemas() {
    const QString current = GetCurrentCD_SCHEMA();
    FSchemas.clear();
    FCurrentSchema = -1;
    auto query = DBController().GetQuery(DMBulkPrices::PriceSchemas);
    for (query->Open(); !query->Eof(); query->Next()) {
        FSchemas.append(
            {query->AsString(QStringLiteral("CD_SCHEMA")), query->AsString(QStringLiteral("DS_SCHEMA"))});
        if (FSchemas.last().Code == current) FCurrentSchema = FSchemas.size() - 1;
    }
}

void TBulkPricesModel::SetCurrentSchema(int AIndex) {
    FCurrentSchema = AIndex >= 0 && AIndex < FSchemas.size() ? AIndex : -1;
}

QString TBulkPricesModel::GetCurrentCD_SCHEMA() const {
    return FCurrentSchema >= 0 ? FSchemas.at(FCurrentSchema).Code : QString();
}

bool TBulkPricesModel::ExecuteSearch(const TBulkPriceSearchOrm& ACriteria, const QString& AOrderBy,
                                     int& ACount) {
    const QString schema = ACriteria.Field(QStringLiteral("CD_SCHEMA")).AsString();
    if (schema.trimmed().isEmpty())
        throw Exception(QStringLiteral("A price schema is needed to search prices"));
    const DMBulkPrices::TSearchStatements statements =
        DMBulkPrices::SearchStatements(ACriteria, AOrderBy, DBController().DBType());
    {
        auto count = DBController().GetQuery(statements.Count);
        count->SetParams(statements.Params);
        count->Open();
        ACount = static_cast<int>(count->AsInteger(QStringLiteral("ROWS_FOUND")));
    }
    auto query = DBController().GetQuery(statements.Rows);
    query->SetParams(statements.Params);
    // The grid is told of the new rows once.
    std::vector<TMemRow> rows;
    std::vector<TMemTable::TVersion> versions;
    rows.reserve(size_t(std::max(ACount, 0)));
    versions.reserve(rows.capacity());
    FSearchedSchema = schema;
    for (query->Open(); !query->Eof(); query->Next()) {
        rows.push_back(RowOf(*query));
        versions.push_back(VersionOf(*query));
    }
    FList.Append(std::move(rows), std::move(versions));
    GoFirst();
    FList.SetChangedAnything(false);
    return true;
}

// The item's price row as the search read it; PRICED_ITEM, no column of the price list,
// is null when the item had no price in the schema.
TMemTable::TVersion TBulkPricesModel::VersionOf(const TQuery& AQuery) const {
    TMemTable::TVersion version = ReadVersion(AQuery, {Item, Price, PricedItem});
    version.insert(Schema, FSearchedSchema);
    return version;
}

TMemRow TBulkPricesModel::RowOf(const TQuery& AQuery) {
    TMemRow row(bpColumnCount);
    row[bpCheckMark] = No;
    row[bpPrice] = ScaledValue(AQuery.Value(QStringLiteral("PRICE")), TBulkPricesList::PriceScale);
    for (int column : {bpDimX, bpDimY, bpDimZ})
        row[size_t(column)] =
            ScaledValue(AQuery.Value(TBulkPricesList::ColumnName(column)), TBulkPricesList::DimensionScale);
    for (int column : {bpCdItem, bpDsItem, bpItemType, bpMnfPath, bpFamily, bpColor, bpWarning})
        row[size_t(column)] = TextValue(AQuery.Value(TBulkPricesList::ColumnName(column)));
    // The engine pads the computed flag to its fixed width.
    row[bpHasConfiguration] = AQuery.Value(QStringLiteral("HAS_CONFIGURATION")).toString().trimmed();
    row[bpWasModified] = No;
    return row;
}

void TBulkPricesModel::ClearResults() {
    FList.Clear();
    FSearchedSchema.clear();
}

std::unique_ptr<TBulkPriceOrm> TBulkPricesModel::GetCurrent() const {
    auto record = std::make_unique<TBulkPriceOrm>(DisplayFormats());
    GetCurrent(*record);
    return record;
}

void TBulkPricesModel::GetCurrent(TBulkPriceOrm& ARecord) const {
    if (Eof()) throw Exception(QStringLiteral("The price list has no current row"));
    FList.Table().ReadCurrent(ARecord);
}

void TBulkPricesModel::UpdateCurrent(const TBulkPriceOrm& ARecord) {
    if (Eof()) throw Exception(QStringLiteral("The price list has no current row"));
    FList.Table().WriteCurrent(ARecord);
}

void TBulkPricesModel::RemoveCurrent() {
    FList.Table().RemoveCurrent();
}

void TBulkPricesModel::UpdateItemPrice(const TPriceListOrm& ARecord) {
    TTransaction transaction(DBController());
    const bool read = ARecord.HasStoredVersion();
    const TStoredRowState state = read ? StoredRowState(DBController(), PriceList, ARecord, Key(), {Price})
                                       : StoredRowState(DBController(), PriceList, RowKeyOf(ARecord), Key());
    TPriceWriters writers = PriceWriters();
    if (state != (read ? TStoredRowState::Unchanged : TStoredRowState::Missing) ||
        !WritePrice(writers, ARecord, read))
        throw EcvRecordChangedByAnotherUser(TIntlCommon(Language).TextRecordChangedByAnotherUser);
    transaction.Commit();
}

TBulkPricesModel::TPriceWriters TBulkPricesModel::PriceWriters() const {
    return {DBController().GetQuery(DMBulkPrices::InsertPrice),
            DBController().GetQuery(DMBulkPrices::UpdatePrice),
            DBController().GetQuery(DMBulkPrices::DeletePrice)};
}

bool TBulkPricesModel::WritePrice(TPriceWriters& AWriters, const TPriceListOrm& ARecord, bool AStored) {
    const bool cleared = ARecord.FPRICE->IsNull();
    if (cleared && !AStored) return true; // no price before, none now
    TQuery& query = cleared ? *AWriters.Delete : (AStored ? *AWriters.Update : *AWriters.Insert);
    query.SetParam(QStringLiteral("prmCD_SCHEMA"), ARecord.FCD_SCHEMA->AsString());
    query.SetParam(QStringLiteral("prmCD_ITEM"), ARecord.FCD_ITEM->AsString());
    // The table keeps the system's four-decimal amount.
    if (!cleared) query.SetParam(QStringLiteral("prmPRICE"), ARecord.FPRICE->AsFixed().ToString());
    if (AStored) {
        query.ExecSQL();
        return true;
    }
    // Another connection's new row of the same item, committed or not, wins.
    TSavepoint savepoint(DBController(), QStringLiteral("BULK_PRICE"));
    try {
        query.ExecSQL();
    } catch (const EDatabaseError& e) {
        if (e.IsUniqueKeyViolation() || e.IsLockConflict()) return false;
        throw;
    }
    savepoint.Release();
    return true;
}

TBulkPriceSaveResult TBulkPricesModel::SaveChanges() {
    TBulkPriceSaveResult result;
    bool any = false;
    for (int row = 0; row < FList.RowCount() && !any; ++row)
        any = FList.IsFlagSet(row, bpWasModified);
    if (!any) {
        FList.SetChangedAnything(false);
        return result;
    }
    TTransaction transaction(DBController());
    auto written = WriteChangedRows(result);
    transaction.Commit();
    for (auto& [row, version] : written)
        FList.Table().SetStoredVersion(row, std::move(version));
    FList.SetChangedAnything(false);
    return result;
}

std::vector<std::pair<int, TMemTable::TVersion>>
TBulkPricesModel::WriteChangedRows(TBulkPriceSaveResult& AResult) {
    std::vector<std::pair<int, TMemTable::TVersion>> written;
    TPriceWriters writers = PriceWriters();
    TPriceListOrm price(DisplayFormats());
    for (int row = 0; row < FList.RowCount(); ++row) {
        if (!FList.IsFlagSet(row, bpWasModified)) continue;
        const QString item = FList.Value(row, bpCdItem).toString().trimmed();
        const TMemTable::TVersion& version = FList.Table().StoredVersion(row);
        // A row of the search is of the searched schema; its price row existed or not.
        const bool stored = !version.value(PricedItem).isNull();
        const bool listed = !version.isEmpty() && version.value(Schema).toString() == FSearchedSchema;
        const TStoredRowState state = listed
                                          ? StoredRowState(DBController(), PriceList, version, Key(), {Price})
                                          : TStoredRowState::NotRead;
        price.Edit();
        price.FCD_SCHEMA->SetAsString(FSearchedSchema);
        price.FCD_ITEM->SetAsString(item);
        const std::optional<qint64> value = FList.Price(row);
        if (value)
            price.FPRICE->SetAsString(ScaledDecimal::Format(*value, TBulkPricesList::PriceScale));
        else
            price.FPRICE->Clear();
        price.Post();
        if (state != (stored ? TStoredRowState::Unchanged : TStoredRowState::Missing) ||
            !WritePrice(writers, price, stored)) {
            AResult.ChangedMeanwhile << item;
            continue;
        }
        ++AResult.Written;
        // What the price row holds now is what a later save of the row compares with.
        TMemTable::TVersion now =
            CurrentVersion(DBController(), PriceList, RowKeyOf(price), {Schema, Item, Price});
        if (now.isEmpty())
            now = {{Schema, FSearchedSchema}, {Item, item}, {Price, QVariant()}, {PricedItem, QVariant()}};
        else
            now.insert(PricedItem, now.value(Item));
        written.emplace_back(row, std::move(now));
    }
    return written;
}
