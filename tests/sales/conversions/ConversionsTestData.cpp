#include "ConversionsTestData.h"

#include "ConversionMembers.h"
#include "DocumentsDatabase.h"
#include "ModelOrdersMnf.h"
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
    // The colour master a manufacturing order's lines are read with.
    ADb.DB().ExecuteDirect(
        QStringLiteral("CREATE TABLE COLORS (CD_COLOR VARCHAR(3) NOT NULL, DS_COLOR VARCHAR(50), "
                       "ALPHA_COLOR VARCHAR(9))"));
}

void FillTestOrderMnfHeader(TOrderMnfOrm& AOrder, const QString& AId, const QString& ASeries, int ANumber) {
    AOrder.New();
    for (const auto& [name, value] :
         QList<std::pair<const char*, QString>>{{"ID_ORD_MNF", AId},
                                                {"CD_SERIES", ASeries},
                                                {"NM_ORD_MNF", QString::number(ANumber)},
                                                {"CD_DOC_STATE", "IN_COURSE"},
                                                {"CD_CUSTOMER", "C1"},
                                                {"ACCOUNT_BLOCKED", "N"},
                                                {"SURCHARGE", "N"},
                                                {"IS_EXPORT", "N"},
                                                {"PRICE_TYPE", "N"},
                                                {"WITHHOLDING_PAYED", "N"},
                                                {"IS_CLAIM", "N"},
                                                {"IS_URGENT", "N"},
                                                {"VAT_REGIME", "N"}})
        AOrder.Field(QLatin1String(name)).SetAsString(value);
    AOrder.Field(QStringLiteral("DTE_ORD_MNF")).SetAsDateTime(QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    AOrder.Post();
}

TLinOrdMnfOrm& AddTestOrderMnfLine(TOrderMnfOrm& AOrder, const QString& ADescription,
                                   const QString& AQuantity, const QString& APrice) {
    auto line = std::make_unique<TLinOrdMnfOrm>(AOrder.DisplayFormats());
    TOrdersMnfModel::SetDefaultLineValues(*line, AOrder.Field(QStringLiteral("ID_ORD_MNF")).AsString());
    line->Edit();
    line->Field(QStringLiteral("LN_ORD_MNF")).Clear();
    for (const auto& [column, value] : QList<std::pair<const char*, QString>>{{"DESCRIPTION", ADescription},
                                                                              {"QTY_QUANTITY", AQuantity},
                                                                              {"PRI_UNIT", APrice},
                                                                              {"CD_TAX", "G"},
                                                                              {"PRC_TAX", "21"},
                                                                              {"PRC_SURCHARGE", "5.2"}})
        line->Field(QLatin1String(column)).SetAsString(value);
    line->Post();
    line->LineState = rsNew;
    return AOrder.AddLine(std::move(line));
}
