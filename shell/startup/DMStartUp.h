#pragma once

#include "Corvelan.DBTypes.h"

#include <QStringList>

// The statements of the start-up synchronisation of report templates that the report store
// does not share. Group, report and user always travel as parameters.
namespace DMStartUp {

// Every local report, with whether it holds a template, by group and name.
QStringList LocalReports();
QStringList LocalGroups();
QStringList DeleteGroup();
QStringList UpdateChangedReport();
// Links of the report held by users other than ":prmCD_USER".
QStringList OtherUsersLinks();
// The enterprise rows that name a report, one statement per table, in the order they are asked.
const QList<QStringList>& ReportReferences();
// Every local report with its version, time and whether it holds a template.
QStringList ReportVersions();
// Whether a report row of that group and name exists, in the local store or the remote one.
QStringList ReportRowCount();
// The width of every text column of the database's own tables: TABLE_NAME, COLUMN_NAME, WIDTH.
QStringList TextColumnWidths(TDBType AType);
// Every column of the database's own tables: TABLE_NAME, COLUMN_NAME.
QStringList StoredColumns(TDBType AType);
// The users who have reports of the group linked.
QStringList UsersOfGroup();
// A shipped layout's newer version into its row: description, version, time and template.
QStringList UpdateShippedReport();
// Every station's copy of a shipped form still as the version of ":prmEARLIER" shipped it.
QStringList UpdateShippedStationForm();
// The report-group columns of the parameters in force; ":prmCD_REPORTGROUP" is bound once
// and compared with each.
QStringList GroupInParameters();

} // namespace DMStartUp
