#include "Corvelan.RowWidgetDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLayout>
#include <QPainter>

TRowWidgetDelegate::TRowWidgetDelegate(QObject* AParent) : QStyledItemDelegate(AParent) {}

TRowWidgetDelegate::~TRowWidgetDelegate() = default;

void TRowWidgetDelegate::SetRow(std::unique_ptr<QWidget> ARow, TFill AFill, int AHeight) {
    FRow = std::move(ARow);
    FFill = std::move(AFill);
    FHeight = AHeight;
    if (!FRow) return;
    // Shown, but never on screen, so that its layout places its children.
    FRow->setAttribute(Qt::WA_DontShowOnScreen);
    FRow->show();
}

QWidget* TRowWidgetDelegate::FilledRow(const QModelIndex& AIndex, const QSize& ASize) const {
    if (!FRow) return nullptr;
    if (FFill) FFill(*FRow, AIndex);
    if (ASize.isValid() && FRow->size() != ASize) FRow->resize(ASize);
    if (QLayout* layout = FRow->layout()) layout->activate();
    return FRow.get();
}

QWidget* TRowWidgetDelegate::FilledRowOf(const QAbstractItemView& AList, const QModelIndex& AIndex) {
    const auto* delegate = qobject_cast<const TRowWidgetDelegate*>(AList.itemDelegateForIndex(AIndex));
    if (!delegate || !AIndex.isValid()) return nullptr;
    return delegate->FilledRow(AIndex, AList.visualRect(AIndex).size());
}

void TRowWidgetDelegate::initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const {
    QStyledItemDelegate::initStyleOption(AOption, AIndex);
    if (FRow) AOption->text.clear();
}

void TRowWidgetDelegate::paint(QPainter* APainter, const QStyleOptionViewItem& AOption,
                               const QModelIndex& AIndex) const {
    QStyledItemDelegate::paint(APainter, AOption, AIndex);
    QWidget* row = FilledRow(AIndex, AOption.rect.size());
    if (!row) return;
    APainter->save();
    APainter->translate(AOption.rect.topLeft());
    row->render(APainter, QPoint(), QRegion(), QWidget::DrawChildren);
    APainter->restore();
}

QSize TRowWidgetDelegate::sizeHint(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const {
    const QSize plain = QStyledItemDelegate::sizeHint(AOption, AIndex);
    return FRow ? QSize(plain.width(), FHeight) : plain;
}
