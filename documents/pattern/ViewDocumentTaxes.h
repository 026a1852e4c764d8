#pragma once

#include <QGroupBox>
#include <QList>

class QLineEdit;

// An edit of a header's computed amounts and the header column it shows.
struct TShownAmount {
    QLineEdit* Edit = nullptr;
    QString Field;
};

// The tax breakdown of a priced document's header (group "ExpanderTaxes"): one row per
// tax rate of the document (base, tax percentage and amount, surcharge percentage and
// amount, their sum) and a row of totals (net, tax, surcharge, all taxes). Every edit is
// read-only: the document's totals fill them.
class TDocumentTaxesBox : public QGroupBox {
public:
    static constexpr int Rates = 3;

    explicit TDocumentTaxesBox(QWidget* AParent = nullptr);

    // Every edit with its column, row by row.
    const QList<TShownAmount>& Amounts() const { return FAmounts; }
    // The edit of that name; nullptr when there is none.
    QLineEdit* Edit(const QString& AName) const;

private:
    QList<TShownAmount> FAmounts;
};
