#pragma once

#include "Corvelan.DisplayFormats.h"
#include "FetchingRows.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <QVariant>

#include <vector>

class TQuery;

// The rows of the item list as the grid shows them: the columns of the items query
// and the SHOW_ texts, which are worked out from the row when a cell is drawn and
// never stored. A long list is read in batches, as the grid or a move needs them.
class TItemsListModel : public TFetchingRows<QAbstractTableModel> {
public:
    explicit TItemsListModel(const TDisplayFormats& AFormats, QObject* AParent = nullptr);

    // The display texts, in the order the grid lists them.
    static const QStringList& ShowColumns();

    // Reads every row of the open query; with ARows, that many and the rest when needed
    // (the query must then stay open until they are read, see FetchMore).
    void Load(TQuery& AQuery, int ARows = -1);
    // Reads up to ARows rows more (every row left for a negative count).
    void FetchMore(int ARows);
    bool HasMore() const { return FPending != nullptr; }
    void Clear();
    void RemoveRow(int ARow);

    int Count() const { return int(FRows.size()); }
    const QStringList& Columns() const { return FColumns; }
    // -1 when there is no such column (query columns and SHOW_ texts).
    int ColumnIndex(const QString& AName) const { return FIndex.value(AName, -1); }
    // A query column's value; a SHOW_ column gives its display text.
    QVariant Value(int ARow, const QString& AName) const;
    // The display text of a SHOW_ column for the row; a null QString when it has none.
    QString ShowText(int ARow, const QString& AName) const;

    int rowCount(const QModelIndex& AParent = {}) const override;
    int columnCount(const QModelIndex& AParent = {}) const override;
    QVariant data(const QModelIndex& AIndex, int ARole = Qt::DisplayRole) const override;
    QVariant headerData(int ASection, Qt::Orientation AOrientation,
                        int ARole = Qt::DisplayRole) const override;

private:
    std::vector<std::vector<QVariant>> ReadRows(int ARows);
    QString Text(const std::vector<QVariant>& ARow, int AColumn) const;
    QString CodeWithDescription(const std::vector<QVariant>& ARow, const char* ACode, int AWidth,
                                const char* ADescription) const;
    QString Dimensions(const std::vector<QVariant>& ARow) const;
    QString Tax(const std::vector<QVariant>& ARow) const;
    QString FormattedNumber(const std::vector<QVariant>& ARow, const char* AColumn,
                            const QString& AFormat) const;
    QString ShowTextAt(const std::vector<QVariant>& ARow, int AShow) const;
    int Column(const char* AName) const { return FIndex.value(QLatin1String(AName), -1); }

    TDisplayFormats FFormats;
    QStringList FColumns;
    QHash<QString, int> FIndex;
    int FQueryColumns = 0;
    std::vector<std::vector<QVariant>> FRows;
    TQuery* FPending = nullptr;
};
