// The lists of the quote screen and the quote's report datasets on a whole enterprise
// database: each opens on the real tables, and none reads a password.
#include "Corvelan.Query.h"
#include "DMBudgetsSls.h"
#include "ModelBudgetsSls.h"
#include "PasswordColumns.h"
#include "TestTemplates.h"

#include <gtest/gtest.h>

namespace {

TEST(BudgetsSlsListsTest, EveryListAndReportDatasetOpensWithoutAPasswordColumn) {
    EnterpriseCopy enterprise;
    TBudgetsSlsModel model(enterprise.DB(), TDisplayFormats(), true);
    for (const DMBudgetsSls::TLookup& lookup : DMBudgetsSls::Lookups) {
        const auto query = model.OpenLookup(lookup.Key);
        EXPECT_TRUE(query->Active()) << lookup.Key.toStdString();
        EXPECT_EQ(PasswordColumns(*query), QStringList()) << lookup.Key.toStdString();
    }
    EXPECT_THROW(model.OpenLookup(QStringLiteral("USERS")), Exception);

    model.InitializeReports();
    ASSERT_EQ(model.ReportDataSets().size(), size_t(18));
    for (const auto& link : model.ReportDataSets()) {
        ASSERT_TRUE(link->DataSet && link->DataSet->Active()) << link->UserName.toStdString();
        EXPECT_EQ(PasswordColumns(*link->DataSet), QStringList()) << link->UserName.toStdString();
    }
    model.FinalizeReports();
    EXPECT_TRUE(model.ReportDataSets().empty());
}

} // namespace
