#include "IntlPurchaseDocuments.h"

#include "IntlPricedDocuments.h"

namespace IntlPurchaseDocuments {

const QList<TControlText>& ViewTexts() {
    static const QList<TControlText> texts = IntlPricedDocuments::ViewTexts({
        {"LabelSupplierType", "Supplier Type", "Tipo de Proveedor"},
        {"LabelDSSupplier", "Name", "Nombre"},
        {"LabelSupplier", "Supplier", "Proveedor"},
        {"LabelDSSupplierH", "Name", "Nombre"},
        {"LabelExpected", "Fecha Prevista", "Fecha Prevista"},
        {"LabelHisCodeH", "Su Código", "Su Código"},
    });
    return texts;
}

QList<TDocumentColumn> ListColumns(const TDocumentKind& AKind) {
    return IntlPricedDocuments::ListColumns(AKind, QStringLiteral("CD_SUPPLIER"),
                                            QStringLiteral("DS_SUPPLIER"));
}

} // namespace IntlPurchaseDocuments
