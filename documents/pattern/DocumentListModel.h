#pragma once

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.DisplayFormats.h"

#include <QAbstractTableModel>
#include <QSet>

#include <functional>
#include <vector>

class TQuery;

// A column of a document list: the list's field, its header in both languages, its width.
struct TDocumentColumn {
    QString Field;
    QString English;
    QString Spanish;
    int Width = 80;
    // How a value shows; none: in the display format of its field.
    std::function<QString(const QVariant&)> Shown = {};
};

// The rows of a document list for its grid, read from the open list query in blocks
// as the grid scrolls, so a long list opens at once. A row read apart (a saved or located
// document) is placed where the list's order puts it: among the rows read, or after them
// until the rows read on from the list reach it; the list's own copy of it is then passed.
class TDocumentListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int FetchBlock = 200;

    explicit TDocumentListModel(QObject* AParent) : QAbstractTableModel(AParent) {}

    // Takes the just-opened list and the order it was opened in; the first block is read.
    // Numbers and dates are shown in the display formats by their column's prefix.
    void Reset(TQuery* AList, const QList<TDocumentColumn>& AColumns, const QList<TOrderField>& AOrder,
               bool ASpanish, const TDisplayFormats& AFormats);
    int rowCount(const QModelIndex& AParent = QModelIndex()) const override;
    int columnCount(const QModelIndex& AParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& AIndex, int ARole = Qt::DisplayRole) const override;
    QVariant headerData(int ASection, Qt::Orientation AOrientation,
                        int ARole = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& AParent) const override;
    void fetchMore(const QModelIndex& AParent) override;

    // The open list; none before the first Reset.
    const TQuery* List() const { return FList; }
    // The first column (the identifier) of a row; empty out of range.
    QString IdAt(int ARow) const;
    // A column of a row by its field; null out of range or when the list lacks it.
    QVariant ValueAt(int ARow, const QString& AField) const;
    // The row of that identifier, reading on as far as needed; -1 when none.
    int RowOfId(const QString& AId);
    // The row of that identifier among those read; -1 when none.
    int ReadRowOfId(const QString& AId) const;
    // The current row of a query with the list's columns, in place of the row of its
    // identifier when one is read; its row, or -1 (nothing changed) when the list's order
    // names a column the query lacks.
    int Place(const TQuery& ARow);
    // The row of that identifier leaves the list, and the list's copy of it is passed.
    void Drop(const QString& AId);
    void FetchAll();
    // The columns of those fields shown in bold, headers and cells: the list's order.
    void SetLitFields(const QStringList& AFields);
    bool IsLit(int AColumn) const { return FLit.contains(AColumn); }

private:
    struct TListRow {
        QList<QVariant> Shown; // by column
        QList<QVariant> Order; // by field of the list's order
    };
    struct TColumnIndexes {
        QList<int> Shown;
        QList<int> Order; // empty when the query lacks a column of the list's order
    };
    TColumnIndexes IndexesIn(const TQuery& AQuery) const;
    static TListRow ReadRow(const TQuery& AQuery, const TColumnIndexes& AIndexes);
    bool Before(const TListRow& ALeft, const TListRow& ARight) const;
    void InsertRow(int AAt, TListRow ARow);
    void RemoveRow(int ARow);
    // Rows of the block before a placed row that they precede.
    void MergeBlock(std::vector<TListRow> ABlock);

    TQuery* FList = nullptr;
    QList<TDocumentColumn> FColumns;
    QList<TOrderField> FOrder;
    QList<int> FLit;
    TColumnIndexes FIndexes; // in the list
    QList<int> FScales;
    std::vector<TListRow> FRows;
    // Rows before it follow the list's order up to the last row read from the list; placed
    // rows that sort after that one stand past it.
    int FReadEnd = 0;
    QSet<QString> FPlaced;
    bool FSpanish = false;
    TDisplayFormats FFormats;
};
