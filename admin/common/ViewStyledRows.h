#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractItemView;
class QLabel;
class QModelIndex;
class QTreeWidget;
class QTreeWidgetItem;

// The look of a row of a list: a widget named after its style whose labels carry the
// style's element names. Each entry of ALines is one line of the row, its elements from
// left to right. A list draws all its rows with one such widget, filled for each row
// (see Use).
class TStyledRow : public QWidget {
    Q_OBJECT

public:
    using TFill = std::function<void(TStyledRow& ARow, const QModelIndex& AIndex)>;
    // The height of a list's rows.
    static constexpr int Height = 42;

    TStyledRow(const QString& AStyle, const QList<QStringList>& ALines, QWidget* AParent = nullptr);

    QLabel* Element(const QString& AName) const;
    void SetText(const QString& AName, const QString& AText);
    QString Text(const QString& AName) const;

    // The row widget of a list filled for that row; null when the list has no styled rows.
    static TStyledRow* Of(const QAbstractItemView& AList, const QModelIndex& AIndex);
    static TStyledRow* Of(const QTreeWidget& ATree, QTreeWidgetItem* AItem);
    // Lets the list draw its rows with a styled row; until Use gives it one they are
    // plain items.
    static void PrepareList(QAbstractItemView& AList);
    // The list's rows are drawn from now on with ARow, filled for each row by AFill.
    static void Use(QAbstractItemView& AList, std::unique_ptr<TStyledRow> ARow, TFill AFill);
    // The same with a row of that style and those lines, kept when the list has one.
    static void Use(QAbstractItemView& AList, const QString& AStyle, const QList<QStringList>& ALines,
                    TFill AFill);
    // The style of the row widget the list draws with; empty before Use.
    static QString StyleOf(const QAbstractItemView& AList);
};
