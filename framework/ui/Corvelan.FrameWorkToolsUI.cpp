#include "Corvelan.FrameWorkTools.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.FtpDownload.h"
#include "Corvelan.OwnMessages.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QTreeWidget>

namespace {

bool ModifierHeld(Qt::KeyboardModifier modifier) {
    return QGuiApplication::queryKeyboardModifiers().testFlag(modifier);
}

QTreeWidgetItem* ChildAfter(QTreeWidgetItem* parent, QTreeWidgetItem* child) {
    const int next = parent->indexOfChild(child) + 1;
    return next < parent->childCount() ? parent->child(next) : nullptr;
}

QTreeWidgetItem* TopLevelAfter(QTreeWidget& tree, QTreeWidgetItem* item) {
    const int next = tree.indexOfTopLevelItem(item) + 1;
    return next < tree.topLevelItemCount() ? tree.topLevelItem(next) : nullptr;
}

// The top-level item above `item` (itself when it is one).
QTreeWidgetItem* TopLevelAncestor(QTreeWidgetItem* item) {
    while (item->parent())
        item = item->parent();
    return item;
}

} // namespace

bool TfwTools::IsControlKeyPressed() {
    return ModifierHeld(Qt::ControlModifier);
}

bool TfwTools::IsShiftKeyPressed() {
    return ModifierHeld(Qt::ShiftModifier);
}

bool TfwTools::IsAltKeyPressed() {
    return ModifierHeld(Qt::AltModifier);
}

QTreeWidgetItem* TfwTools::GetLastChild(QTreeWidgetItem* Item) {
    while (Item && Item->isExpanded() && Item->childCount() > 0)
        Item = Item->child(Item->childCount() - 1);
    return Item;
}

QTreeWidgetItem* TfwTools::GetNextItem(QTreeWidgetItem* Item) {
    if (!Item) return nullptr;
    if (Item->isExpanded() && Item->childCount() > 0) return Item->child(0);
    QTreeWidgetItem* current = Item;
    for (QTreeWidgetItem* parent = current->parent(); parent; parent = current->parent()) {
        if (QTreeWidgetItem* sibling = ChildAfter(parent, current)) return sibling;
        current = parent;
    }
    QTreeWidget* tree = current->treeWidget();
    QTreeWidgetItem* next = tree ? TopLevelAfter(*tree, current) : nullptr;
    return next ? next : Item;
}

QTreeWidgetItem* TfwTools::GetPrevItem(QTreeWidgetItem* Item) {
    if (!Item) return nullptr;
    if (QTreeWidgetItem* parent = Item->parent()) {
        const int index = parent->indexOfChild(Item);
        return index == 0 ? parent : GetLastChild(parent->child(index - 1));
    }
    QTreeWidget* tree = Item->treeWidget();
    const int index = tree ? tree->indexOfTopLevelItem(Item) : 0;
    return index <= 0 ? Item : GetLastChild(tree->topLevelItem(index - 1));
}

QList<int> TfwTools::GetPathToSelectedItem(QTreeWidget& Tree) {
    QList<int> path;
    QTreeWidgetItem* item = Tree.currentItem();
    if (!item) return path;
    for (QTreeWidgetItem* parent = item->parent(); parent; item = parent, parent = item->parent())
        path << parent->indexOfChild(item);
    path << Tree.indexOfTopLevelItem(item);
    Tree.setCurrentItem(TopLevelAncestor(item));
    return path;
}

void TfwTools::ApplySelectedItemPath(QTreeWidget& Tree, const QList<int>& Path) {
    if (Tree.topLevelItemCount() == 0) return;
    if (Path.isEmpty()) {
        Tree.setCurrentItem(Tree.topLevelItem(0));
        return;
    }
    QTreeWidgetItem* selected = nullptr;
    for (auto index = Path.crbegin(); index != Path.crend(); ++index) {
        QTreeWidgetItem* item = selected ? selected->child(*index) : Tree.topLevelItem(*index);
        if (!item) break;
        selected = item;
        Tree.setCurrentItem(selected);
        if (selected->childCount() > 0) selected->setExpanded(true);
    }
}

QString TfwTools::GetCSVWithListBoxCheckeds(const QListWidget& List, bool Cuoted) {
    QStringList texts;
    for (int row = 0; row < List.count(); ++row) {
        const QListWidgetItem* item = List.item(row);
        if (item->checkState() != Qt::Checked) continue;
        QString text = item->text();
        texts << (Cuoted ? u'\'' + text.replace(u'\'', QStringLiteral("''")) + u'\'' : text);
    }
    return texts.join(QStringLiteral(", "));
}

void TfwTools::FTPDownloadReportsInvoicing(const QString& DestFilePath, const TProgressEvent& Progress) {
    try {
        FtpDownload::DownloadReports(DestFilePath, Progress);
    } catch (const Exception&) {
        TMessage::Information(QStringLiteral("It was impossible download the reports."));
        throw;
    }
}
