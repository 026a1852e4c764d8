#include "ShippedReportCatalogue.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.ReportTemplate.h"

#include <QFile>

#include <algorithm>

// The resources of a static library are registered by hand; outside any namespace.
static void InitShippedReportResources() {
    Q_INIT_RESOURCE(reports);
}

namespace {

QString Folder(const QString& language) {
    return QStringLiteral(":/reports/") + language;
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

QDateTime Time(const QString& text) {
    return QDateTime::fromString(text.trimmed(), Qt::ISODate);
}

// "group | file | description | version | position | modified [| earlier times]"
TShippedReport ReadEntry(const QString& language, const QString& catalogue, int number, const QString& line) {
    const QStringList parts = line.split(u'|');
    if (parts.size() != 6 && parts.size() != 7)
        BadLine(catalogue, number, QStringLiteral("six or seven fields separated by \"|\" expected"));
    TShippedReport report;
    report.Group = parts[0].trimmed();
    report.Name = parts[1].trimmed();
    report.Description = parts[2].trimmed();
    report.Version = parts[3].trimmed();
    report.Language = language;
    bool ok = false;
    report.Position = parts[4].trimmed().toInt(&ok);
    report.Modified = Time(parts[5]);
    if (parts.size() == 7)
        for (const QString& earlier : parts[6].split(u' ', Qt::SkipEmptyParts)) {
            report.Earlier.append(Time(earlier));
            if (!report.Earlier.back().isValid())
                BadLine(catalogue, number, QStringLiteral("a time is not valid"));
        }
    if (!ok || !report.Modified.isValid() || report.Group.isEmpty() || report.Name.isEmpty() ||
        report.Version.size() != 5)
        BadLine(catalogue, number, QStringLiteral("a field is empty or not valid"));
    report.Template = ReadResource(Folder(language) + u'/' + report.Group + u'/' + report.Name);
    return report;
}

QList<TShippedReport> ReadCatalogue(const QString& language) {
    InitShippedReportResources();
    const QString catalogue = Folder(language) + QStringLiteral("/catalogue.txt");
    const QStringList lines = QString::fromUtf8(ReadResource(catalogue)).split(u'\n');
    QList<TShippedReport> reports;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        reports.append(ReadEntry(language, catalogue, i + 1, line));
    }
    return reports;
}

} // namespace

bool TShippedReport::AsShipped(const QDateTime& AModified) const {
    return AModified == Modified || Earlier.contains(AModified);
}

void TShippedReport::CheckTemplate() const {
    const QString file = Folder(Language) + u'/' + Group + u'/' + Name;
    try {
        TReportTemplate::FromXml(Template);
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("%1: %2").arg(file, e.Message()));
    }
    if (ReportTemplateLanguage(Template) != Language)
        throw Exception(
            QStringLiteral("%1: the template does not name the language \"%2\"").arg(file, Language));
}

const QList<TShippedReport>& ShippedReports(TLanguageLocation ALanguage) {
    static const QList<TShippedReport> spanish = ReadCatalogue(QStringLiteral("es"));
    static const QList<TShippedReport> english = ReadCatalogue(QStringLiteral("en"));
    return IsSpanishLanguage(ALanguage) ? spanish : english;
}

QList<TShippedReport> ShippedReportsOfEveryLanguage() {
    return ShippedReports(TLanguageLocation::es_ES) + ShippedReports(TLanguageLocation::en_GB);
}
