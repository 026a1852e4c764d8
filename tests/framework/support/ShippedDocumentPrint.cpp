#include "ShippedDocumentPrint.h"

#include "DB_ShippedReports.h"
#include "ModelReporting.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

namespace ShippedDocument {

QString Print(TestDatabase& ADB, const TDisplayFormats& AFormats, TLanguageLocation ALanguage,
              const QString& AGroup, TDBCustomModel& AData, const QString& AFolder) {
    ADB.Exec(QStringLiteral("DELETE FROM REPORTS_USERS"));
    ADB.Exec(QStringLiteral("DELETE FROM REPORTS"));
    for (const TBoundStatement& statement : ShippedReportRows(ALanguage, QStringLiteral("DEFAULT")))
        ADB.Exec(statement.SQL.join(u' '), statement.Values);
    TReportingModel reports(ADB.DB(), AFormats, false);
    reports.Language = ALanguage;
    reports.SetReportGroup(AGroup);
    reports.SetReportUser(QStringLiteral("USER"));
    reports.DoInitialize();
    EXPECT_EQ(reports.RowCount(), 1);
    if (reports.TableIsEmpty()) return {};
    reports.LoadReport(*reports.GetCurrent());
    reports.AssignDataToReport(nullptr, &AData);
    reports.Output().SetOutputFolder(AFolder);
    reports.Output().SetFileOpener([](const QString&) {});
    return reports.ShowReport(TPrintMethod::pmPDF, false, false, 1);
}

} // namespace ShippedDocument
