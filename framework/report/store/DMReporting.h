#pragma once

#include <QStringList>
#include <QVariantMap>

class TDBController;

// The statements of the report store (REPORT_GROUPS, REPORTS, REPORTS_USERS). Group, report
// and user always travel as parameters. The link statements and the delete by name compare
// upper-cased values: callers bind the upper-cased group, name and user.
namespace DMReporting {

// The reports of a group linked to a user, by ORDER_POSITION (the list).
QStringList List();
// One report by group and name, with its template.
QStringList Report();
// The whole remote catalogue: groups, and reports without their templates.
QStringList RemoteGroups();
QStringList RemoteReports();

QStringList GroupCount();
QStringList InsertGroup();

QStringList MaxPosition();
QStringList ReportCount();

QStringList InsertReport();
QStringList UpdateReport();
QStringList UpdateTemplate();
QStringList DeleteReport();
QStringList RenameLinks();

// Links by upper-cased group, name and user.
QStringList LinkCount();
QStringList OtherUsersLinkCount();
QStringList ReportCountByName();
QStringList InsertLink();
// The links of a user in a group, and the copy of the links of "DEFAULT" in a group to a user.
QStringList UserLinksInGroup();
QStringList AdoptDefaultLinks();
QStringList DeleteLink();
QStringList DeleteLinksOfReport();
QStringList DeleteReportByName();

// Runs a statement with its parameters: the first column of a count, or a write.
qint64 Count(const TDBController& ADB, const QStringList& ASQL, const QVariantMap& AParams);
void Exec(const TDBController& ADB, const QStringList& ASQL, const QVariantMap& AParams);

} // namespace DMReporting
