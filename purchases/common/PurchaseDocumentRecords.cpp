#include "PurchaseDocumentRecords.h"

const TKindParty& PurchasesKindParty() {
    static const TKindParty party{QStringLiteral("SUPPLIERS"), QStringLiteral("SUP"),
                                  QStringLiteral("CD_SUPPLIER")};
    return party;
}

const QList<QPair<QString, QString>>& SupplierCopies() {
    static const QList<QPair<QString, QString>> copies = SameNameCopies({"ID_FISCAL",
                                                                         "CD_SUPPLIER",
                                                                         "HIS_CODE",
                                                                         "DS_SUPPLIER",
                                                                         "DS_CONTACT",
                                                                         "ADDR_LINE_1",
                                                                         "ADDR_LINE_2",
                                                                         "CITY",
                                                                         "PROVINCE",
                                                                         "STATE",
                                                                         "COUNTRY",
                                                                         "POSTAL_CODE",
                                                                         "PHONE_1",
                                                                         "PHONE_2",
                                                                         "PHONE_3",
                                                                         "WEB_ADDRESS",
                                                                         "EMAIL",
                                                                         "CD_SCHEMA",
                                                                         "PRICE_TYPE",
                                                                         "CD_ACTIVITY",
                                                                         "CD_ZONE",
                                                                         "CD_SUPPLIER_TYPE",
                                                                         "CD_AGENT",
                                                                         "CD_ROUTE",
                                                                         "CD_CURRENCY",
                                                                         "CD_TRANSPORT",
                                                                         "CD_PAYMENT_FORM",
                                                                         "DS_PAYMENT_FORM",
                                                                         "DS_BANK",
                                                                         "SWIFT",
                                                                         "IBAN"});
    return copies;
}

TDocumentKind PurchaseKind(const QString& ACode, const QStringList& ALinesWithout) {
    return PricedKind(ACode, PurchasesKindParty(), ALinesWithout);
}
