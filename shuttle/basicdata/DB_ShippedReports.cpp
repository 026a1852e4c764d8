#include "DB_ShippedReports.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.ReportTemplate.h"
#include "DB_Invoicing_BasicRows.h"
#include "DB_Invoicing_TablesA.h"

#include <QFile>

// The resources of a static library are registered by hand; outside any namespace.
static void InitShippedReportResources() {
    Q_INIT_RESOURCE(reports);
}

namespace {

QString Folder(TLanguageLocation language) {
    return IsSpanishLanguage(language) ? QStringLiteral(":/reports/es") : QStringLiteral(":/reports/en");
}

QByteArray ReadResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("The shipped report file %1 is missing").arg(path));
    return file.readAll();
}

[[noreturn]] void BadLine(const QString& catalogue, int line, const QString& what) {
    throw Exception(QStringLiteral("%1, line %2: %3").arg(catalogue).arg(line).arg(what));
}

// "group | file | description | version | position | modified"
TShippedReport ReadEntry(const QString& folder, const QString& catalogue, int number, const QString& line) {
    const QStringList parts = line.split(u'|');
    if (parts.size() != 6)
        BadLine(catalogue, number, QStringLiteral("six fields separated by \"|\" expected"));
    TShippedReport report;
    report.Group = parts[0].trimmed();
    report.Name = parts[1].trimmed();
    report.Description = parts[2].trimmed();
    report.Version = parts[3].trimmed();
    bool ok = false;
    report.Position = parts[4].trimmed().toInt(&ok);
    report.Modified = QDateTime::fromString(parts[5].trimmed(), Qt::ISODate);
    if (!ok || !report.Modified.isValid() || report.Group.isEmpty() || report.Name.isEmpty() ||
        report.Version.size() != 5)
        BadLine(catalogue, number, QStringLiteral("a field is empty or not valid"));
    const QString file = folder + u'/' + report.Group + u'/' + report.Name;
    report.Template = ReadResource(file);
    try {
        TReportTemplate::FromXml(report.Template);
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("%1: %2").arg(file, e.Message()));
    }
    return report;
}

} // namespace

QList<TShippedReport> ShippedReports(TLanguageLocation ALanguage) {
    InitShippedReportResources();
    const QString folder = Folder(ALanguage);
    const QString catalogue = folder + QStringLiteral("/catalogue.txt");
    const QStringList lines = QString::fromUtf8(ReadResource(catalogue)).split(u'\n');
    QList<TShippedReport> reports;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        reports.append(ReadEntry(folder, catalogue, i + 1, line));
    }
    return reports;
}

QList<TBoundStatement> ShippedReportRows(TLanguageLocation ALanguage, const QString& AUser) {
    QList<TBoundStatement> statements;
    for (const TShippedReport& report : ShippedReports(ALanguage)) {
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
