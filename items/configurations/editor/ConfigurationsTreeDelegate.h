#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>

class QTreeView;
class TConfigurationsTreeModel;

// Paints a deploy-tree row: the state mark before the row text and, when the member's
// last evaluation failed, the error overlay with its tag text over the row text.
class TConfigurationsTreeDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption,
               const QModelIndex& AIndex) const override;
    QSize sizeHint(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override;

    static constexpr int RowHeight = 19;
};

// The four buttons of a first-level row ("ComponentStyle"), named after their elements.
class TConfigRowButtons : public QWidget {
    Q_OBJECT

public:
    using TClicked = std::function<void(const QString& AButton, const QModelIndex& ARow)>;

    TConfigRowButtons(const QModelIndex& ARow, TClicked AClicked, QWidget* AParent = nullptr);
    QModelIndex Row() const { return FRow; }

private:
    QPersistentModelIndex FRow;
};

// Puts the buttons on every first-level row of the tree (and only there); called after
// the rows changed.
void InstallRowButtons(QTreeView& ATree, const TConfigurationsTreeModel& AModel,
                       const TConfigRowButtons::TClicked& AClicked);
