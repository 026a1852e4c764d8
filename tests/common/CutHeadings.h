#pragma once

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QStringList>
#include <QStyle>
#include <QTableView>

// The headings of the grid's shown columns that their column is too narrow to show whole
// (the text with the style's margins on both sides).
inline QStringList CutHeadings(const QTableView& AGrid) {
    const QHeaderView* header = AGrid.horizontalHeader();
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    QStringList cut;
    for (int column = 0; column < AGrid.model()->columnCount(); ++column) {
        const QString text = AGrid.model()->headerData(column, Qt::Horizontal).toString();
        if (AGrid.isColumnHidden(column) || text.isEmpty()) continue;
        if (header->fontMetrics().horizontalAdvance(text) + margins > AGrid.columnWidth(column)) cut << text;
    }
    return cut;
}
