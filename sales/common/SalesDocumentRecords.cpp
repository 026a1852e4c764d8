#include "SalesDocumentRecords.h"

const TKindParty& SalesKindParty() {
    static const TKindParty party{QStringLiteral("CUSTOMERS"), QStringLiteral("CUS"),
                                  QStringLiteral("CD_CUSTOMER")};
    return party;
}

TRecordColumns SalesHeaderRecord(const TTableDef& table) {
    return PricedHeaderRecord(table, SalesKindParty());
}

QStringList SalesHeaderJoins() {
    return PricedHeaderJoins(SalesKindParty());
}

const QList<QPair<QString, QString>>& CustomerCopies() {
    static const QList<QPair<QString, QString>> copies =
        SameNameCopies({"ID_FISCAL",
                        "CD_CUSTOMER",
                        "HIS_CODE",
                        "ACCOUNT_BLOCKED",
                        "DS_CUSTOMER",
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
                        "CD_CUSTOMER_TYPE",
                        "CD_AGENT",
                        "CD_ROUTE",
                        "CD_CURRENCY",
                        "CD_TRANSPORT",
                        "CD_PAYMENT_FORM",
                        "DS_PAYMENT_FORM"}) +
        QList<QPair<QString, QString>>{{QStringLiteral("APPLY_SURCHARGE"), QStringLiteral("SURCHARGE")}} +
        SameNameCopies({"DS_BANK", "SWIFT", "IBAN"});
    return copies;
}

TDocumentKind SalesKind(const QString& ACode, const QStringList& ALinesWithout,
                        const QList<TJoinedColumn>& ALinesJoined, const QStringList& ALineJoins) {
    return PricedKind(ACode, SalesKindParty(), ALinesWithout, ALinesJoined, ALineJoins);
}
