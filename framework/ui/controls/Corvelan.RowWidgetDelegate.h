#pragma once

#include <QStyledItemDelegate>

#include <functional>
#include <memory>

// Draws every row of a list with one widget kept off screen: the fill callback sets
// its contents for the row, it is laid out at the row's size and painted over the
// row's background and selection, which the list paints as for any item (without the
// item's text). A list of any length costs one widget. Without a row widget the rows
// are plain items.
class TRowWidgetDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using TFill = std::function<void(QWidget& ARow, const QModelIndex& AIndex)>;

    explicit TRowWidgetDelegate(QObject* AParent = nullptr);
    ~TRowWidgetDelegate() override;

    // The widget drawing the rows (owned), how it is filled and the rows' height.
    void SetRow(std::unique_ptr<QWidget> ARow, TFill AFill, int AHeight);
    // The same widget, filled another way.
    void SetFill(TFill AFill) { FFill = std::move(AFill); }
    QWidget* Row() const { return FRow.get(); }
    // The row widget filled for that row and laid out at ASize; null without one.
    QWidget* FilledRow(const QModelIndex& AIndex, const QSize& ASize) const;
    // The same in the list's own delegate, at the row's size there; null when the list
    // draws its rows otherwise.
    static QWidget* FilledRowOf(const QAbstractItemView& AList, const QModelIndex& AIndex);

    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption,
               const QModelIndex& AIndex) const override;
    QSize sizeHint(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const override;

private:
    std::unique_ptr<QWidget> FRow;
    TFill FFill;
    int FHeight = 0;
};
