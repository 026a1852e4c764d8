#include "Corvelan.FittedColumns.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTableView>
#include <QToolTip>

namespace {

// The widths of a grid's cells measured before, by what decides them: the column's delegate,
// the text and the font a cell shows, while the grid keeps its own font and style. A list
// searched again shows mostly the texts it showed, and measuring a text lays it out.
class TMeasuredCells final : public QObject {
public:
    explicit TMeasuredCells(QTableView& AGrid) : QObject(&AGrid), FGrid(AGrid) {}

    // Forgets what was measured under another font or style of the grid.
    void Follow() {
        const QString setting = QStringLiteral("%1|%2|%3|%4")
                                    .arg(FGrid.font().key())
                                    .arg(reinterpret_cast<quintptr>(FGrid.style()), 0, 16)
                                    .arg(FGrid.logicalDpiX())
                                    .arg(FGrid.wordWrap());
        if (setting == FSetting && FWidths.size() <= MostKept) return;
        FWidths.clear();
        FSetting = setting;
    }

    int Width(const QModelIndex& AIndex) {
        // A cell with a picture, a check box or a size of its own is measured each time.
        for (const int role : {Qt::DecorationRole, Qt::CheckStateRole, Qt::SizeHintRole})
            if (AIndex.data(role).isValid()) return FGrid.sizeHintForIndex(AIndex).width();
        const QVariant font = AIndex.data(Qt::FontRole);
        const QAbstractItemDelegate* delegate = FGrid.itemDelegateForIndex(AIndex);
        if (delegate != FDelegate || font != FFont) {
            FDelegate = delegate;
            FFont = font;
            FPrefix = QString::number(reinterpret_cast<quintptr>(delegate), 16) + u'\x1f' +
                      (font.isValid() ? font.value<QFont>().key() : QString()) + u'\x1f';
        }
        const QString key = FPrefix + AIndex.data(Qt::DisplayRole).toString();
        const auto found = FWidths.constFind(key);
        if (found != FWidths.constEnd()) return *found;
        const int width = FGrid.sizeHintForIndex(AIndex).width();
        FWidths.insert(key, width);
        return width;
    }

private:
    static constexpr qsizetype MostKept = 20000;
    QTableView& FGrid;
    QString FSetting;
    QHash<QString, int> FWidths;
    // What the last cell measured was drawn with, and its part of the key.
    const QAbstractItemDelegate* FDelegate = nullptr;
    QVariant FFont;
    QString FPrefix;
};

TMeasuredCells& MeasuredCells(QTableView& AGrid) {
    for (QObject* child : AGrid.children())
        if (auto* cells = dynamic_cast<TMeasuredCells*>(child)) return *cells;
    return *new TMeasuredCells(AGrid);
}

} // namespace

namespace FittedColumns {

void Fit(QTableView& AGrid, const QList<int>& ADesigned) {
    const QAbstractItemModel* model = AGrid.model();
    if (!model) return;
    const int rows = qMin(model->rowCount(), MeasuredRows);
    // A cell shows its text inside the grid's line, and a text's advance is rounded where its
    // cut measures it exactly.
    const int around = (AGrid.showGrid() ? 1 : 0) + 1;
    TMeasuredCells& cells = MeasuredCells(AGrid);
    cells.Follow();
    for (int column = 0; column < ADesigned.size() && column < model->columnCount(); ++column) {
        const int designed = ADesigned[column];
        AGrid.setColumnHidden(column, designed == 0);
        if (designed == 0) continue;
        int width = qMax(designed, AGrid.horizontalHeader()->sectionSizeHint(column));
        if (designed <= ShortColumn)
            for (int row = 0; row < rows; ++row)
                width = qMax(width, cells.Width(model->index(row, column)) + around);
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
