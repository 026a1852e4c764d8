#pragma once

#include <QStringList>

class QAbstractItemView;
class QHeaderView;
struct TDisplayFormats;

// The columns of the shop-floor lists are as wide as their headings and the largest values
// they show (a piece of 2,000 × 2,000 × 2,000 in the enterprise's formats) from the start,
// without the user widening them.
namespace ShopFloorColumns {

// The measure, position and quantity texts of such a piece, negative ones too.
QStringList LargeMeasures(const TDisplayFormats& AFormats);
QStringList LargePositions(const TDisplayFormats& AFormats);
QStringList LargeQuantities(const TDisplayFormats& AFormats);
// The width a cell of the view needs to show the text whole.
int CellWidth(const QAbstractItemView& AView, const QString& AText);
// The column at least as wide as its heading and each of the texts.
void Fit(QAbstractItemView& AView, QHeaderView& AHeader, int AColumn, const QStringList& ATexts);

} // namespace ShopFloorColumns
