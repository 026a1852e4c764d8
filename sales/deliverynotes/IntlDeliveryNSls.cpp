#include "IntlDeliveryNSls.h"

#include "IntlSalesDocuments.h"
#include "ORMDeliveryNSls.h"

namespace IntlDeliveryNSls {

// The blocked-account notice keeps its design text.
const QList<TControlText>& ViewTexts() {
    return IntlSalesDocuments::ViewTexts();
}

QList<TDocumentColumn> ListColumns() {
    return IntlSalesDocuments::ListColumns(DlnSlsKind());
}

} // namespace IntlDeliveryNSls
