#include "ViewItemPrices.h"

#include "Corvelan.ExceptionGuard.h"
#include "Corvelan.TreeViewHelpers.h"
#include "IntlItems.h"
#include "ModelItemPrices.h"

#include <QHeaderView>
#include <QLineEdit>

namespace {

constexpr int RowHeight = 24;

} // namespace

TItemPricesTree::TItemPricesTree(QWidget* AParent) : QTreeWidget(AParent) {
    setObjectName(QStringLiteral("TreeViewPrices"));
    setColumnCount(2);
    setHeaderLabels({TIntlItems::HeaderItemSchema, TIntlItems::HeaderItemPrice});
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    header()->setStretchLastSection(true);
}

void TItemPricesTree::Show(TItemPrices& APrices) {
    FPrices = &APrices;
    setHeaderLabels({TIntlItems::HeaderItemSchema, TIntlItems::HeaderItemPrice});
    // One row per schema: the rows stay from one item to the next and take its prices.
    TTreeViewHelper::KeepTopLevelItems(*this, APrices.Count());
    for (int row = topLevelItemCount(); row < APrices.Count(); ++row)
        AddRow(row);
    for (int row = 0; row < APrices.Count(); ++row) {
        const TPriceListOrm& price = APrices.At(row);
        topLevelItem(row)->setText(0, price.FCD_SCHEMA->AsString());
        QLineEdit* editor = Editor(row);
        // The name a refusal of its text gives it: "Price Venta".
        editor->setAccessibleName(TIntlItems::HeaderItemPrice + u' ' + price.FCD_SCHEMA->AsString());
        editor->setText(price.FPRICE->IsNull() ? QString() : price.FPRICE->DisplayText());
        editor->setReadOnly(!FEditing);
    }
    scrollToTop();
}

void TItemPricesTree::AddRow(int ARow) {
    auto* editor = new QLineEdit(this);
    editor->setObjectName(QStringLiteral("EditPRICE"));
    editor->setFixedHeight(RowHeight);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TTreeViewHelper::AddWidgetRow(*this, 1, editor, RowHeight);
    TExceptionGuard::Connect(editor, &QLineEdit::textEdited, this, objectName(),
                             [this, ARow](const QString& AText) { PriceTyped(ARow, AText); });
}

void TItemPricesTree::SetEditing(bool AEditing) {
    FEditing = AEditing;
    for (int row = 0; row < topLevelItemCount(); ++row)
        Editor(row)->setReadOnly(!AEditing);
}

QLineEdit* TItemPricesTree::Editor(int ARow) const {
    return qobject_cast<QLineEdit*>(itemWidget(topLevelItem(ARow), 1));
}

void TItemPricesTree::PriceTyped(int ARow, const QString& AText) {
    if (!FEditing || !FPrices) return;
    setCurrentItem(topLevelItem(ARow));
    FPrices->Type(ARow, AText);
}
