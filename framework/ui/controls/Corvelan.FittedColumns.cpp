#include "Corvelan.FittedColumns.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTableView>
#include <QToolTip>

namespace FittedColumns {

void Fit(QTableView& AGrid, const QList<int>& ADesigned) {
    const QAbstractItemModel* model = AGrid.model();
    if (!model) return;
    const int rows = qMin(model->rowCount(), MeasuredRows);
    // A cell shows its text inside the grid's line, and a text's advance is rounded where its
    // cut measures it exactly.
    const int around = (AGrid.showGrid() ? 1 : 0) + 1;
    for (int column = 0; column < ADesigned.size() && column < model->columnCount(); ++column) {
        const int designed = ADesigned[column];
        AGrid.setColumnHidden(column, designed == 0);
        if (designed == 0) continue;
        int width = qMax(designed, AGrid.horizontalHeader()->sectionSizeHint(column));
        if (designed <= ShortColumn)
            for (int row = 0; row < rows; ++row)
                width = qMax(width, AGrid.sizeHintForIndex(model->index(row, column)).width() + around);
        AGrid.setColumnWidth(column, width);
    }
}

void WidenToHeadings(QTableView& AGrid) {
    const QAbstractItemModel* model = AGrid.model();
    if (!model) return;
    const QHeaderView* header = AGrid.horizontalHeader();
    for (int column = 0; column < model->columnCount(); ++column)
        if (!AGrid.isColumnHidden(column))
            AGrid.setColumnWidth(column, qMax(AGrid.columnWidth(column), header->sectionSizeHint(column)));
}

} // namespace FittedColumns

bool TCutCellsDelegate::IsCut(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const {
    const auto* grid = qobject_cast<const QTableView*>(AOption.widget);
    const int line = grid && grid->showGrid() ? 1 : 0;
    // Measured on one line: a wrapping cell's size is that of the lines it would wrap into.
    QStyleOptionViewItem single = AOption;
    single.features &= ~QStyleOptionViewItem::WrapText;
    return sizeHint(single, AIndex).width() + line > AOption.rect.width();
}

bool TCutCellsDelegate::helpEvent(QHelpEvent* AEvent, QAbstractItemView* AView,
                                  const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) {
    if (AEvent->type() != QEvent::ToolTip || !AIndex.isValid() ||
        !AIndex.data(Qt::ToolTipRole).toString().isEmpty())
        return QStyledItemDelegate::helpEvent(AEvent, AView, AOption, AIndex);
    const QString text = AIndex.data(Qt::DisplayRole).toString();
    if (text.isEmpty() || !IsCut(AOption, AIndex)) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(AEvent->globalPos(), text, AView->viewport(), AOption.rect);
    return true;
}
