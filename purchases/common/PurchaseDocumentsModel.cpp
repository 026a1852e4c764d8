#include "PurchaseDocumentsModel.h"

#include "PurchaseDocumentRecords.h"

const TDocumentParty& PurchasesSupplier() {
    static const TDocumentParty party{QStringLiteral("SUPPLIERS"), QStringLiteral("CD_SUPPLIER"), 15,
                                      QStringLiteral("El código de proveedor no existe en la base de datos"),
                                      SupplierCopies()};
    return party;
}
