#include "ConversionsTestData.h"

#include "ConversionMembers.h"
#include "DocumentsDatabase.h"
#include "QuoteTestData.h"
#include "SalesDocumentTestData.h"

void AddConversionSeries(DocumentsDatabase& ADb, const char* ACode, const char* AType, const char* AOrders,
                         const char* ANotes, const char* AInvoices) {
    const auto orNull = [](const char* AText) {
        return *AText ? QVariant(QString::fromLatin1(AText)) : QVariant();
    };
    ADb.Exec("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE, COUNTER, VAT_REGIME, "
             "CD_SERIES_ORDERS, CD_SERIES_DELIVERYN, CD_SERIES_INVOICES) "
             "VALUES (:c, :t, :c, 'N', 'Y', 0, 'N', :o, :d, :i)",
             {{"c", ACode},
              {"t", AType},
              {"o", orNull(AOrders)},
              {"d", orNull(ANotes)},
              {"i", orNull(AInvoices)}});
}

void PrepareConversionsDatabase(DocumentsDatabase& ADb) {
    for (const QString& type : {DocumentTypes::OrdSls, DocumentTypes::DlnSls, DocumentTypes::InvSls}) {
        ADb.AddNumberKey(type);
        AddTestWorkflow(ADb, type);
    }
    CreateQuoteLineTables(ADb);
    QStringList address;
    for (const QString& column : AddressBlock())
        address << QStringLiteral("ADD ") + column + QStringLiteral(" VARCHAR(100)");
    ADb.DB().ExecuteDirect(QStringLiteral("ALTER TABLE CUSTOMERS ") + address.join(QStringLiteral(", ")));
    AddConversionSeries(ADb, "Q", "BDG_SLS", "O", "D", "F");
    AddConversionSeries(ADb, "P", "ORD_SLS", "", "D", "F");
    AddConversionSeries(ADb, "D", "DLN_SLS", "", "", "F");
    AddConversionSeries(ADb, "O", "ORD_SLS");
    AddConversionSeries(ADb, "F", "INV_SLS");
}
