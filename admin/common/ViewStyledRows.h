#pragma once

#include <QStringList>
#include <QStyledItemDelegate>
#include <QWidget>

class QAbstractItemView;
class QLabel;
class QModelIndex;
class QTreeWidget;
class QTreeWidgetItem;

// A styled row of a list, set on the row as its item widget: a widget named after
// its style whose labels carry the style's element names. Each entry of ALines is
// one line of the row, its elements from left to right.
class TStyledRow : public QWidget {
    Q_OBJECT

public:
    TStyledRow(const QString& AStyle, const QList<QStringList>& ALines, QWidget* AParent = nullptr);

    QLabel* Element(const QString& AName) const;
    void SetText(const QString& AName, const QString& AText);
    QString Text(const QString& AName) const;

    // The row widget of a list's row; null when the row has none.
    static TStyledRow* Of(const QAbstractItemView& AList, const QModelIndex& AIndex);
    static TStyledRow* Of(const QTreeWidget& ATree, QTreeWidgetItem* AItem);
    // Lets the list's rows be drawn by their row widgets: the list paints the
    // selection and the row widget the texts.
    static void PrepareList(QAbstractItemView& AList);
};

// Paints a row's background and selection but not its text, which its row widget shows.
class TStyledRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const override;
};
