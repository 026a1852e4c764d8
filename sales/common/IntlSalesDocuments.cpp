#include "IntlSalesDocuments.h"

#include "IntlPricedDocuments.h"

namespace IntlSalesDocuments {

const QList<TControlText>& ViewTexts() {
    static const QList<TControlText> texts = IntlPricedDocuments::ViewTexts({
        {"LabelCustomerType", "Customer Type", "Tipo de Cliente"},
        {"LabelDSCustomer", "Name", "Nombre"},
        {"LabelCustomer", "Customer", "Cliente"},
        {"LabelDSCustomerH", "Name", "Nombre"},
    });
    return texts;
}

QList<TDocumentColumn> ListColumns(const TDocumentKind& AKind) {
    return IntlPricedDocuments::ListColumns(AKind, QStringLiteral("CD_CUSTOMER"),
                                            QStringLiteral("DS_CUSTOMER"));
}

} // namespace IntlSalesDocuments
