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
