#include "DMStartUp.h"

namespace DMStartUp {

namespace {

// "(G = :prmCD_REPORTGROUP AND R = :prmCD_REPORT) OR ..." for the column pairs.
QString Pairs(const QList<std::pair<QString, QString>>& APairs) {
    QStringList terms;
    for (const auto& [group, report] : APairs)
        terms << QStringLiteral("(%1 = :prmCD_REPORTGROUP AND %2 = :prmCD_REPORT)").arg(group, report);
    return terms.join(QStringLiteral(" OR "));
}

QList<std::pair<QString, QString>> Kinds(const QStringList& AKinds, const QString& AGroup,
                                         const QString& AReport) {
    QList<std::pair<QString, QString>> pairs;
    for (const QString& kind : AKinds)
        pairs.append({AGroup.arg(kind), AReport.arg(kind)});
    return pairs;
}

QStringList Lookup(const QString& ATable, const QList<std::pair<QString, QString>>& APairs) {
    return {QStringLiteral("SELECT COUNT(1) FROM ") + ATable, QStringLiteral("WHERE ") + Pairs(APairs)};
}

} // namespace

QStringList LocalReports() {
    return {QStringLiteral("SELECT CD_REPORTGROUP, CD_REPORT, DTT_MODIFY,"),
            QStringLiteral("  CASE WHEN REPORT IS NULL THEN 0 ELSE 1 END AS HAS_TEMPLATE"),
            QStringLiteral("FROM REPORTS ORDER BY CD_REPORTGROUP, CD_REPORT")};
}

QStringList LocalGroups() {
    return {QStringLiteral("SELECT CD_REPORTGROUP FROM REPORT_GROUPS ORDER BY CD_REPORTGROUP")};
}

QStringList DeleteGroup() {
    return {QStringLiteral("DELETE FROM REPORT_GROUPS WHERE CD_REPORTGROUP = :prmCD_REPORTGROUP")};
}

QStringList UpdateChangedReport() {
    return {QStringLiteral("UPDATE REPORTS SET DS_REPORT = :prmDS_REPORT, VERSION = :prmVERSION,"),
            QStringLiteral("  DTT_MODIFY = :prmDTT_MODIFY"),
            QStringLiteral("WHERE CD_REPORTGROUP = :prmCD_REPORTGROUP AND CD_REPORT = :prmCD_REPORT")};
}

QStringList OtherUsersLinks() {
    return {QStringLiteral("SELECT COUNT(1) FROM REPORTS_USERS"),
            QStringLiteral("WHERE CD_REPORTGROUP = :prmCD_REPORTGROUP AND CD_REPORT = :prmCD_REPORT"),
            QStringLiteral("AND UPPER(CD_USER) <> :prmCD_USER")};
}

const QList<QStringList>& ReportReferences() {
    static const QList<QStringList> lookups{
        Lookup(QStringLiteral("SERIES"), {{QStringLiteral("CD_REPORTGROUP"), QStringLiteral("CD_REPORT")}}),
        Lookup(QStringLiteral("AGENTS"),
               {{QStringLiteral("CD_REP_GROUP_STT_COMMISSION"), QStringLiteral("CD_REPORT_STT_COMMISSION")}}),
        Lookup(QStringLiteral("SUPPLIERS"),
               Kinds({QStringLiteral("BDG_PRS"), QStringLiteral("ORD_PRS"), QStringLiteral("DLN_PRS"),
                      QStringLiteral("INV_PRS")},
                     QStringLiteral("CD_REP_GROUP_%1"), QStringLiteral("CD_REPORT_%1"))),
        Lookup(QStringLiteral("CUSTOMERS"),
               Kinds({QStringLiteral("BDG_SLS"), QStringLiteral("ORD_SLS"), QStringLiteral("ORD_MNF"),
                      QStringLiteral("DLN_SLS"), QStringLiteral("INV_SLS"), QStringLiteral("REC_SLS")},
                     QStringLiteral("CD_REP_GROUP_%1"), QStringLiteral("CD_REPORT_%1"))),
        Lookup(QStringLiteral("CONFIG_USER"),
               Kinds({QStringLiteral("BDG_PRS"), QStringLiteral("BDG_SLS"), QStringLiteral("ORD_PRS"),
                      QStringLiteral("ORD_SLS"), QStringLiteral("ORD_MNF"), QStringLiteral("DLN_PRS"),
                      QStringLiteral("DLN_SLS"), QStringLiteral("INV_PRS"), QStringLiteral("INV_SLS"),
                      QStringLiteral("STT_CMM")},
                     QStringLiteral("%1_CD_REPORTGROUP"), QStringLiteral("%1_CD_REPORT")))};
    return lookups;
}

QStringList ReportVersions() {
    return {QStringLiteral("SELECT CD_REPORTGROUP, CD_REPORT, VERSION, DTT_MODIFY,"),
            QStringLiteral("  CASE WHEN REPORT IS NULL THEN 0 ELSE 1 END AS HAS_TEMPLATE"),
            QStringLiteral("FROM REPORTS")};
}

QStringList ReportRowCount() {
    return {QStringLiteral("SELECT COUNT(1) FROM REPORTS"),
            QStringLiteral("WHERE CD_REPORTGROUP = :prmCD_REPORTGROUP AND CD_REPORT = :prmCD_REPORT")};
}

QStringList TextColumnWidths(TDBType AType) {
    if (AType == TDBType::dbtMSSQL)
        return {QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH AS WIDTH"),
                QStringLiteral("FROM INFORMATION_SCHEMA.COLUMNS"),
                QStringLiteral("WHERE DATA_TYPE IN ('char', 'nchar', 'varchar', 'nvarchar')")};
    return {QStringLiteral("SELECT RF.RDB$RELATION_NAME AS TABLE_NAME, RF.RDB$FIELD_NAME AS COLUMN_NAME,"),
            QStringLiteral("  F.RDB$CHARACTER_LENGTH AS WIDTH"),
            QStringLiteral("FROM RDB$RELATION_FIELDS RF"),
            QStringLiteral("JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME"),
            QStringLiteral("JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"),
            QStringLiteral("WHERE F.RDB$FIELD_TYPE IN (14, 37) AND COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0"),
            QStringLiteral("  AND R.RDB$VIEW_BLR IS NULL")};
}

QStringList StoredColumns(TDBType AType) {
    if (AType == TDBType::dbtMSSQL)
        return {QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME FROM INFORMATION_SCHEMA.COLUMNS")};
    return {QStringLiteral("SELECT RF.RDB$RELATION_NAME AS TABLE_NAME, RF.RDB$FIELD_NAME AS COLUMN_NAME"),
            QStringLiteral("FROM RDB$RELATION_FIELDS RF"),
            QStringLiteral("JOIN RDB$RELATIONS R ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME"),
            QStringLiteral("WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL")};
}

QStringList UsersOfGroup() {
    return {QStringLiteral(
        "SELECT DISTINCT CD_USER FROM REPORTS_USERS WHERE CD_REPORTGROUP = :prmCD_REPORTGROUP")};
}

QStringList UpdateShippedReport() {
    return {QStringLiteral("UPDATE REPORTS SET DS_REPORT = :prmDS_REPORT, VERSION = :prmVERSION,"),
            QStringLiteral("  DTT_MODIFY = :prmDTT_MODIFY, REPORT = :prmREPORT"),
            QStringLiteral("WHERE CD_REPORTGROUP = :prmCD_REPORTGROUP AND CD_REPORT = :prmCD_REPORT")};
}

QStringList UpdateShippedStationForm() {
    return {QStringLiteral("UPDATE MNF_REPORTS SET DS_REPORT = :prmDS_REPORT, VERSION = :prmVERSION,"),
            QStringLiteral("  DTT_MODIFY = :prmDTT_MODIFY, REPORT = :prmREPORT"),
            QStringLiteral("WHERE CD_REPORT = :prmCD_REPORT AND DTT_MODIFY = :prmEARLIER")};
}

QStringList GroupInParameters() {
    QStringList terms;
    for (const char* kind : {"BDG_PRS", "BDG_SLS", "ORD_PRS", "ORD_SLS", "ORD_MNF", "DLN_PRS", "DLN_SLS",
                             "INV_PRS", "INV_SLS", "EVT_PAY", "EVT_COL", "STT_CMM"})
        terms << QStringLiteral("%1_CD_REPORTGROUP = :prmCD_REPORTGROUP").arg(QLatin1String(kind));
    return {QStringLiteral("SELECT COUNT(1) FROM PARAMETERS"),
            QStringLiteral("WHERE CD_PARAMETERS = (SELECT MAX(CD_PARAMETERS) FROM PARAMETERS)"),
            QStringLiteral("AND (") + terms.join(QStringLiteral(" OR ")) + u')'};
}

} // namespace DMStartUp
