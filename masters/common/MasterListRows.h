#pragma once

#include "FetchingRows.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

class TCustomOrm;
class TMasterDataModel;
class TQuery;

// The rows of a master-data list as read from its query: each row's values and code,
// its record built from them only when first asked for, so a long list opens without
// building a record per row. The rows are read from the query in batches, as the grid
// needs them.
class TMasterListRows {
public:
    struct TRow {
        QVariantList Values;
        QString Code;
    };

    // Forgets the rows and takes the query from its current row on.
    void Start(TQuery& AQuery, const QString& AKeyField);
    // Lets the query go: no row is read any more.
    void Stop() { FQuery = nullptr; }
    void Clear();
    bool HasMore() const { return FQuery != nullptr; }
    // Reads up to ARows rows from the query (every row left for a negative count); the
    // query is let go at its end.
    std::vector<TRow> Read(int ARows);
    void Append(std::vector<TRow> ARows);
    // The rows read so far.
    int Count() const { return static_cast<int>(FRows.size()); }
    const QString& Code(int ARow) const { return FRows[static_cast<size_t>(ARow)].Code; }
    // The row's record, built by the model's NewRecord on first use; InViewIndex is the row.
    TCustomOrm& Record(const TMasterDataModel& AModel, int ARow) const;
    // The row of that code among the rows read; -1 when none.
    int RowOfCode(const QString& ACode) const;

private:
    TQuery* FQuery = nullptr;
    int FKey = -1;
    QStringList FColumns;
    std::vector<TRow> FRows;
    mutable std::vector<std::unique_ptr<TCustomOrm>> FRecords;
};

// The rows of a master-data list for its grid, shown by their code: records, or the
// rows of a list as read.
class TMasterListModel : public TFetchingRows<QAbstractListModel> {
    Q_OBJECT

public:
    TMasterListModel(const std::vector<std::unique_ptr<TCustomOrm>>& AItems, QString AKeyField,
                     QObject* AParent);
    TMasterListModel(const TMasterListRows& ARows, QObject* AParent);

    int rowCount(const QModelIndex& AParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& AIndex, int ARole = Qt::DisplayRole) const override;
    // Rows dragged out carry the record class and the row's code; none by default.
    void SetDragClass(const QString& AClassName) { FDragClass = AClassName; }
    Qt::ItemFlags flags(const QModelIndex& AIndex) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& AIndexes) const override;
    void BeginReset() { beginResetModel(); }
    void EndReset() { endResetModel(); }
    // ACount rows added at the end by AAdd.
    void Append(int ACount, const std::function<void()>& AAdd);

private:
    std::function<int()> FCount;
    std::function<QString(int)> FCode;
    QString FDragClass;
};
