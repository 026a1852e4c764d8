// The print designs an invoice series may take and the datasets its reports offer, on a
// whole enterprise database.
#include "Corvelan.Query.h"
#include "ModelSeriesEditor.h"
#include "TestTemplates.h"

#include <gtest/gtest.h>

namespace {

TEST(InvoiceSeriesReportsTest, TheDesignsOfTheGroupInTheirOrderAndTheThreeReportDatasets) {
    EnterpriseCopy enterprise;
    enterprise.Exec("DELETE FROM REPORTS_USERS");
    enterprise.Exec("DELETE FROM REPORTS");
    for (const auto& [group, report, position] :
         QList<std::tuple<const char*, const char*, int>>{{"INV_SLS_DOCUMS", "Second", 2},
                                                          {"INV_SLS_DOCUMS", "First", 1},
                                                          {"INV_SLS_REPORTS", "Other group", 0}})
        enterprise.Exec("INSERT INTO REPORTS (CD_REPORTGROUP, CD_REPORT, DS_REPORT, VERSION, ORDER_POSITION) "
                        "VALUES (:prmG, :prmR, :prmD, '1.00', :prmP)",
                        {{"prmG", QLatin1String(group)},
                         {"prmR", QLatin1String(report)},
                         {"prmD", QStringLiteral("Design ") + QLatin1String(report)},
                         {"prmP", position}});
    enterprise.Exec("INSERT INTO SERIES (CD_SERIES, DOCUMENT, DS_SERIES, IS_MANUAL, ACTIVE) "
                    "VALUES ('EX', 'EVT_COL', 'Inactive receivables', 'N', 'N')");

    TSeriesInvSlsModel series(enterprise.DB(), TDisplayFormats(), true);
    series.pubCD_REPORTGROUP = "INV_SLS_DOCUMS";
    const QList<QPair<QString, QString>> reports{{"First", "Design First"}, {"Second", "Design Second"}};
    EXPECT_EQ(series.ReportsOfGroup(), reports);
    series.pubCD_REPORTGROUP = "NO_GROUP";
    EXPECT_TRUE(series.ReportsOfGroup().isEmpty());

    series.pubCD_REPORTGROUP = "INV_SLS_DOCUMS";
    series.InitializeReports();
    ASSERT_EQ(series.ReportDataSets().size(), size_t(3));
    // The receivable series, the inactive one too, and the group's two designs.
    qint64 receivableSeries = 0;
    for (TQuery* query = series.ReportDataSets().at(1)->DataSet; !query->Eof(); query->Next())
        ++receivableSeries;
    EXPECT_EQ(receivableSeries, 3);
    qint64 designs = 0;
    for (TQuery* query = series.ReportDataSets().at(2)->DataSet; !query->Eof(); query->Next())
        ++designs;
    EXPECT_EQ(designs, 2);
    series.FinalizeReports();
    EXPECT_TRUE(series.ReportDataSets().empty());
}

} // namespace
