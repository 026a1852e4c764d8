#include "DocumentListModel.h"

#include "Corvelan.Query.h"
#include "Corvelan.Tools.h"
#include "DocumentListSearch.h"

#include <QFont>

namespace {

// The font of the list's lit columns.
QFont BoldFont() {
    QFont font;
    font.setBold(true);
    return font;
}

} // namespace

void TDocumentListModel::Reset(TQuery* AList, const QList<TDocumentColumn>& AColumns,
                               const QList<TOrderField>& AOrder, bool ASpanish,
                               const TDisplayFormats& AFormats) {
    beginResetModel();
    FList = AList;
    FColumns = AColumns;
    FOrder = AOrder;
    FSpanish = ASpanish;
    FFormats = AFormats;
    FRows.clear();
    FReadEnd = 0;
    FPlaced.clear();
    FIndexes = IndexesIn(*FList);
    FScales.clear();
    for (const int index : FIndexes.Shown)
        FScales << (index >= 0 ? FList->FieldScale(index) : 0);
    endResetModel();
    if (canFetchMore({})) fetchMore({});
}

TDocumentListModel::TColumnIndexes TDocumentListModel::IndexesIn(const TQuery& AQuery) const {
    TColumnIndexes indexes;
    for (const TDocumentColumn& column : FColumns)
        indexes.Shown << AQuery.FieldIndex(column.Field);
    for (const TOrderField& field : FOrder) {
        const int index = AQuery.FieldIndex(field.FieldName);
        if (index < 0) {
            indexes.Order.clear();
            break;
        }
        indexes.Order << index;
    }
    return indexes;
}

TDocumentListModel::TListRow TDocumentListModel::ReadRow(const TQuery& AQuery,
                                                         const TColumnIndexes& AIndexes) {
    TListRow row;
    row.Shown.reserve(AIndexes.Shown.size());
    for (const int index : AIndexes.Shown)
        row.Shown << (index >= 0 ? AQuery.Value(index) : QVariant());
    row.Order.reserve(AIndexes.Order.size());
    for (const int index : AIndexes.Order)
        row.Order << AQuery.Value(index);
    return row;
}

bool TDocumentListModel::Before(const TListRow& ALeft, const TListRow& ARight) const {
    return CompareInListOrder(FOrder, ALeft.Order, ARight.Order) < 0;
}

int TDocumentListModel::rowCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TDocumentListModel::columnCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : static_cast<int>(FColumns.size());
}

QVariant TDocumentListModel::data(const QModelIndex& AIndex, int ARole) const {
    if (!AIndex.isValid() || AIndex.row() >= rowCount()) return {};
    const QVariant& value = FRows[static_cast<size_t>(AIndex.row())].Shown.at(AIndex.column());
    const int column = AIndex.column();
    if (ARole == Qt::FontRole && FLit.contains(column)) return BoldFont();
    if (ARole == Qt::TextAlignmentRole &&
        (FScales[column] > 0 || value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong))
        return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
    if (ARole != Qt::DisplayRole) return {};
    if (FColumns[column].Shown) return FColumns[column].Shown(value);
    return TTools::DisplayText(FColumns[column].Field, value, FScales[column], FFormats);
}

QVariant TDocumentListModel::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const {
    if (AOrientation == Qt::Horizontal && ARole == Qt::FontRole && FLit.contains(ASection)) return BoldFont();
    if (AOrientation != Qt::Horizontal || ARole != Qt::DisplayRole || ASection < 0 ||
        ASection >= FColumns.size())
        return QAbstractTableModel::headerData(ASection, AOrientation, ARole);
    return FSpanish ? FColumns[ASection].Spanish : FColumns[ASection].English;
}

bool TDocumentListModel::canFetchMore(const QModelIndex& AParent) const {
    return !AParent.isValid() && FList && FList->Active() && !FList->Eof();
}

void TDocumentListModel::fetchMore(const QModelIndex& AParent) {
    if (!canFetchMore(AParent)) return;
    std::vector<TListRow> block;
    while (static_cast<int>(block.size()) < FetchBlock && !FList->Eof()) {
        TListRow row = ReadRow(*FList, FIndexes);
        FList->Next();
        // A row placed apart is shown as it was read then.
        if (!FPlaced.isEmpty() && FPlaced.contains(row.Shown.value(0).toString().trimmed())) continue;
        block.push_back(std::move(row));
    }
    MergeBlock(std::move(block));
    if (FList->Eof()) FReadEnd = rowCount();
}

void TDocumentListModel::MergeBlock(std::vector<TListRow> ABlock) {
    if (ABlock.empty()) return;
    if (FReadEnd == rowCount()) {
        const int first = rowCount();
        beginInsertRows({}, first, first + static_cast<int>(ABlock.size()) - 1);
        for (auto& row : ABlock)
            FRows.push_back(std::move(row));
        endInsertRows();
        FReadEnd = rowCount();
        return;
    }
    // Placed rows wait past the rows read: each row read goes before the first that follows it.
    for (auto& row : ABlock) {
        while (FReadEnd < rowCount() && !Before(row, FRows[static_cast<size_t>(FReadEnd)]))
            ++FReadEnd;
        InsertRow(FReadEnd, std::move(row));
        ++FReadEnd;
    }
}

void TDocumentListModel::InsertRow(int AAt, TListRow ARow) {
    beginInsertRows({}, AAt, AAt);
    FRows.insert(FRows.begin() + AAt, std::move(ARow));
    endInsertRows();
}

void TDocumentListModel::RemoveRow(int ARow) {
    beginRemoveRows({}, ARow, ARow);
    FRows.erase(FRows.begin() + ARow);
    endRemoveRows();
    if (ARow < FReadEnd) --FReadEnd;
}

QString TDocumentListModel::IdAt(int ARow) const {
    if (ARow < 0 || ARow >= rowCount() || FColumns.isEmpty()) return {};
    return FRows[static_cast<size_t>(ARow)].Shown.at(0).toString().trimmed();
}

QVariant TDocumentListModel::ValueAt(int ARow, const QString& AField) const {
    if (ARow < 0 || ARow >= rowCount()) return {};
    for (int i = 0; i < FColumns.size(); ++i)
        if (FColumns[i].Field == AField) return FRows[static_cast<size_t>(ARow)].Shown.at(i);
    return {};
}

int TDocumentListModel::RowOfId(const QString& AId) {
    for (int row = 0;; ++row) {
        if (row >= rowCount()) {
            if (!canFetchMore({})) return -1;
            fetchMore({});
        }
        if (IdAt(row) == AId) return row;
    }
}

int TDocumentListModel::ReadRowOfId(const QString& AId) const {
    for (int row = 0; row < rowCount(); ++row)
        if (IdAt(row) == AId) return row;
    return -1;
}

int TDocumentListModel::Place(const TQuery& ARow) {
    const TColumnIndexes indexes = IndexesIn(ARow);
    if (indexes.Order.size() != FOrder.size() || FColumns.isEmpty()) return -1;
    TListRow placed = ReadRow(ARow, indexes);
    const QString id = placed.Shown.value(0).toString().trimmed();
    FPlaced.insert(id);
    if (const int shown = ReadRowOfId(id); shown >= 0) {
        // Where it stood, unless its order changed.
        if (CompareInListOrder(FOrder, FRows[static_cast<size_t>(shown)].Order, placed.Order) == 0) {
            FRows[static_cast<size_t>(shown)] = std::move(placed);
            emit dataChanged(index(shown, 0), index(shown, columnCount() - 1));
            return shown;
        }
        RemoveRow(shown);
    }
    const auto first = FRows.begin();
    if (canFetchMore({}) && (FReadEnd == 0 || !Before(placed, FRows[static_cast<size_t>(FReadEnd) - 1]))) {
        // Past the rows read, among the rows placed there, until the list reads on to it.
        const auto at =
            std::upper_bound(first + FReadEnd, FRows.end(), placed,
                             [this](const TListRow& A, const TListRow& B) { return Before(A, B); });
        const int row = static_cast<int>(at - first);
        InsertRow(row, std::move(placed));
        return row;
    }
    const auto at = std::upper_bound(first, first + FReadEnd, placed,
                                     [this](const TListRow& A, const TListRow& B) { return Before(A, B); });
    const int row = static_cast<int>(at - first);
    InsertRow(row, std::move(placed));
    ++FReadEnd;
    return row;
}

void TDocumentListModel::Drop(const QString& AId) {
    FPlaced.insert(AId);
    if (const int shown = ReadRowOfId(AId); shown >= 0) RemoveRow(shown);
}

void TDocumentListModel::SetLitFields(const QStringList& AFields) {
    QList<int> lit;
    for (int i = 0; i < FColumns.size(); ++i)
        if (AFields.contains(FColumns[i].Field)) lit << i;
    if (lit == FLit) return;
    FLit = lit;
    if (!FColumns.isEmpty()) emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(FColumns.size()) - 1);
    if (rowCount() > 0 && !FColumns.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, static_cast<int>(FColumns.size()) - 1),
                         {Qt::FontRole});
}

void TDocumentListModel::FetchAll() {
    while (canFetchMore({}))
        fetchMore({});
}
