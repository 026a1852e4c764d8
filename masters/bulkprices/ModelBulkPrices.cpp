#include "ModelBulkPrices.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.StoredRow.h"
#include "DB_SchemaTables.h"
#include "DB_TableKeys.h"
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

const TCheckedWrite& TBulkPricesModel::CheckedWrite() {
    static const TCheckedWrite write = [] {
        TCheckedWrite checked = CheckedWriteOf(EnterpriseTable(PriceList));
        checked.Compared = checked.Written = QStringList{Price};
        return checked;
    }();
    return write;
}

TCheckedRow TBulkPricesModel::CheckedRow(const QString& ASchema, const QString& AItem, bool AStored,
                                         const QVariant& AStoredPrice, const TPriceListOrm& APrice) {
    const bool cleared = APrice.FPRICE->IsNull();
    TCheckedRow row{{{Schema, ASchema}, {Item, AItem}, {Price, AStored ? AStoredPrice : QVariant()}}, {}};
    // The table keeps the system's four-decimal amount.
    if (!cleared) row.Values.insert(Price, APrice.FPRICE->AsFixed().ToString());
    row.Change = AStored ? (cleared ? TCheckedChange::Delete : TCheckedChange::Update)
                         : (cleared ? TCheckedChange::StaysAbsent : TCheckedChange::Insert);
    return row;
}

void TBulkPricesModel::UpdateItemPrice(const TPriceListOrm& ARecord) {
    const bool read = ARecord.HasStoredVersion();
    const TCheckedRow row = CheckedRow(ARecord.FCD_SCHEMA->AsString(), ARecord.FCD_ITEM->AsString(), read,
                                       ARecord.StoredVersion().value(Price), ARecord);
    TTransaction transaction(DBController());
    if (WriteCheckedRows(DBController(), CheckedWrite(), {row}).first().State != TStoredRowState::Unchanged)
        throw EcvRecordChangedByAnotherUser(TIntlCommon(Language).TextRecordChangedByAnotherUser);
    transaction.Commit();
}

TBulkPriceSaveResult TBulkPricesModel::SaveChanges() {
    TBulkPriceSaveResult result;
    // The rows not written, told in the list's order.
    std::vector<std::pair<int, QString>> changed;
    bool any = false;
    for (int row = 0; row < FList.RowCount() && !any; ++row)
        any = FList.IsFlagSet(row, bpWasModified);
    if (!any) {
        FList.SetChangedAnything(false);
        return result;
    }
    // Each modified row of the searched schema by the group, over its price row as the
    // search read it (or where it had none); a row of no search is not written.
    QList<int> rows;
    QList<TCheckedRow> checked;
    TPriceListOrm price(DisplayFormats());
    for (int row = 0; row < FList.RowCount(); ++row) {
        if (!FList.IsFlagSet(row, bpWasModified)) continue;
        const QString item = FList.Value(row, bpCdItem).toString().trimmed();
        const TMemTable::TVersion& version = FList.Table().StoredVersion(row);
        if (version.isEmpty() || version.value(Schema).toString() != FSearchedSchema) {
            changed.emplace_back(row, item);
            continue;
        }
        price.Edit();
        price.FCD_SCHEMA->SetAsString(FSearchedSchema);
        price.FCD_ITEM->SetAsString(item);
        const std::optional<qint64> value = FList.Price(row);
        if (value)
            price.FPRICE->SetAsString(ScaledDecimal::Format(*value, TBulkPricesList::PriceScale));
        else
            price.FPRICE->Clear();
        price.Post();
        rows << row;
        checked << CheckedRow(FSearchedSchema, item, !version.value(PricedItem).isNull(),
                              version.value(Price), price);
    }
    TTransaction transaction(DBController());
    const QList<TCheckedRowResult> results = WriteCheckedRows(DBController(), CheckedWrite(), checked);
    transaction.Commit();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const int row = rows.at(i);
        const QString item = checked.at(i).Read.value(Item).toString();
        if (results.at(i).State != TStoredRowState::Unchanged) {
            changed.emplace_back(row, item);
            continue;
        }
        ++result.Written;
        // What the price row holds now is what a later save of the row compares with.
        const bool priced = checked.at(i).Values.contains(Price);
        TMemTable::TVersion now{{Schema, FSearchedSchema},
                                {Item, item},
                                {Price, checked.at(i).Values.value(Price)},
                                {PricedItem, priced ? QVariant(item) : QVariant()}};
        FList.Table().SetStoredVersion(row, std::move(now));
    }
    std::sort(changed.begin(), changed.end());
    for (const auto& [row, item] : changed)
        result.ChangedMeanwhile << item;
    FList.SetChangedAnything(false);
    return result;
}
