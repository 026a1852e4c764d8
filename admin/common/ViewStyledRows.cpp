#include "ViewStyledRows.h"

#include "Corvelan.RowWidgetDelegate.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

TRowWidgetDelegate* DelegateOf(const QAbstractItemView& AList) {
    return qobject_cast<TRowWidgetDelegate*>(AList.itemDelegate());
}

} // namespace

TStyledRow::TStyledRow(const QString& AStyle, const QList<QStringList>& ALines, QWidget* AParent)
    : QWidget(AParent) {
    setObjectName(AStyle);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 1, 4, 1);
    layout->setSpacing(0);
    for (const QStringList& line : ALines) {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        for (const QString& name : line) {
            auto* label = new QLabel(this);
            label->setObjectName(name);
            row->addWidget(label, name.startsWith(u"text") ? 1 : 0);
        }
        layout->addLayout(row);
    }
}

QLabel* TStyledRow::Element(const QString& AName) const {
    return findChild<QLabel*>(AName, Qt::FindDirectChildrenOnly);
}

void TStyledRow::SetText(const QString& AName, const QString& AText) {
    if (QLabel* label = Element(AName)) label->setText(AText);
}

QString TStyledRow::Text(const QString& AName) const {
    const QLabel* label = Element(AName);
    return label ? label->text() : QString();
}

TStyledRow* TStyledRow::Of(const QAbstractItemView& AList, const QModelIndex& AIndex) {
    return qobject_cast<TStyledRow*>(TRowWidgetDelegate::FilledRowOf(AList, AIndex));
}

TStyledRow* TStyledRow::Of(const QTreeWidget& ATree, QTreeWidgetItem* AItem) {
    return AItem ? Of(ATree, ATree.indexFromItem(AItem)) : nullptr;
}

void TStyledRow::PrepareList(QAbstractItemView& AList) {
    AList.setItemDelegate(new TRowWidgetDelegate(&AList));
}

namespace {

TRowWidgetDelegate::TFill AsRowFill(TStyledRow::TFill AFill) {
    return [fill = std::move(AFill)](QWidget& ARow, const QModelIndex& AIndex) {
        fill(static_cast<TStyledRow&>(ARow), AIndex);
    };
}

} // namespace

void TStyledRow::Use(QAbstractItemView& AList, std::unique_ptr<TStyledRow> ARow, TFill AFill) {
    TRowWidgetDelegate* delegate = DelegateOf(AList);
    if (!delegate) return;
    delegate->SetRow(std::move(ARow), AsRowFill(std::move(AFill)), Height);
    AList.viewport()->update();
}

void TStyledRow::Use(QAbstractItemView& AList, const QString& AStyle, const QList<QStringList>& ALines,
                     TFill AFill) {
    TRowWidgetDelegate* delegate = DelegateOf(AList);
    if (!delegate || StyleOf(AList) != AStyle)
        return Use(AList, std::make_unique<TStyledRow>(AStyle, ALines), std::move(AFill));
    delegate->SetFill(AsRowFill(std::move(AFill)));
    AList.viewport()->update();
}

QString TStyledRow::StyleOf(const QAbstractItemView& AList) {
    const TRowWidgetDelegate* delegate = DelegateOf(AList);
    return delegate && delegate->Row() ? delegate->Row()->objectName() : QString();
}
