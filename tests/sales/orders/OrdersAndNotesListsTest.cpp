// The lists and report datasets of the order and delivery-note models on a whole
// enterprise database: each opens on the real tables, and none reads a password.
#include "Corvelan.Query.h"
#include "DMDeliveryNSls.h"
#include "DMOrdersSls.h"
#include "ModelDeliveryNSls.h"
#include "ModelOrdersSls.h"
#include "PasswordColumns.h"
#include "TestTemplates.h"

#include <gtest/gtest.h>

namespace {

void ExpectEveryListOpensWithoutAPassword(TPricedDocumentsModel& AModel,
                                          const TPricedDocumentStatements& AStatements) {
    for (const TDocumentLookup& lookup : AStatements.Lookups) {
        const auto query = AModel.OpenLookup(lookup.Key);
        EXPECT_TRUE(query->Active()) << lookup.Key.toStdString();
        EXPECT_EQ(PasswordColumns(*query), QStringList()) << lookup.Key.toStdString();
    }
    AModel.ExecuteSearch(QString());
    EXPECT_TRUE(AModel.List().Active());
    AModel.InitializeReports();
    ASSERT_EQ(AModel.ReportDataSets().size(), size_t(18));
    for (const auto& link : AModel.ReportDataSets()) {
        ASSERT_TRUE(link->DataSet && link->DataSet->Active()) << link->UserName.toStdString();
        EXPECT_EQ(PasswordColumns(*link->DataSet), QStringList()) << link->UserName.toStdString();
    }
    AModel.FinalizeReports();
    EXPECT_TRUE(AModel.ReportDataSets().empty());
}

TEST(OrdersAndNotesListsTest, EveryListAndReportDatasetOpensWithoutAPasswordColumn) {
    EnterpriseCopy enterprise;
    TOrdSlsModel orders(enterprise.DB(), TDisplayFormats(), true);
    ExpectEveryListOpensWithoutAPassword(orders, DMOrdersSls::Statements);
    TDlnSlsModel notes(enterprise.DB(), TDisplayFormats(), true);
    ExpectEveryListOpensWithoutAPassword(notes, DMDeliveryNSls::Statements);
    // The filter's lists of the notes, read from the enterprise's tables.
    EXPECT_NO_THROW(notes.FilterDocStates());
    EXPECT_NO_THROW(notes.FilterLookups().Rows(TFilterLookup::flZones));
}

} // namespace
