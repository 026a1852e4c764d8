#pragma once

class QTreeWidget;
class QTreeWidgetItem;

// Navigation over the option trees of the configuration screens.
class TTreeViewHelper {
public:
    TTreeViewHelper() = delete;

    // No top-level items.
    static bool IsEmpty(const QTreeWidget& ATree);
    // Selects the first top-level item; false when there is none.
    static bool GoFirstItem(QTreeWidget& ATree);
};

class TTreeViewItemHelper {
public:
    TTreeViewItemHelper() = delete;

    // Moves the selection from AItem to its next sibling (among the top-level items
    // when it has no parent) and answers it; null for no item or the last sibling.
    static QTreeWidgetItem* Next(QTreeWidgetItem* AItem);
};
