#include "DB_ShippedReports.h"

#include "DB_Invoicing_BasicRows.h"
#include "DB_Invoicing_TablesA.h"

namespace {

QList<TBoundStatement> Rows(const QList<TShippedReport>& AReports, const QString& AUser) {
    QList<TBoundStatement> statements;
    for (const TShippedReport& report : AReports) {
        report.CheckTemplate();
        statements << TRowInsert(QStringLiteral("REPORTS"))
                          .Set(QStringLiteral("CD_REPORTGROUP"), report.Group)
                          .Set(QStringLiteral("CD_REPORT"), report.Name)
                          .Set(QStringLiteral("DS_REPORT"), report.Description)
                          .Set(QStringLiteral("VERSION"), report.Version)
                          .Set(QStringLiteral("ORDER_POSITION"), report.Position)
                          .Set(QStringLiteral("DTT_MODIFY"), report.Modified)
                          .Set(QStringLiteral("REPORT"), report.Template)
                          .Statement();
        if (!AUser.isEmpty())
            statements << TRowInsert(QStringLiteral("REPORTS_USERS"))
                              .Set(QStringLiteral("CD_REPORTGROUP"), report.Group)
                              .Set(QStringLiteral("CD_REPORT"), report.Name)
                              .Set(QStringLiteral("CD_USER"), AUser)
                              .Statement();
    }
    return statements;
}

} // namespace

QList<TBoundStatement> ShippedReportRows(TLanguageLocation ALanguage, const QString& AUser) {
    return Rows(ShippedReports(ALanguage), AUser);
}

QList<TBoundStatement> ShippedReportRowsOfEveryLanguage(const QString& AUser) {
    return Rows(ShippedReportsOfEveryLanguage(), AUser);
}

void TDB_ReportsCatalogue::Execute() {
    SetMax(3);
    RunStep(QStringLiteral("Creating Table REPORT_GROUPS"),
            [this] { CreateTables(InvoicingTablesA::ReportGroups()); });
    RunStep(QStringLiteral("Creating Table REPORTS"), [this] { CreateTables(InvoicingTablesA::Reports()); });
    RunStep(QStringLiteral("Inserting the shipped reports"), [this] {
        InOneTransaction([this] {
            RunStatements(InvoicingBasicRows::ReportGroups(IsSpanish()));
            RunStatements(ShippedReportRows(Language()));
        });
    });
}
