#pragma once

// The rows of the report templates the program ships (ShippedReportCatalogue.h): those a
// new enterprise starts with and the reports database that the report manager downloads from.

#include "DB_DataLoadingStep.h"
#include "ShippedReportCatalogue.h"

#include <QList>
#include <QString>

// The REPORTS rows of the language's reports and, when AUser is given, their links to him.
// Raises when a template does not load.
QList<TBoundStatement> ShippedReportRows(TLanguageLocation ALanguage, const QString& AUser = QString());
// The same for the reports of every language: what a new enterprise stores.
QList<TBoundStatement> ShippedReportRowsOfEveryLanguage(const QString& AUser);

// The reports database of one language, which the report manager downloads from and the
// start-up brings each enterprise in line with: REPORT_GROUPS with the groups of a new
// enterprise and REPORTS with the shipped reports, built into an open, empty database.
class TDB_ReportsCatalogue : public TDB_DataLoadingStep {
public:
    TDB_ReportsCatalogue() : TDB_DataLoadingStep(TRowFailure::Propagate) {}
    void Execute();
};
