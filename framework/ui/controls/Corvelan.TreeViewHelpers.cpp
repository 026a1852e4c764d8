#include "Corvelan.TreeViewHelpers.h"

#include <QTreeWidget>

bool TTreeViewHelper::IsEmpty(const QTreeWidget& ATree) {
    return ATree.topLevelItemCount() == 0;
}

bool TTreeViewHelper::GoFirstItem(QTreeWidget& ATree) {
    if (IsEmpty(ATree)) return false;
    ATree.setCurrentItem(ATree.topLevelItem(0));
    return true;
}

void TTreeViewHelper::KeepTopLevelItems(QTreeWidget& ATree, int ACount) {
    ATree.setCurrentItem(nullptr);
    while (ATree.topLevelItemCount() > ACount)
        delete ATree.takeTopLevelItem(ATree.topLevelItemCount() - 1);
}

QTreeWidgetItem* TTreeViewHelper::AddWidgetRow(QTreeWidget& ATree, int AColumn, QWidget* AWidget,
                                               int AHeight) {
    auto* item = new QTreeWidgetItem(&ATree);
    item->setSizeHint(0, QSize(0, AHeight));
    ATree.setItemWidget(item, AColumn, AWidget);
    return item;
}

QTreeWidgetItem* TTreeViewItemHelper::Next(QTreeWidgetItem* AItem) {
    if (!AItem) return nullptr;
    QTreeWidget* tree = AItem->treeWidget();
    QTreeWidgetItem* parent = AItem->parent();
    const int index = parent ? parent->indexOfChild(AItem) : tree ? tree->indexOfTopLevelItem(AItem) : -1;
    QTreeWidgetItem* next = parent ? parent->child(index + 1)
                            : tree ? tree->topLevelItem(index + 1)
                                   : nullptr;
    if (!next) return nullptr;
    AItem->setSelected(false);
    next->setSelected(true);
    tree->setCurrentItem(next);
    return next;
}
