#include "ViewDocumentTaxes.h"

#include "Corvelan.FormControls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// The columns of a rate's row: header label and the column's prefix.
const std::pair<const char*, const char*> RateColumns[] = {{"LabelTaxesBase", "IMP_BASE_TAX_"},
                                                           {"LabelPercentTax", "PRC_TAX_"},
                                                           {"LabelImpTax", "IMP_TAX_"},
                                                           {"LabelPercentSurcharge", "PRC_SURCHARGE_"},
                                                           {"LabelImpSurcharge", "IMP_SURCHARGE_"},
                                                           {"LabelTaxes", "IMP_SUM_TAXES_"}};

// The totals under the rate columns: grid column, edit name, header column. The edits of
// the net and of all taxes are second edits of columns shown elsewhere too.
struct TTotal {
    int Column;
    const char* Name;
    const char* Field;
};
const TTotal Totals[] = {{0, "EditIMP_NET_B", "IMP_NET"},
                         {2, "EditIMP_TAXES_B", "IMP_TAX"},
                         {4, "EditIMP_SURCHARGE", "IMP_SURCHARGE"},
                         {5, "EditIMP_TAXES_A", "IMP_TAXES"}};

} // namespace

TDocumentTaxesBox::TDocumentTaxesBox(QWidget* AParent) : QGroupBox(AParent) {
    setObjectName(QStringLiteral("ExpanderTaxes"));
    auto* grid = new QGridLayout(this);
    const auto add = [&](const QString& AName, const QString& AField, int ARow, int AColumn) {
        auto* edit = NamedChild<QLineEdit>(this, AName);
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignRight);
        grid->addWidget(edit, ARow, AColumn);
        FAmounts.append({edit, AField});
    };
    for (int column = 0; column < static_cast<int>(std::size(RateColumns)); ++column)
        grid->addWidget(NamedChild<QLabel>(this, QLatin1String(RateColumns[column].first)), 0, column);
    for (int rate = 1; rate <= Rates; ++rate)
        for (int column = 0; column < static_cast<int>(std::size(RateColumns)); ++column) {
            const QString field = QLatin1String(RateColumns[column].second) + QString::number(rate);
            add(QStringLiteral("Edit") + field, field, rate, column);
        }
    for (const TTotal& total : Totals)
        add(QLatin1String(total.Name), QLatin1String(total.Field), Rates + 1, total.Column);
}

QLineEdit* TDocumentTaxesBox::Edit(const QString& AName) const {
    for (const TShownAmount& amount : FAmounts)
        if (amount.Edit->objectName() == AName) return amount.Edit;
    return nullptr;
}
