#include "ViewItemPrices.h"

#include "Corvelan.ExceptionGuard.h"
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
    clear();
    FPrices = &APrices;
    setHeaderLabels({TIntlItems::HeaderItemSchema, TIntlItems::HeaderItemPrice});
    for (int row = 0; row < APrices.Count(); ++row) {
        const TPriceListOrm& price = APrices.At(row);
        auto* item = new QTreeWidgetItem(this, {price.FCD_SCHEMA->AsString()});
        item->setSizeHint(0, QSize(0, RowHeight));
        auto* editor = new QLineEdit(this);
        editor->setObjectName(QStringLiteral("EditPRICE"));
        editor->setFixedHeight(RowHeight);
        editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (!price.FPRICE->IsNull()) editor->setText(price.FPRICE->DisplayText());
        editor->setReadOnly(!FEditing);
        setItemWidget(item, 1, editor);
        TExceptionGuard::Connect(editor, &QLineEdit::textEdited, this, objectName(),
                                 [this, row](const QString& AText) { PriceTyped(row, AText); });
    }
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
