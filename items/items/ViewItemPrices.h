#pragma once

#include <QTreeWidget>

class QLineEdit;
class TItemPrices;

// The prices tree of the item screens: one row per price schema, its code beside a price
// editor ("EditPRICE"). While editing is on, what is typed goes to the prices' rows and
// their states; otherwise the editors only show.
class TItemPricesTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit TItemPricesTree(QWidget* AParent = nullptr);

    // Shows the rows of the prices, which stay the caller's and must outlive the tree's rows.
    void Show(TItemPrices& APrices);
    void SetEditing(bool AEditing);
    bool Editing() const { return FEditing; }
    QLineEdit* Editor(int ARow) const;

private:
    // An empty row with its price editor, typing into the price of record ARow.
    void AddRow(int ARow);
    void PriceTyped(int ARow, const QString& AText);

    TItemPrices* FPrices = nullptr;
    bool FEditing = false;
};
