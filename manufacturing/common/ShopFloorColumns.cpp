#include "ShopFloorColumns.h"

#include "Corvelan.DisplayFormats.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QStyle>

namespace {

// Some room beside the text of a cell, over what the style asks for.
constexpr int Slack = 6;

QStringList Large(const QString& AFormat) {
    const TFixed large = TFixed::FromInteger(2000);
    return {FormatFixed(AFormat, large), FormatFixed(AFormat, -large)};
}

} // namespace

namespace ShopFloorColumns {

QStringList LargeMeasures(const TDisplayFormats& AFormats) {
    return Large(AFormats.DimensionsFormat);
}

QStringList LargePositions(const TDisplayFormats& AFormats) {
    return Large(AFormats.PositionsFormat);
}

QStringList LargeQuantities(const TDisplayFormats& AFormats) {
    return Large(AFormats.QuantityFormat);
}

int CellWidth(const QAbstractItemView& AView, const QString& AText) {
    const int margin = AView.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &AView) + 1;
    return AView.fontMetrics().horizontalAdvance(AText) + 2 * margin + Slack;
}

void Fit(QAbstractItemView& AView, QHeaderView& AHeader, int AColumn, const QStringList& ATexts) {
    int width = AHeader.sectionSizeHint(AColumn);
    for (const QString& text : ATexts)
        width = qMax(width, CellWidth(AView, text));
    if (AHeader.sectionSize(AColumn) < width) AHeader.resizeSection(AColumn, width);
}

} // namespace ShopFloorColumns
