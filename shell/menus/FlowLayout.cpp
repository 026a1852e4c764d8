#include "FlowLayout.h"

#include <QWidget>

TFlowLayout::TFlowLayout(QWidget* AParent, int AHorizontalGap, int AVerticalGap)
    : QLayout(AParent), FHorizontalGap(AHorizontalGap), FVerticalGap(AVerticalGap) {}

TFlowLayout::~TFlowLayout() {
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TFlowLayout::AddBreak() {
    if (!FItems.isEmpty()) FBreaksAfter.append(static_cast<int>(FItems.size()) - 1);
}

void TFlowLayout::AddFullWidthWidget(QWidget* AWidget) {
    AddBreak();
    addWidget(AWidget);
    FFullWidth.append(AWidget);
    AddBreak();
}

void TFlowLayout::addItem(QLayoutItem* AItem) {
    FItems.append(AItem);
}

QLayoutItem* TFlowLayout::itemAt(int AIndex) const {
    return AIndex >= 0 && AIndex < FItems.size() ? FItems.at(AIndex) : nullptr;
}

QLayoutItem* TFlowLayout::takeAt(int AIndex) {
    if (AIndex < 0 || AIndex >= FItems.size()) return nullptr;
    FBreaksAfter.removeAll(AIndex);
    for (int& index : FBreaksAfter)
        if (index > AIndex) --index;
    return FItems.takeAt(AIndex);
}

int TFlowLayout::heightForWidth(int AWidth) const {
    return DoLayout(QRect(0, 0, AWidth, 0), false);
}

QSize TFlowLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : FItems)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize TFlowLayout::sizeHint() const {
    return minimumSize();
}

void TFlowLayout::setGeometry(const QRect& ARect) {
    QLayout::setGeometry(ARect);
    DoLayout(ARect, true);
}

// Hidden widgets take no room. Answers the height used.
int TFlowLayout::DoLayout(const QRect& ARect, bool AApply) const {
    const QRect area = ARect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;
    for (int i = 0; i < FItems.size(); ++i) {
        QLayoutItem* item = FItems.at(i);
        if (item->isEmpty()) continue;
        QSize size = item->sizeHint();
        if (FFullWidth.contains(item->widget())) size.setWidth(area.width());
        if (x + size.width() > area.right() + 1 && lineHeight > 0) {
            x = area.x();
            y += lineHeight + FVerticalGap;
            lineHeight = 0;
        }
        if (AApply) item->setGeometry(QRect(QPoint(x, y), size));
        x += size.width() + FHorizontalGap;
        lineHeight = qMax(lineHeight, size.height());
        if (FBreaksAfter.contains(i)) {
            x = area.x();
            y += lineHeight + FVerticalGap;
            lineHeight = 0;
        }
    }
    return y + lineHeight - ARect.y() + contentsMargins().bottom();
}
