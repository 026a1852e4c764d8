// The lists of the purchase orders, delivery notes and invoices on a whole enterprise
// database: registered under their codes, searched by text, and given their default
// searches at the next start.
#include "Corvelan.ListQueries.h"
#include "ModelDeliveryNPrs.h"
#include "ModelInvoicesPrs.h"
#include "ModelOrdersPrs.h"
#include "ModelToolsSearchs.h"
#include "PurchasesListQueries.h"
#include "TestTemplates.h"

#include <gtest/gtest.h>

namespace {

template <class TModel> void ExpectSearchable(TDBController& ADB) {
    TModel model(ADB, TDisplayFormats(), true);
    EXPECT_NO_THROW(model.ExecuteSearch(QString()));
    EXPECT_TRUE(model.List().Active());
    EXPECT_NO_THROW(model.ExecuteSearch(QStringLiteral("madera")));
}

TEST(PurchaseDocumentsListsTest, TheListsAreRegisteredAndTheNextStartWritesTheirDefaultSearches) {
    ListQueries().Clear();
    RegisterPurchasesListQueries();
    const struct {
        const char* Code;
        QStringList Columns;
    } lists[] = {
        {"ORDERS_PRS", {"ID_ORD_PRS", "NM_ORD_PRS", "ID_BDG_PRS", "DTE_ESTIMATED", "CD_SUPPLIER"}},
        {"DELIVERYN_PRS", {"ID_DLN_PRS", "NM_DLN_PRS", "ID_ORD_PRS", "ID_BDG_PRS", "DS_SUPPLIER"}},
        {"INVOICES_PRS", {"ID_INV_PRS", "NM_INV_PRS", "ID_DLN_PRS", "ID_ORD_PRS", "ID_BDG_PRS"}},
    };
    for (const auto& list : lists) {
        const TListQuery* query = ListQueries().Find(QLatin1String(list.Code));
        ASSERT_NE(query, nullptr) << list.Code;
        for (const QString& column : list.Columns)
            EXPECT_NE(query->FindField(column), nullptr) << list.Code << " " << column.toStdString();
        EXPECT_EQ(query->FindField(QStringLiteral("CD_CUSTOMER")), nullptr) << list.Code;
        EXPECT_EQ(query->FindField(QStringLiteral("DTE_EXPECTED")), nullptr) << list.Code;
    }

    EnterpriseCopy enterprise;
    enterprise.Exec(QStringLiteral("DELETE FROM SEARCH_FIELDS WHERE CD_SEARCH IN ('ORDERS_PRS', "
                                   "'DELIVERYN_PRS', 'INVOICES_PRS')"));
    enterprise.Exec(QStringLiteral("DELETE FROM SEARCHS WHERE CD_SEARCH IN ('ORDERS_PRS', 'DELIVERYN_PRS', "
                                   "'INVOICES_PRS')"));
    TToolsSearchsModel(enterprise.DB(), TDisplayFormats(), true).CheckEmptySearchInformation();
    for (const auto& list : lists) {
        EXPECT_EQ(enterprise.Count(QStringLiteral("SELECT COUNT(*) FROM SEARCHS WHERE CD_SEARCH = '%1' AND "
                                                  "CD_USER = 'DEFAULT'")
                                       .arg(QLatin1String(list.Code))),
                  1)
            << list.Code;
        EXPECT_GT(enterprise.Count(QStringLiteral("SELECT COUNT(*) FROM SEARCH_FIELDS WHERE CD_SEARCH = '%1'")
                                       .arg(QLatin1String(list.Code))),
                  0)
            << list.Code;
    }
    SynchronizePurchasesSearchTexts(enterprise.DB());
    ExpectSearchable<TOrdPrsModel>(enterprise.DB());
    ExpectSearchable<TDlnPrsModel>(enterprise.DB());
    ExpectSearchable<TInvPrsModel>(enterprise.DB());
    ListQueries().Clear();
}

} // namespace
