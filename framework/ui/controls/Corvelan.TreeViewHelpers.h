#pragma once

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// Navigation over the option trees of the configuration screens.
class TTreeViewHelper {
public:
    TTreeViewHelper() = delete;

    // No top-level items.
    static bool IsEmpty(const QTreeWidget& ATree);
    // Selects the first top-level item; false when there is none.
    static bool GoFirstItem(QTreeWidget& ATree);
    // Before the rows are shown again for other records: no current row, and at most
    // ACount top-level rows kept (the last ones go).
    static void KeepTopLevelItems(QTreeWidget& ATree, int ACount);
    // A new last top-level row of that height whose cell in AColumn is the widget.
    static QTreeWidgetItem* AddWidgetRow(QTreeWidget& ATree, int AColumn, QWidget* AWidget, int AHeight);
};

class TTreeViewItemHelper {
public:
    TTreeViewItemHelper() = delete;

    // Moves the selection from AItem to its next sibling (among the top-level items
    // when it has no parent) and answers it; null for no item or the last sibling.
    static QTreeWidgetItem* Next(QTreeWidgetItem* AItem);
};
