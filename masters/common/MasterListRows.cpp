#include "MasterListRows.h"

#include "Corvelan.Query.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.Tools.h"
#include "ModelMasterData.h"

#include <QMimeData>

#include <algorithm>

// TMasterListRows

void TMasterListRows::Start(TQuery& AQuery, const QString& AKeyField) {
    Clear();
    FQuery = &AQuery;
    FColumns.clear();
    for (int column = 0; column < AQuery.FieldCount(); ++column)
        FColumns << AQuery.FieldName(column).toUpper();
    FKey = AQuery.FieldIndex(AKeyField);
}

std::vector<TMasterListRows::TRow> TMasterListRows::Read(int ARows) {
    std::vector<TRow> rows;
    for (; FQuery && !FQuery->Eof() && (ARows < 0 || static_cast<int>(rows.size()) < ARows); FQuery->Next()) {
        TRow row;
        row.Values.reserve(FColumns.size());
        for (int column = 0; column < FColumns.size(); ++column)
            row.Values << FQuery->Value(column);
        if (FKey >= 0) row.Code = row.Values[FKey].toString();
        rows.push_back(std::move(row));
    }
    if (FQuery && FQuery->Eof()) Stop();
    return rows;
}

void TMasterListRows::Append(std::vector<TRow> ARows) {
    FRows.insert(FRows.end(), std::make_move_iterator(ARows.begin()), std::make_move_iterator(ARows.end()));
    FRecords.resize(FRows.size());
}

void TMasterListRows::Clear() {
    Stop();
    FRows.clear();
    FRecords.clear();
}

// As the model's GetCurrentRecord builds it from the query's row.
TCustomOrm& TMasterListRows::Record(const TMasterDataModel& AModel, int ARow) const {
    std::unique_ptr<TCustomOrm>& record = FRecords[static_cast<size_t>(ARow)];
    if (record) return *record;
    auto built = AModel.NewRecord();
    const QVariantList& values = FRows[static_cast<size_t>(ARow)].Values;
    TMemDataSet& fields = built->DataSet();
    QStringList read;
    built->Edit();
    for (int i = 0; i < fields.FieldCount(); ++i) {
        TOrmField& field = fields.Field(i);
        if (TTools::NoAssign(field)) continue;
        if (const qsizetype column = FColumns.indexOf(field.FieldName().toUpper()); column >= 0) {
            field.SetAsVariant(values[column]);
            read << field.FieldName();
        }
    }
    built->KeepStoredVersion(read);
    built->Post();
    AModel.CompleteRecord(*built);
    built->InViewIndex = ARow;
    record = std::move(built);
    return *record;
}

int TMasterListRows::RowOfCode(const QString& ACode) const {
    const auto found =
        std::find_if(FRows.begin(), FRows.end(), [&](const TRow& ARow) { return ARow.Code == ACode; });
    return found == FRows.end() ? -1 : static_cast<int>(found - FRows.begin());
}

// TMasterListModel

TMasterListModel::TMasterListModel(const std::vector<std::unique_ptr<TCustomOrm>>& AItems, QString AKeyField,
                                   QObject* AParent)
    : TFetchingRows(AParent), FCount([&AItems] { return static_cast<int>(AItems.size()); }),
      FCode([&AItems, key = std::move(AKeyField)](int ARow) {
          return AItems[static_cast<size_t>(ARow)]->Field(key).AsString();
      }) {}

TMasterListModel::TMasterListModel(const TMasterListRows& ARows, QObject* AParent)
    : TFetchingRows(AParent), FCount([&ARows] { return ARows.Count(); }),
      FCode([&ARows](int ARow) { return ARows.Code(ARow); }) {}

void TMasterListModel::Append(int ACount, const std::function<void()>& AAdd) {
    if (ACount <= 0) {
        AAdd();
        return;
    }
    beginInsertRows(QModelIndex(), rowCount(), rowCount() + ACount - 1);
    AAdd();
    endInsertRows();
}

int TMasterListModel::rowCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : FCount();
}

QVariant TMasterListModel::data(const QModelIndex& AIndex, int ARole) const {
    if (ARole != Qt::DisplayRole || !AIndex.isValid() || AIndex.row() >= rowCount()) return {};
    return FCode(AIndex.row());
}

Qt::ItemFlags TMasterListModel::flags(const QModelIndex& AIndex) const {
    const Qt::ItemFlags flags = QAbstractListModel::flags(AIndex);
    return FDragClass.isEmpty() || !AIndex.isValid() ? flags : flags | Qt::ItemIsDragEnabled;
}

QStringList TMasterListModel::mimeTypes() const {
    return {RecordMime::MimeType()};
}

QMimeData* TMasterListModel::mimeData(const QModelIndexList& AIndexes) const {
    if (FDragClass.isEmpty() || AIndexes.isEmpty()) return nullptr;
    return RecordMime::Create(FDragClass, data(AIndexes.first()).toString());
}
