#include "DMReporting.h"

#include "Corvelan.DBController.h"

namespace DMReporting {

namespace {
const QString ReportColumns = QStringLiteral("R.CD_REPORTGROUP, R.CD_REPORT, R.DS_REPORT, R.VERSION, "
                                             "R.ORDER_POSITION, R.DTT_MODIFY, R.CD_USER, R.REPORT");
const QString ByKey =
    QStringLiteral("WHERE CD_REPORTGROUP = :prmCD_REPORTGROUP AND CD_REPORT = :prmCD_REPORT");
const QString ByUpperKey =
    QStringLiteral("WHERE UPPER(CD_REPORTGROUP) = :prmCD_REPORTGROUP AND UPPER(CD_REPORT) = :prmCD_REPORT");
} // namespace

QStringList List() {
    return {QStringLiteral("SELECT ") + ReportColumns, QStringLiteral("FROM REPORTS R"),
            QStringLiteral(
                "JOIN REPORTS_USERS U ON U.CD_REPORTGROUP = R.CD_REPORTGROUP AND U.CD_REPORT = R.CD_REPORT"),
            QStringLiteral("WHERE R.CD_REPORTGROUP = :prmCD_REPORTGROUP AND U.CD_USER = :prmCD_USER"),
            QStringLiteral("ORDER BY R.ORDER_POSITION, R.CD_REPORT")};
}

QStringList Report() {
    return {QStringLiteral("SELECT CD_REPORT, DS_REPORT, CD_REPORTGROUP, REPORT, DTT_MODIFY FROM REPORTS"),
            ByKey};
}

QStringList RemoteGroups() {
    return {
        QStringLiteral("SELECT CD_REPORTGROUP, DS_REPORTGROUP FROM REPORT_GROUPS ORDER BY CD_REPORTGROUP")};
}

QStringList RemoteReports() {
    return {QStringLiteral("SELECT CD_REPORTGROUP, CD_REPORT, DS_REPORT, VERSION, DTT_MODIFY FROM REPORTS"),
            QStringLiteral("ORDER BY CD_REPORTGROUP, CD_REPORT")};
}

QStringList GroupCount() {
    return {QStringLiteral("SELECT COUNT(1) FROM REPORT_GROUPS WHERE CD_REPORTGROUP = :prmCD_REPORTGROUP")};
}

QStringList InsertGroup() {
    return {QStringLiteral("INSERT INTO REPORT_GROUPS (CD_REPORTGROUP, DS_REPORTGROUP)"),
            QStringLiteral("VALUES (:prmCD_REPORTGROUP, :prmDS_REPORTGROUP)")};
}

QStringList MaxPosition() {
    return {
        QStringLiteral("SELECT MAX(ORDER_POSITION) FROM REPORTS WHERE CD_REPORTGROUP = :prmCD_REPORTGROUP")};
}

QStringList ReportCount() {
    return {QStringLiteral("SELECT COUNT(1) FROM REPORTS WHERE CD_REPORTGROUP = :prmCD_REPORTGROUP")};
}

QStringList InsertReport() {
    return {
        QStringLiteral("INSERT INTO REPORTS (CD_REPORTGROUP, CD_REPORT, DS_REPORT, VERSION, ORDER_POSITION,"),
        QStringLiteral("  DTT_MODIFY, CD_USER, REPORT)"),
        QStringLiteral(
            "VALUES (:prmCD_REPORTGROUP, :prmCD_REPORT, :prmDS_REPORT, :prmVERSION, :prmORDER_POSITION,"),
        QStringLiteral("  :prmDTT_MODIFY, :prmCD_USER, :prmREPORT)")};
}

QStringList UpdateReport() {
    return {QStringLiteral("UPDATE REPORTS SET DS_REPORT = :prmDS_REPORT, VERSION = :prmVERSION,"),
            QStringLiteral(
                "  ORDER_POSITION = :prmORDER_POSITION, DTT_MODIFY = :prmDTT_MODIFY, CD_USER = :prmCD_USER,"),
            QStringLiteral("  REPORT = :prmREPORT"),
            QStringLiteral("WHERE CD_REPORTGROUP = :prmCD_REPORTGROUP AND CD_REPORT = :prmOLD_CD_REPORT")};
}

QStringList UpdateTemplate() {
    return {QStringLiteral("UPDATE REPORTS SET REPORT = :prmREPORT, DTT_MODIFY = :prmDTT_MODIFY"), ByKey};
}

QStringList DeleteReport() {
    return {QStringLiteral("DELETE FROM REPORTS"), ByKey};
}

QStringList RenameLinks() {
    return {QStringLiteral("UPDATE REPORTS_USERS SET CD_REPORT = :prmCD_REPORT"),
            QStringLiteral("WHERE CD_REPORTGROUP = :prmCD_REPORTGROUP AND CD_REPORT = :prmOLD_CD_REPORT")};
}

QStringList LinkCount() {
    return {QStringLiteral("SELECT COUNT(1) FROM REPORTS_USERS"), ByUpperKey,
            QStringLiteral("AND UPPER(CD_USER) = :prmCD_USER")};
}

QStringList OtherUsersLinkCount() {
    return {QStringLiteral("SELECT COUNT(1) FROM REPORTS_USERS"), ByUpperKey,
            QStringLiteral("AND UPPER(CD_USER) <> :prmCD_USER")};
}

QStringList ReportCountByName() {
    return {QStringLiteral("SELECT COUNT(1) FROM REPORTS"), ByUpperKey};
}

QStringList InsertLink() {
    return {QStringLiteral("INSERT INTO REPORTS_USERS (CD_REPORTGROUP, CD_REPORT, CD_USER)"),
            QStringLiteral("VALUES (:prmCD_REPORTGROUP, :prmCD_REPORT, :prmCD_USER)")};
}

QStringList UserLinksInGroup() {
    return {QStringLiteral("SELECT COUNT(1) FROM REPORTS_USERS"),
            QStringLiteral("WHERE CD_REPORTGROUP = :prmCD_REPORTGROUP AND CD_USER = :prmCD_USER")};
}

QStringList AdoptDefaultLinks() {
    return {QStringLiteral("INSERT INTO REPORTS_USERS (CD_REPORTGROUP, CD_REPORT, CD_USER)"),
            QStringLiteral(
                "SELECT CD_REPORTGROUP, CD_REPORT, CAST(:prmCD_USER AS VARCHAR(12)) FROM REPORTS_USERS"),
            QStringLiteral("WHERE CD_REPORTGROUP = :prmCD_REPORTGROUP AND CD_USER = :prmDEFAULT_USER")};
}

QStringList DeleteLink() {
    return {QStringLiteral("DELETE FROM REPORTS_USERS"), ByUpperKey,
            QStringLiteral("AND UPPER(CD_USER) = :prmCD_USER")};
}

QStringList DeleteLinksOfReport() {
    return {QStringLiteral("DELETE FROM REPORTS_USERS"), ByKey};
}

QStringList DeleteReportByName() {
    return {QStringLiteral("DELETE FROM REPORTS"), ByUpperKey};
}

qint64 Count(const TDBController& ADB, const QStringList& ASQL, const QVariantMap& AParams) {
    auto query = ADB.GetQuery(ASQL);
    query->SetParams(AParams);
    query->Open();
    return query->Eof() ? 0 : query->Value(0).toLongLong();
}

void Exec(const TDBController& ADB, const QStringList& ASQL, const QVariantMap& AParams) {
    auto query = ADB.GetQuery(ASQL);
    query->SetParams(AParams);
    query->ExecSQL();
}

} // namespace DMReporting
