#include "ItemsListModel.h"

#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.Query.h"

#include <iterator>

namespace {

// The rows read at a time while a view scrolls: more than it shows at once.
constexpr int RowsPerFetch = 256;

enum TShow {
    ShowFamily,
    ShowTax,
    ShowCatalogue,
    ShowColor,
    ShowItemType,
    ShowPackageType,
    ShowWarning,
    ShowDimensions
};

// Widths of the display texts, in ShowColumns() order; the dimensions hold three whole
// measures of up to fourteen characters.
constexpr int ShowWidths[] = {69, 26, 26, 56, 56, 56, 61, 48};

const QString Arrow = QStringLiteral(" -> ");

QString Fit(const QString& AText, int ALength) {
    return TfwTools::FillStr(AText, u' ', ALength);
}

} // namespace

TItemsListModel::TItemsListModel(const TDisplayFormats& AFormats, QObject* AParent)
    : TFetchingRows<QAbstractTableModel>(AParent), FFormats(AFormats) {
    SetFetching([this] { return HasMore(); }, [this] { FetchMore(RowsPerFetch); });
}

const QStringList& TItemsListModel::ShowColumns() {
    static const QStringList names{QStringLiteral("SHOW_FAMILY"),    QStringLiteral("SHOW_TAX"),
                                   QStringLiteral("SHOW_CATALOGUE"), QStringLiteral("SHOW_COLOR"),
                                   QStringLiteral("SHOW_ITEM_TYPE"), QStringLiteral("SHOW_PACKAGE_TYPE"),
                                   QStringLiteral("SHOW_WARNING"),   QStringLiteral("SHOW_DIMENSIONS")};
    return names;
}

void TItemsListModel::Load(TQuery& AQuery, int ARows) {
    beginResetModel();
    FRows.clear();
    FPending = nullptr;
    FColumns.clear();
    FIndex.clear();
    FQueryColumns = AQuery.FieldCount();
    for (int i = 0; i < FQueryColumns; ++i)
        FColumns << AQuery.FieldName(i).toUpper();
    FColumns << ShowColumns();
    for (int i = 0; i < FColumns.size(); ++i)
        FIndex.insert(FColumns[i], i);
    FPending = &AQuery;
    FRows = ReadRows(ARows);
    endResetModel();
}

std::vector<std::vector<QVariant>> TItemsListModel::ReadRows(int ARows) {
    std::vector<std::vector<QVariant>> rows;
    for (int read = 0; FPending && !FPending->Eof() && (ARows < 0 || read < ARows);
         FPending->Next(), ++read) {
        std::vector<QVariant> row(static_cast<size_t>(FQueryColumns));
        for (int i = 0; i < FQueryColumns; ++i)
            row[size_t(i)] = FPending->Value(i);
        rows.push_back(std::move(row));
    }
    if (FPending && FPending->Eof()) FPending = nullptr;
    return rows;
}

void TItemsListModel::FetchMore(int ARows) {
    if (!FPending || ARows == 0) return;
    std::vector<std::vector<QVariant>> rows = ReadRows(ARows);
    if (rows.empty()) return;
    beginInsertRows({}, Count(), Count() + int(rows.size()) - 1);
    std::move(rows.begin(), rows.end(), std::back_inserter(FRows));
    endInsertRows();
}

void TItemsListModel::Clear() {
    beginResetModel();
    FRows.clear();
    FPending = nullptr;
    endResetModel();
}

void TItemsListModel::RemoveRow(int ARow) {
    if (ARow < 0 || ARow >= Count()) return;
    beginRemoveRows({}, ARow, ARow);
    FRows.erase(FRows.begin() + ARow);
    endRemoveRows();
}

QVariant TItemsListModel::Value(int ARow, const QString& AName) const {
    const int column = ColumnIndex(AName);
    if (ARow < 0 || ARow >= Count() || column < 0) return {};
    if (column >= FQueryColumns) return ShowTextAt(FRows[size_t(ARow)], column - FQueryColumns);
    return FRows[size_t(ARow)][size_t(column)];
}

QString TItemsListModel::ShowText(int ARow, const QString& AName) const {
    const int show = int(ShowColumns().indexOf(AName));
    if (ARow < 0 || ARow >= Count() || show < 0) return {};
    return ShowTextAt(FRows[size_t(ARow)], show);
}

QString TItemsListModel::Text(const std::vector<QVariant>& ARow, int AColumn) const {
    return AColumn < 0 ? QString() : ARow[size_t(AColumn)].toString();
}

QString TItemsListModel::CodeWithDescription(const std::vector<QVariant>& ARow, const char* ACode, int AWidth,
                                             const char* ADescription) const {
    const int code = Column(ACode);
    if (code < 0 || ARow[size_t(code)].isNull()) return {};
    QString text = Fit(Text(ARow, code), AWidth);
    if (ADescription) text += Arrow + Text(ARow, Column(ADescription));
    return text;
}

QString TItemsListModel::FormattedNumber(const std::vector<QVariant>& ARow, const char* AColumn,
                                         const QString& AFormat) const {
    const int column = Column(AColumn);
    if (column < 0 || ARow[size_t(column)].isNull()) return QString();
    return FormatFixed(AFormat, TFixed::Parse(ARow[size_t(column)].toString()));
}

QString TItemsListModel::Tax(const std::vector<QVariant>& ARow) const {
    const int code = Column("CD_TAX");
    if (code < 0 || ARow[size_t(code)].isNull()) return {};
    return Fit(Text(ARow, Column("DS_TAX")), 15) + Arrow +
           FormattedNumber(ARow, "PRC_TAX", FFormats.PercentFormat);
}

QString TItemsListModel::Dimensions(const std::vector<QVariant>& ARow) const {
    const char* measures[] = {"DIM_X", "DIM_Y", "DIM_Z"};
    bool any = false;
    for (const char* measure : measures) {
        const int column = Column(measure);
        any = any || (column >= 0 && !ARow[size_t(column)].isNull());
    }
    if (!any) return {};
    // Padded to five, never cut: a cut measure would read as another number.
    QStringList parts;
    for (const char* measure : measures)
        parts << FormattedNumber(ARow, measure, FFormats.DimensionsFormat).rightJustified(5, u' ');
    return parts.join(QStringLiteral(" x "));
}

QString TItemsListModel::ShowTextAt(const std::vector<QVariant>& ARow, int AShow) const {
    QString text;
    switch (TShow(AShow)) {
    case ShowFamily:
        text = CodeWithDescription(ARow, "CD_FAMILY", 16, "DS_FAMILY");
        break;
    case ShowTax:
        text = Tax(ARow);
        break;
    case ShowCatalogue:
        text = CodeWithDescription(ARow, "CD_CATALOGUE", 3, nullptr);
        break;
    case ShowColor:
        text = CodeWithDescription(ARow, "CD_COLOR", 3, "DS_COLOR");
        break;
    case ShowItemType:
        text = CodeWithDescription(ARow, "CD_ITEM_TYPE", 3, "DS_ITEM_TYPE");
        break;
    case ShowPackageType:
        text = CodeWithDescription(ARow, "CD_PACKAGE_TYPE", 3, "DS_PACKAGE_TYPE");
        break;
    case ShowWarning:
        text = CodeWithDescription(ARow, "CD_WARNING", 8, "DS_WARNING");
        break;
    case ShowDimensions:
        text = Dimensions(ARow);
        break;
    }
    return text.left(ShowWidths[AShow]);
}

int TItemsListModel::rowCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : Count();
}

int TItemsListModel::columnCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : int(FColumns.size());
}

QVariant TItemsListModel::data(const QModelIndex& AIndex, int ARole) const {
    if (!AIndex.isValid() || AIndex.row() >= Count() || AIndex.column() >= FColumns.size()) return {};
    const bool price = AIndex.column() == Column("PRICE");
    if (ARole == Qt::TextAlignmentRole && price) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (ARole != Qt::DisplayRole && ARole != Qt::EditRole) return {};
    const auto& row = FRows[size_t(AIndex.row())];
    if (AIndex.column() >= FQueryColumns) return ShowTextAt(row, AIndex.column() - FQueryColumns);
    // Shown in the enterprise's price format; edited and read as stored.
    if (price && ARole == Qt::DisplayRole) return FormattedNumber(row, "PRICE", FFormats.PriceFormat);
    return row[size_t(AIndex.column())];
}

QVariant TItemsListModel::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const {
    if (AOrientation != Qt::Horizontal || ARole != Qt::DisplayRole || ASection < 0 ||
        ASection >= FColumns.size())
        return QAbstractTableModel::headerData(ASection, AOrientation, ARole);
    return FColumns[ASection];
}
