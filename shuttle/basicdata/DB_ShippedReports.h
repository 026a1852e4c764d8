#pragma once

// The report templates the program ships, kept as text files in the source tree
// (shuttle/reports/<language>/: a catalogue and one folder per report group) and built
// into the program: the rows a new enterprise starts with and the reports database that
// the report manager downloads from.

#include "Corvelan.LanguageLocation.h"
#include "DB_DataLoadingStep.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

struct TShippedReport {
    QString Group;       // CD_REPORTGROUP
    QString Name;        // CD_REPORT: the template's file name
    QString Description; // DS_REPORT
    QString Version;
    int Position = 0;
    QDateTime Modified; // DTT_MODIFY, the same wherever the report is stored
    QByteArray Template;
};

// The reports of the language (Spanish for every Spanish code, English otherwise), in
// catalogue order. Raises, naming the file and line, when the catalogue is wrong or a
// template does not load.
QList<TShippedReport> ShippedReports(TLanguageLocation ALanguage);

// The REPORTS rows of the language's reports and, when AUser is given, their links to him.
QList<TBoundStatement> ShippedReportRows(TLanguageLocation ALanguage, const QString& AUser = QString());

// The reports database of one language, which the report manager downloads from and the
// start-up brings each enterprise in line with: REPORT_GROUPS with the groups of a new
// enterprise and REPORTS with the shipped reports, built into an open, empty database.
class TDB_ReportsCatalogue : public TDB_DataLoadingStep {
public:
    TDB_ReportsCatalogue() : TDB_DataLoadingStep(TRowFailure::Propagate) {}
    void Execute();
};
