#include "PurchaseQuoteTestData.h"

#include "DocumentsDatabase.h"
#include "QuoteTestData.h"
#include "SalesDocumentTestData.h"

#include <QDateTime>

void CreatePurchaseQuoteTables(DocumentsDatabase& ADb) {
    CreateQuoteLineTables(ADb);
    ADb.DB().ExecuteDirect(QStringLiteral("CREATE TABLE SUPPLIERS (CD_SUPPLIER VARCHAR(15) NOT NULL, "
                                          "DS_SUPPLIER VARCHAR(80), ACCOUNTING VARCHAR(10))"));
    ADb.DB().ExecuteDirect(
        QStringLiteral("CREATE TABLE SUPPLIER_TYPES (CD_SUPPLIER_TYPE VARCHAR(3) NOT NULL, "
                       "DS_SUPPLIER_TYPE VARCHAR(50))"));
    ADb.Exec("INSERT INTO SUPPLIERS VALUES ('P1', 'Supplier P1', '400001')");
    ADb.Exec("INSERT INTO SUPPLIERS VALUES ('P2', 'Supplier P2', NULL)");
    ADb.Exec("INSERT INTO SUPPLIER_TYPES VALUES ('MAD', 'Madera')");
    AddTestWorkflow(ADb, DocumentTypes::BdgPrs);
    ADb.Exec("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, PRIORITY, COUNTER, IS_MANUAL, VAT_REGIME, "
             "ACTIVE) VALUES ('P1', 'BDG_PRS', 'Purchases', 1, 41, 'N', 'N', 'Y')");
    ADb.Exec("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, PRIORITY, IS_MANUAL, ACTIVE) "
             "VALUES ('P2', 'BDG_PRS', 'Purchases 2', 2, 'N', 'Y')");
}

void FillTestPurchaseHeader(THeaderOrm& AHeader, const TDocumentKind& AKind, const QString& AId,
                            const QString& ASeries, int ANumber) {
    AHeader.New();
    for (const auto& [name, value] :
         QList<std::pair<QString, QString>>{{AKind.IdColumn(), AId},
                                            {"CD_SERIES", ASeries},
                                            {AKind.NumberColumn(), QString::number(ANumber)},
                                            {"CD_DOC_STATE", "IN_COURSE"},
                                            {"CD_SUPPLIER", "P1"},
                                            {"SURCHARGE", "N"},
                                            {"IS_EXPORT", "N"},
                                            {"PRICE_TYPE", "N"},
                                            {"WITHHOLDING_PAYED", "N"},
                                            {"VAT_REGIME", "N"}})
        AHeader.Field(name).SetAsString(value);
    AHeader.Field(AKind.DateColumn()).SetAsDateTime(QDateTime(QDate(2026, 3, 2), QTime(10, 0)));
    AHeader.Post();
}

std::unique_ptr<TBudgetPrsOrm> NewTestPurchaseQuote(const QString& AId, const QString& ASeries) {
    static const TDisplayFormats formats;
    auto quote = std::make_unique<TBudgetPrsOrm>(formats);
    FillTestPurchaseHeader(*quote, BdgPrsKind(), AId, ASeries, 1);
    return quote;
}
