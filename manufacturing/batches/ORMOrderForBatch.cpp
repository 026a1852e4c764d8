#include "ORMOrderForBatch.h"

namespace {

TOrmColumn Text(const char* name, int size, bool required = false) {
    return {QString::fromLatin1(name), ftWideString, size, required};
}

TOrmColumn Stamp(const char* name, bool required = false) {
    return {QString::fromLatin1(name), ftDateTime, 0, required};
}

TOrmColumn Decimal(const char* name, int scale) {
    return {QString::fromLatin1(name), ftFMTBcd, scale, false};
}

QList<TOrmColumn> RowColumns() {
    QList<TOrmColumn> columns{Text("CHECK_MARK", 1),
                              Text("ID_ORD_MNF", 32),
                              Text("CD_SERIES", 3, true),
                              {QStringLiteral("NM_ORD_MNF"), ftInteger, 0, true},
                              Stamp("DTE_ORD_MNF", true),
                              Text("CD_DOC_STATE", 15, true),
                              Text("DS_DOC_STATE", 25),
                              Text("ID_BDG_SLS", 32),
                              Text("HIS_DOCUMENT", 25),
                              Stamp("DTE_HIS_DATE"),
                              Stamp("DTE_ESTIMATED"),
                              Text("UID_ORDER_MNF", 20),
                              Text("ID_CLAIM_ORIG", 32),
                              Text("IS_URGENT", 1, true),
                              Text("IS_CLAIM", 1, true),
                              Text("CD_CUSTOMER", 15, true),
                              Text("HIS_CODE", 20),
                              Text("DS_CUSTOMER", 80),
                              Text("ID_FISCAL", 25),
                              Text("DS_CONTACT", 80),
                              Text("ADDR_LINE_1", 100),
                              Text("ADDR_LINE_2", 100),
                              Text("CITY", 50),
                              Text("PROVINCE", 50),
                              Text("STATE", 50),
                              Text("POSTAL_CODE", 10),
                              Text("COUNTRY", 30),
                              Text("PHONE_1", 15),
                              Text("PHONE_2", 15),
                              Text("PHONE_3", 15),
                              Text("EMAIL", 150),
                              Text("WEB_ADDRESS", 100),
                              Text("SURCHARGE", 1, true),
                              Text("CD_AGENT", 10),
                              Text("CD_SCHEMA", 12),
                              Text("CD_ACTIVITY", 3),
                              Text("CD_ZONE", 3),
                              Text("CD_CUSTOMER_TYPE", 3),
                              Text("CD_ROUTE", 3),
                              Text("CD_TRANSPORT", 10),
                              Text("DS_BANK", 100),
                              Text("SWIFT", 11),
                              Text("IBAN", 4),
                              Text("IS_EXPORT", 1, true),
                              Text("VAT_REGIME", 1),
                              Text("PRICE_TYPE", 1, true),
                              Decimal("PRI_POINT_VALUE", 7),
                              Decimal("IMP_RAW", 3),
                              Decimal("IMP_NET", 3),
                              Decimal("IMP_TOTAL", 3),
                              Text("CD_PAYMENT_FORM", 3),
                              Text("DS_PAYMENT_FORM", 50),
                              Text("CD_CURRENCY", 3)};
    for (int i = 1; i <= 10; ++i)
        columns.append(
            {QStringLiteral("FREE_FIELD_%1").arg(i, 2, 10, QLatin1Char('0')), ftWideString, 100, false});
    columns.append(Text("ACCOUNTING", 10));
    return columns;
}

} // namespace

const QList<TOrmColumn>& OrderForBatchColumns() {
    static const QList<TOrmColumn> columns = RowColumns();
    return columns;
}

TOrderForBatchOrm::TOrderForBatchOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TOrderForBatchOrm::Initialize() {
    DeclareColumns(OrderForBatchColumns());
}

TOrderForBatchSearchOrm::TOrderForBatchSearchOrm(const TDisplayFormats& formats) : TCustomOrm(formats) {
    Construct();
}

void TOrderForBatchSearchOrm::Initialize() {
    DeclareColumns({Text("CD_SERIES", 3), Text("IS_CLAIM", 1), Text("IS_URGENT", 1), Text("IS_EXPORT", 1),
                    Text("SEARCH_STRING", 200)});
}
