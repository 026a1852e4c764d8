// The lists of the purchase quote and its report datasets on a whole enterprise database:
// each opens on the real tables, none reads a password, and the supplier's are named.
#include "Corvelan.ListQueries.h"
#include "Corvelan.Query.h"
#include "DMBudgetsPrs.h"
#include "ModelBudgetsPrs.h"
#include "PasswordColumns.h"
#include "PurchasesListQueries.h"
#include "TestTemplates.h"

#include <gtest/gtest.h>

namespace {

TEST(BudgetsPrsListsTest, EveryListAndReportDatasetOpensWithoutAPasswordColumn) {
    EnterpriseCopy enterprise;
    TBudgetsPrsModel model(enterprise.DB(), TDisplayFormats(), true);
    for (const TDocumentLookup& lookup : DMBudgetsPrs::Lookups) {
        const auto query = model.OpenLookup(lookup.Key);
        EXPECT_TRUE(query->Active()) << lookup.Key.toStdString();
        EXPECT_EQ(PasswordColumns(*query), QStringList()) << lookup.Key.toStdString();
        EXPECT_LT(query->FieldIndex(QStringLiteral("VERIFICATION_KEY")), 0) << lookup.Key.toStdString();
    }
    EXPECT_THROW(model.OpenLookup(QStringLiteral("CUSTOMERS")), Exception);

    model.InitializeReports();
    QStringList keys;
    for (const TDocumentReportLookup& lookup : model.ReportLookups())
        keys << lookup.Key;
    EXPECT_EQ(keys,
              (QStringList{"SUPPLIERS", "BUDGETS_PRS", "LIN_BDG_PRS", "TAXES", "PAYMENT_FORMS", "ACTIVITIES",
                           "PRICE_SCHEMA", "ZONES", "SUPPLIER_TYPES", "AGENTS", "ROUTES", "CURRENCIES",
                           "WAREHOUSES", "TRANSPORTS", "DISCOUNTS", "DOC_TYPES", "DOC_STATES", "SERIES"}));
    ASSERT_EQ(model.ReportDataSets().size(), size_t(18));
    for (const auto& link : model.ReportDataSets()) {
        ASSERT_TRUE(link->DataSet && link->DataSet->Active()) << link->UserName.toStdString();
        EXPECT_EQ(PasswordColumns(*link->DataSet), QStringList()) << link->UserName.toStdString();
    }
    model.FinalizeReports();

    // The filter panel's party lists are the supplier's.
    EXPECT_NO_THROW(model.FilterLookups().Rows(TFilterLookup::flSuppliers));
    EXPECT_NO_THROW(model.FilterLookups().Rows(TFilterLookup::flSupplierTypes));
}

TEST(BudgetsPrsListsTest, TheQuoteListIsRegisteredWithTheSuppliersColumns) {
    ListQueries().Clear();
    RegisterPurchasesListQueries();
    const TListQuery* list = ListQueries().Find(QStringLiteral("BUDGETS_PRS"));
    ASSERT_NE(list, nullptr);
    for (const char* name : {"ID_BDG_PRS", "NM_BDG_PRS", "CD_SUPPLIER", "DS_SUPPLIER", "DS_DOC_STATE"})
        EXPECT_NE(list->FindField(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(list->FindField(QStringLiteral("CD_CUSTOMER")), nullptr);

    // Its statement runs on the enterprise's table.
    EnterpriseCopy enterprise;
    TBudgetsPrsModel model(enterprise.DB(), TDisplayFormats(), true);
    EXPECT_NO_THROW(model.ExecuteSearch(QString()));
    EXPECT_TRUE(model.List().Active());
    ListQueries().Clear();
}

} // namespace
