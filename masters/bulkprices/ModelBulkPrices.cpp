#include "ModelBulkPrices.h"

#include "Corvelan.Exceptions.h"
#include "DMBulkPrices.h"
#include "ORMPriceSchema.h"

#include <QLocale>

#include <algorithm>
#include <iterator>

namespace {

constexpr const char* ColumnNames[bpColumnCount] = {
    "CHECK_MARK", "PRICE",      "CD_ITEM",           "DS_ITEM",     "DIM_X",
    "DIM_Y",      "DIM_Z",      "CD_ITEM_TYPE",      "MNF_PATH",    "CD_FAMILY",
    "CD_COLOR",   "CD_WARNING", "HAS_CONFIGURATION", "WAS_MODIFIED"};

bool IsFlagColumn(int AColumn) {
    return AColumn == bpCheckMark || AColumn == bpHasConfiguration || AColumn == bpWasModified;
}

const QString Yes = QStringLiteral("Y");
const QString No = QStringLiteral("N");

// A decimal read from the engine's exact text; null stays null.
QVariant ScaledValue(const QVariant& AValue, int AScale) {
    if (AValue.isNull()) return {};
    return QVariant::fromValue(ScaledDecimal::Parse(AValue.toString(), AScale));
}

QVariant TextValue(const QVariant& AValue) {
    return AValue.isNull() ? QVariant() : QVariant(AValue.toString());
}

// A price typed in the grid with the user's decimal separator; empty clears it. A group
// separator is refused rather than guessed at ("1,5" is no fifteen).
std::optional<std::optional<qint64>> ParseTypedPrice(const QString& AText) {
    const QString text = AText.trimmed();
    if (text.isEmpty()) return std::optional<qint64>{};
    QString plain = text;
    plain.replace(DisplayLocale().decimalPoint(), QStringLiteral("."));
    try {
        return std::optional<qint64>{ScaledDecimal::Parse(plain, TBulkPricesList::PriceScale)};
    } catch (const Exception&) {
        return std::nullopt;
    }
}

} // namespace

// TBulkPricesList

TBulkPricesList::TBulkPricesList(const TDisplayFormats& AFormats, QObject* AParent)
    : QAbstractTableModel(AParent), FFormats(AFormats) {}

QString TBulkPricesList::ColumnName(int AColumn) {
    return QString::fromLatin1(ColumnNames[AColumn]);
}

int TBulkPricesList::ColumnOf(const QString& AName) {
    for (int column = 0; column < bpColumnCount; ++column)
        if (AName == QLatin1String(ColumnNames[column])) return column;
    return -1;
}

int TBulkPricesList::ScaleOf(int AColumn) {
    if (AColumn == bpPrice) return PriceScale;
    if (AColumn == bpDimX || AColumn == bpDimY || AColumn == bpDimZ) return DimensionScale;
    return -1;
}

void TBulkPricesList::SetValue(int ARow, int AColumn, const QVariant& AValue) {
    FRows[size_t(ARow)][size_t(AColumn)] = AValue;
    if (AColumn == bpPrice) {
        FRows[size_t(ARow)][bpWasModified] = Yes;
        FChangedAnything = true;
    }
    Announce(ARow, AColumn, AColumn == bpPrice ? bpWasModified : AColumn);
}

std::optional<qint64> TBulkPricesList::Price(int ARow) const {
    const QVariant& value = Value(ARow, bpPrice);
    if (value.isNull()) return std::nullopt;
    return value.toLongLong();
}

void TBulkPricesList::SetPrice(int ARow, std::optional<qint64> AScaled) {
    SetValue(ARow, bpPrice, AScaled ? QVariant::fromValue(*AScaled) : QVariant());
}

void TBulkPricesList::Append(std::vector<TRow>&& ARows) {
    if (ARows.empty()) return;
    const int first = RowCount();
    beginInsertRows({}, first, first + int(ARows.size()) - 1);
    FRows.insert(FRows.end(), std::make_move_iterator(ARows.begin()), std::make_move_iterator(ARows.end()));
    endInsertRows();
}

void TBulkPricesList::RemoveAt(int ARow) {
    beginRemoveRows({}, ARow, ARow);
    FRows.erase(FRows.begin() + ARow);
    endRemoveRows();
}

void TBulkPricesList::Clear() {
    beginResetModel();
    FRows.clear();
    endResetModel();
}

void TBulkPricesList::SuspendUpdates() {
    ++FSuspended;
}

void TBulkPricesList::ResumeUpdates() {
    if (FSuspended > 0 && --FSuspended == 0 && !FRows.empty())
        emit dataChanged(index(0, 0), index(RowCount() - 1, bpColumnCount - 1));
}

void TBulkPricesList::Announce(int ARow, int AFirstColumn, int ALastColumn) {
    if (FSuspended == 0) emit dataChanged(index(ARow, AFirstColumn), index(ARow, ALastColumn));
}

void TBulkPricesList::SetHeaders(const QStringList& AHeaders) {
    FHeaders = AHeaders;
    emit headerDataChanged(Qt::Horizontal, 0, bpColumnCount - 1);
}

int TBulkPricesList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : RowCount();
}

int TBulkPricesList::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : bpColumnCount;
}

QString TBulkPricesList::DisplayText(int ARow, int AColumn) const {
    const QVariant& value = Value(ARow, AColumn);
    if (value.isNull()) return QString();
    if (AColumn == bpPrice) return FormatDecimal(FFormats.PriceFormat, value.toLongLong(), PriceScale);
    if (ScaleOf(AColumn) == DimensionScale)
        return FormatDecimal(FFormats.DimensionsFormat, value.toLongLong(), DimensionScale);
    return value.toString();
}

QVariant TBulkPricesList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= RowCount()) return {};
    const int column = index.column();
    if (IsFlagColumn(column)) {
        if (role != Qt::CheckStateRole) return {};
        return Value(index.row(), column).toString() == No ? Qt::Unchecked : Qt::Checked;
    }
    if (role == Qt::DisplayRole) return DisplayText(index.row(), column);
    if (role == Qt::EditRole) {
        if (column != bpPrice) return Value(index.row(), column);
        const std::optional<qint64> price = Price(index.row());
        if (!price) return QString();
        return ScaledDecimal::FormatTrimmed(*price, PriceScale)
            .replace(QLatin1Char('.'), DisplayLocale().decimalPoint());
    }
    if (role == Qt::TextAlignmentRole && ScaleOf(column) > 0)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

bool TBulkPricesList::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= RowCount()) return false;
    if (index.column() == bpCheckMark && role == Qt::CheckStateRole) {
        // A mark alone changes nothing worth saving.
        FRows[size_t(index.row())][bpCheckMark] = value.toInt() == Qt::Checked ? Yes : No;
        Announce(index.row(), bpCheckMark, bpCheckMark);
        return true;
    }
    if (index.column() == bpPrice && role == Qt::EditRole) {
        const auto price = ParseTypedPrice(value.toString());
        if (!price) return false;
        SetPrice(index.row(), *price);
        return true;
    }
    return false;
}

Qt::ItemFlags TBulkPricesList::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == bpCheckMark) result |= Qt::ItemIsUserCheckable;
    if (index.column() == bpPrice) result |= Qt::ItemIsEditable;
    return result;
}

QVariant TBulkPricesList::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section < FHeaders.size() ? FHeaders.at(section) : QString();
}

// TBulkPricesModel

TBulkPricesModel::TBulkPricesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                                   bool AInitialize)
    : TDBCustomModel(ADBController, ADisplayFormats), FList(ADisplayFormats) {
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
    std::vector<TBulkPricesList::TRow> rows;
    rows.reserve(size_t(std::max(ACount, 0)));
    for (query->Open(); !query->Eof(); query->Next())
        rows.push_back(RowOf(*query));
    FList.Append(std::move(rows));
    FSearchedSchema = schema;
    GoFirst();
    FList.SetChangedAnything(false);
    return true;
}

TBulkPricesList::TRow TBulkPricesModel::RowOf(const TQuery& AQuery) {
    TBulkPricesList::TRow row;
    row[bpCheckMark] = No;
    row[bpPrice] = ScaledValue(AQuery.Value(QStringLiteral("PRICE")), TBulkPricesList::PriceScale);
    for (int column : {bpDimX, bpDimY, bpDimZ})
        row[size_t(column)] =
            ScaledValue(AQuery.Value(TBulkPricesList::ColumnName(column)), TBulkPricesList::DimensionScale);
    for (int column :
         {bpCdItem, bpDsItem, bpItemType, bpMnfPath, bpFamily, bpColor, bpWarning, bpHasConfiguration})
        row[size_t(column)] = TextValue(AQuery.Value(TBulkPricesList::ColumnName(column)));
    // The engine pads the computed flag to its fixed width.
    row[bpHasConfiguration] = row[bpHasConfiguration].toString().trimmed();
    row[bpWasModified] = No;
    return row;
}

void TBulkPricesModel::ClearResults() {
    FList.Clear();
    FSearchedSchema.clear();
    RefreshEOF();
}

void TBulkPricesModel::GoFirst() {
    FCursor = 0;
    RefreshEOF();
}

void TBulkPricesModel::Next() {
    if (FCursor < FList.RowCount()) ++FCursor;
    RefreshEOF();
}

void TBulkPricesModel::RefreshEOF() {
    FEOF = FCursor >= FList.RowCount();
}

std::unique_ptr<TBulkPriceOrm> TBulkPricesModel::GetCurrent() const {
    auto record = std::make_unique<TBulkPriceOrm>(DisplayFormats());
    GetCurrent(*record);
    return record;
}

void TBulkPricesModel::GetCurrent(TBulkPriceOrm& ARecord) const {
    if (FEOF) throw Exception(QStringLiteral("The price list has no current row"));
    ARecord.Edit();
    for (int column = 0; column < bpColumnCount; ++column) {
        TOrmField& field = ARecord.Field(TBulkPricesList::ColumnName(column));
        const QVariant& value = FList.Value(FCursor, column);
        const int scale = TBulkPricesList::ScaleOf(column);
        if (value.isNull())
            field.Clear();
        else if (scale >= 0)
            field.SetAsString(ScaledDecimal::Format(value.toLongLong(), scale));
        else
            field.SetAsString(value.toString());
    }
    ARecord.Post();
}

void TBulkPricesModel::UpdateCurrent(const TBulkPriceOrm& ARecord) {
    if (FEOF) throw Exception(QStringLiteral("The price list has no current row"));
    const TBulkPricesList::TRow before = [&] {
        TBulkPricesList::TRow row;
        for (int column = 0; column < bpColumnCount; ++column)
            row[size_t(column)] = FList.Value(FCursor, column);
        return row;
    }();
    const bool changedBefore = FList.ChangedAnything();
    try {
        const TMemDataSet& fields = ARecord.DataSet();
        for (int i = 0; i < fields.FieldCount(); ++i) {
            const TOrmField& field = fields.Field(i);
            const int column = TBulkPricesList::ColumnOf(field.FieldName());
            if (column < 0) continue;
            const int scale = TBulkPricesList::ScaleOf(column);
            QVariant value;
            if (!field.IsNull())
                value = scale >= 0 ? QVariant::fromValue(
                                         ScaledDecimal::Rescale(field.AsScaled(), field.MemoryScale(), scale))
                                   : QVariant(field.AsString());
            FList.SetValue(FCursor, column, value);
        }
    } catch (...) {
        // The row goes back as it was.
        for (int column = 0; column < bpColumnCount; ++column)
            if (FList.Value(FCursor, column) != before[size_t(column)])
                FList.SetValue(FCursor, column, before[size_t(column)]);
        FList.SetChangedAnything(changedBefore);
        throw;
    }
}

void TBulkPricesModel::RemoveCurrent() {
    if (FEOF) return;
    FList.RemoveAt(FCursor);
    RefreshEOF();
}

void TBulkPricesModel::UpdateItemPrice(const TPriceListOrm& ARecord) {
    TPriceWriters writers = PriceWriters();
    WritePrice(writers, ARecord);
}

TBulkPricesModel::TPriceWriters TBulkPricesModel::PriceWriters() const {
    return {DBController().GetQuery(DMBulkPrices::UpsertPrice(DBController().DBType())),
            DBController().GetQuery(DMBulkPrices::DeletePrice)};
}

void TBulkPricesModel::WritePrice(TPriceWriters& AWriters, const TPriceListOrm& ARecord) {
    const bool cleared = ARecord.FPRICE->IsNull();
    TQuery& query = cleared ? *AWriters.Delete : *AWriters.Upsert;
    query.SetParam(QStringLiteral("prmCD_SCHEMA"), ARecord.FCD_SCHEMA->AsString());
    query.SetParam(QStringLiteral("prmCD_ITEM"), ARecord.FCD_ITEM->AsString());
    // The table keeps the system's four-decimal amount.
    if (!cleared) query.SetParam(QStringLiteral("prmPRICE"), ARecord.FPRICE->AsFixed().ToString());
    query.ExecSQL();
}

int TBulkPricesModel::SaveChanges() {
    int written = 0;
    for (int row = 0; row < FList.RowCount(); ++row)
        if (FList.IsFlagSet(row, bpWasModified)) ++written;
    if (written == 0) {
        FList.SetChangedAnything(false);
        return 0;
    }
    for (int attempt = 1;; ++attempt) {
        try {
            TTransaction transaction(DBController());
            WriteChangedRows();
            transaction.Commit();
            break;
        } catch (const EDatabaseError& error) {
            // Another connection saving the same items first: the whole save again.
            if (attempt >= SaveAttempts || !(error.IsUniqueKeyViolation() || error.IsLockConflict())) throw;
        }
    }
    FList.SetChangedAnything(false);
    return written;
}

void TBulkPricesModel::WriteChangedRows() {
    TPriceWriters writers = PriceWriters();
    TPriceListOrm price(DisplayFormats());
    for (int row = 0; row < FList.RowCount(); ++row) {
        if (!FList.IsFlagSet(row, bpWasModified)) continue;
        price.Edit();
        price.FCD_SCHEMA->SetAsString(FSearchedSchema);
        price.FCD_ITEM->SetAsString(FList.Value(row, bpCdItem).toString().trimmed());
        const std::optional<qint64> value = FList.Price(row);
        if (value)
            price.FPRICE->SetAsString(ScaledDecimal::Format(*value, TBulkPricesList::PriceScale));
        else
            price.FPRICE->Clear();
        price.Post();
        WritePrice(writers, price);
    }
}
