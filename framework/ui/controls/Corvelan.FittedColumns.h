#pragma once

#include <QList>
#include <QStyledItemDelegate>

class QTableView;

// The columns of a list grid, as wide as what they show: each at least as designed and as
// wide as its heading; a column of short values (designed at most ShortColumn wide: codes,
// numbers, dates, amounts, states) also as wide as its widest value among the rows read.
// Longer texts (names, e-mails) keep their width and are cut with "…".
namespace FittedColumns {

constexpr int ShortColumn = 100;
// Rows looked at for the widest value.
constexpr int MeasuredRows = 1000;

// ADesigned: the designed width of each column; 0 hides it.
void Fit(QTableView& AGrid, const QList<int>& ADesigned);
// Each shown column at least as wide as its heading, whatever width it was given.
void WidenToHeadings(QTableView& AGrid);

} // namespace FittedColumns

// Draws a grid's cells as the standard delegate does; a cell whose text the column cuts
// shows it whole in its tooltip.
class TCutCellsDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* AEvent, QAbstractItemView* AView, const QStyleOptionViewItem& AOption,
                   const QModelIndex& AIndex) override;
    // Whether the cell's text is wider than its cell.
    bool IsCut(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const;
};
