#include "QuoteTestData.h"

#include "DocumentsDatabase.h"

#include <QDateTime>

void CreateHeaderJoinedTables(DocumentsDatabase& ADb) {
    ADb.DB().ExecuteDirect(
        QStringLiteral("CREATE TABLE CUSTOMERS (CD_CUSTOMER VARCHAR(15) NOT NULL, ACCOUNTING VARCHAR(10))"));
    ADb.DB().ExecuteDirect(QStringLiteral("CREATE TABLE PAYMENT_FORMS (CD_PAYMENT_FORM VARCHAR(3) NOT NULL, "
                                          "DS_PAYMENT_FORM VARCHAR(50) NOT NULL)"));
}

void CreateQuoteLineTables(DocumentsDatabase& ADb) {
    CreateHeaderJoinedTables(ADb);
    for (
        const char* ddl :
        {"CREATE TABLE TAXES (CD_TAX VARCHAR(1) NOT NULL, DS_TAX VARCHAR(50), PRC_TAX NUMERIC(15,3) NOT "
         "NULL, "
         "PRC_SURCHARGE NUMERIC(15,3) NOT NULL, DTE_INI_EFFECT TIMESTAMP NOT NULL, DTE_END_EFFECT TIMESTAMP, "
         "SPECIAL VARCHAR(1) NOT NULL)",
         "CREATE TABLE PRICE_SCHEMA (CD_SCHEMA VARCHAR(12) NOT NULL, DS_SCHEMA VARCHAR(80), ACTIVE "
         "VARCHAR(1) "
         "NOT NULL, IS_DEFAULT VARCHAR(1) NOT NULL, APPLY_TO VARCHAR(1) NOT NULL, PRICE_TYPE VARCHAR(1) NOT "
         "NULL, CD_TAX VARCHAR(1), PRI_POINT_VALUE NUMERIC(15,7))",
         "CREATE TABLE PRICE_LIST (CD_SCHEMA VARCHAR(12) NOT NULL, CD_ITEM VARCHAR(18) NOT NULL, PRICE "
         "NUMERIC(15,7))",
         "CREATE TABLE ITEMS (CD_ITEM VARCHAR(18) NOT NULL, DS_ITEM VARCHAR(100) NOT NULL, CD_TAX VARCHAR(1) "
         "NOT NULL)",
         "CREATE TABLE PARAMETERS (CD_PARAMETERS INTEGER NOT NULL, SHOW_ITEM_LIST_AUTO VARCHAR(1) NOT NULL)"})
        ADb.DB().ExecuteDirect(QLatin1String(ddl));
    ADb.Exec("INSERT INTO TAXES VALUES ('G', 'General', 21, 5.2, '2020-01-01', NULL, 'N')");
    ADb.Exec("INSERT INTO TAXES VALUES ('R', 'Reduced', 10, 1.4, '2020-01-01', NULL, 'N')");
    ADb.Exec("INSERT INTO PRICE_SCHEMA VALUES ('S1', 'Retail', 'Y', 'Y', 'B', 'N', NULL, NULL)");
    ADb.Exec("INSERT INTO PRICE_LIST VALUES ('S1', 'TABLE', 150.5)");
    ADb.Exec("INSERT INTO ITEMS VALUES ('TABLE', 'Oak table', 'G')");
    ADb.Exec("INSERT INTO ITEMS VALUES ('CHAIR', 'Chair', 'X')");
    ADb.Exec("INSERT INTO CUSTOMERS (CD_CUSTOMER) VALUES ('C1')");
    ADb.Exec("INSERT INTO PARAMETERS VALUES (1, 'N')");
}

void FillTestSalesHeader(THeaderOrm& AHeader, const TDocumentKind& AKind, const QString& AId,
                         const QString& ASeries) {
    AHeader.New();
    for (const auto& [name, value] : QList<std::pair<QString, QString>>{{AKind.IdColumn(), AId},
                                                                        {"CD_SERIES", ASeries},
                                                                        {AKind.NumberColumn(), "1"},
                                                                        {"CD_DOC_STATE", "IN_COURSE"},
                                                                        {"CD_CUSTOMER", "C1"},
                                                                        {"ACCOUNT_BLOCKED", "N"},
                                                                        {"SURCHARGE", "N"},
                                                                        {"IS_EXPORT", "N"},
                                                                        {"PRICE_TYPE", "N"},
                                                                        {"WITHHOLDING_PAYED", "N"},
                                                                        {"VAT_REGIME", "N"}})
        AHeader.Field(name).SetAsString(value);
    AHeader.Field(AKind.DateColumn()).SetAsDateTime(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    AHeader.Post();
}

std::unique_ptr<TBudgetSlsOrm> NewTestQuote(const QString& AId, const QString& ASeries) {
    static const TDisplayFormats formats;
    auto quote = std::make_unique<TBudgetSlsOrm>(formats);
    FillTestSalesHeader(*quote, BdgSlsKind(), AId, ASeries);
    return quote;
}
