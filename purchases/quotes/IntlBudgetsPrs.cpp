#include "IntlBudgetsPrs.h"

#include "IntlPurchaseDocuments.h"
#include "ORMBudgetPrs.h"

namespace IntlBudgetsPrs {

const QList<TControlText>& ViewTexts() {
    return IntlPurchaseDocuments::ViewTexts();
}

QList<TDocumentColumn> ListColumns() {
    return IntlPurchaseDocuments::ListColumns(BdgPrsKind());
}

} // namespace IntlBudgetsPrs
