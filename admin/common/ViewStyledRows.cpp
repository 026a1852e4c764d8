#include "ViewStyledRows.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

TStyledRow::TStyledRow(const QString& AStyle, const QList<QStringList>& ALines, QWidget* AParent)
    : QWidget(AParent) {
    setObjectName(AStyle);
    // Clicks go through to the list, which selects the row.
    setAttribute(Qt::WA_TransparentForMouseEvents);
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
    return qobject_cast<TStyledRow*>(AList.indexWidget(AIndex));
}

TStyledRow* TStyledRow::Of(const QTreeWidget& ATree, QTreeWidgetItem* AItem) {
    return AItem ? qobject_cast<TStyledRow*>(ATree.itemWidget(AItem, 0)) : nullptr;
}

void TStyledRow::PrepareList(QAbstractItemView& AList) {
    AList.setItemDelegate(new TStyledRowDelegate(&AList));
}

void TStyledRowDelegate::initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const {
    QStyledItemDelegate::initStyleOption(AOption, AIndex);
    AOption->text.clear();
}
