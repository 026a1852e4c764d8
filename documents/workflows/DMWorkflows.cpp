#include "DMWorkflows.h"

#include "ORMWorkflows.h"

namespace {

const QString WhereType = QStringLiteral("WHERE CD_DOC_TYPE = :prmCD_DOC_TYPE");
const QString WhereTypeAndState =
    QStringLiteral("WHERE CD_DOC_TYPE = :prmCD_DOC_TYPE AND CD_DOC_STATE = :prmCD_DOC_STATE");
const QString WhereNextState = WhereTypeAndState + QStringLiteral(" AND NEXT_STATE = :prmNEXT_STATE");

// A parameter given the type of a text column, which the engines cannot infer in a select list.
QString TextParam(TDBType ADBType, const char* AName, int ASize) {
    const char* type = ADBType == TDBType::dbtMSSQL ? "NVARCHAR" : "VARCHAR";
    return QStringLiteral("CAST(:prm%1 AS %2(%3))").arg(QLatin1String(AName), QLatin1String(type)).arg(ASize);
}

QString DocTypeColumns() {
    return QStringLiteral("CD_DOC_TYPE, DS_DOC_TYPE, ") +
           TDocTypeOrm::StateColumns().join(QStringLiteral(", "));
}

} // namespace

namespace DMWorkflows {

QStringList DocType() {
    return {QStringLiteral("SELECT %1").arg(DocTypeColumns()), QStringLiteral("FROM DOC_TYPES"), WhereType};
}

QStringList UpdateDocType() {
    QStringList assignments;
    for (const QString& column : DocTypeColumns().split(QStringLiteral(", ")))
        assignments << QStringLiteral("%1 = :prm%1").arg(column);
    return {QStringLiteral("UPDATE DOC_TYPES SET %1").arg(assignments.join(QStringLiteral(", "))),
            QStringLiteral("WHERE CD_DOC_TYPE = :prmOLD_CD_DOC_TYPE")};
}

QStringList Workflow() {
    return {
        QStringLiteral("SELECT WF.CD_DOC_TYPE, DT.DS_DOC_TYPE, WF.CD_DOC_STATE, DS.DS_DOC_STATE, WF.NM_STEP"),
        QStringLiteral("FROM WORKFLOWS WF"),
        QStringLiteral("LEFT JOIN DOC_TYPES DT ON DT.CD_DOC_TYPE = WF.CD_DOC_TYPE"),
        QStringLiteral("LEFT JOIN DOC_STATES DS ON DS.CD_DOC_STATE = WF.CD_DOC_STATE"),
        QStringLiteral("WHERE WF.CD_DOC_TYPE = :prmCD_DOC_TYPE"),
        QStringLiteral("ORDER BY WF.NM_STEP")};
}

QStringList WFNextStates() {
    return {QStringLiteral(
                "SELECT NS.CD_DOC_TYPE, DT.DS_DOC_TYPE, NS.CD_DOC_STATE, DS.DS_DOC_STATE, NS.NM_STATE,"),
            QStringLiteral("       NS.NEXT_STATE, NX.DS_DOC_STATE AS DS_NEXT_STATE"),
            QStringLiteral("FROM WF_NEXT_STATES NS"),
            QStringLiteral("LEFT JOIN DOC_TYPES DT ON DT.CD_DOC_TYPE = NS.CD_DOC_TYPE"),
            QStringLiteral("LEFT JOIN DOC_STATES DS ON DS.CD_DOC_STATE = NS.CD_DOC_STATE"),
            QStringLiteral("LEFT JOIN DOC_STATES NX ON NX.CD_DOC_STATE = NS.NEXT_STATE"),
            QStringLiteral("WHERE NS.CD_DOC_TYPE = :prmCD_DOC_TYPE AND NS.CD_DOC_STATE = :prmCD_DOC_STATE"),
            QStringLiteral("ORDER BY NS.NM_STATE")};
}

QStringList DocStates() {
    return {QStringLiteral("SELECT CD_DOC_STATE, DS_DOC_STATE FROM DOC_STATES")};
}

QStringList Users(TDBType ADBType) {
    const char* text = ADBType == TDBType::dbtMSSQL ? "NVARCHAR" : "VARCHAR";
    return {
        QStringLiteral("SELECT CD_USER, CAST('-' AS %1(80)) AS DS_USER, CAST('-' AS %1(40)) AS THE_PASSWORD,")
            .arg(QLatin1String(text)),
        QStringLiteral(
            "  -1 AS ACCESS_COUNTER, CAST('X' AS %1(1)) AS RESET_PWD_NT, CAST('X' AS %1(1)) AS CONFIGURATOR")
            .arg(QLatin1String(text)),
        QStringLiteral("FROM USERS")};
}

QStringList StateValue(const QString& AColumn) {
    return {QStringLiteral("SELECT %1 FROM DOC_TYPES").arg(AColumn), WhereType};
}

QStringList NextStates() {
    return {QStringLiteral("SELECT NEXT_STATE FROM WF_NEXT_STATES"), WhereTypeAndState,
            QStringLiteral("ORDER BY NM_STATE")};
}

QStringList DescriptionOfState() {
    return {QStringLiteral("SELECT DS_DOC_STATE FROM DOC_STATES WHERE CD_DOC_STATE = :prmCD_DOC_STATE")};
}

QStringList UpdateDocumentState(const TDocumentType& AType) {
    return {
        QStringLiteral("UPDATE %1 SET CD_DOC_STATE = :prmCD_DOC_STATE").arg(AType.HeaderTable),
        QStringLiteral("WHERE %1 = :prmID_DOCUMENT AND CD_DOC_STATE = :prmSOURCE_STATE").arg(AType.IdColumn)};
}

QStringList CountDocument(const TDocumentType& AType) {
    return {QStringLiteral("SELECT COUNT(*) HOW_MANY FROM %1").arg(AType.HeaderTable),
            QStringLiteral("WHERE %1 = :prmID_DOCUMENT").arg(AType.IdColumn)};
}

QStringList DocumentState(const TDocumentType& AType) {
    return {QStringLiteral("SELECT CD_DOC_STATE FROM %1").arg(AType.HeaderTable),
            QStringLiteral("WHERE %1 = :prmID_DOCUMENT").arg(AType.IdColumn)};
}

QStringList InsertStateHistory(const TDocumentType& AType) {
    return {QStringLiteral("INSERT INTO %1 (%2, DTT_CHANGE, CD_DOC_STATE, CD_USER)")
                .arg(AType.StatesTable, AType.IdColumn),
            QStringLiteral("VALUES (:prmID_DOCUMENT, :prmDTT_CHANGE, :prmCD_DOC_STATE, :prmCD_USER)")};
}

QStringList CountWorkflowState() {
    return {QStringLiteral("SELECT COUNT(*) HOW_MANY FROM WORKFLOWS"), WhereTypeAndState};
}

QStringList CountWFNextState() {
    return {QStringLiteral("SELECT COUNT(*) HOW_MANY FROM WF_NEXT_STATES"), WhereNextState};
}

QStringList InsertWorkflow(TDBType ADBType) {
    return {QStringLiteral("INSERT INTO WORKFLOWS (CD_DOC_TYPE, CD_DOC_STATE, NM_STEP)"),
            QStringLiteral("SELECT %1, %2,")
                .arg(TextParam(ADBType, "CD_DOC_TYPE", 10), TextParam(ADBType, "CD_DOC_STATE", 15)),
            QStringLiteral("       COALESCE(MAX(NM_STEP) + 1, 1)"), QStringLiteral("FROM WORKFLOWS"),
            WhereType};
}

QStringList StepOfState() {
    return {QStringLiteral("SELECT NM_STEP FROM WORKFLOWS"), WhereTypeAndState};
}

QStringList InsertWFNextState(TDBType ADBType) {
    return {QStringLiteral("INSERT INTO WF_NEXT_STATES (CD_DOC_TYPE, CD_DOC_STATE, NEXT_STATE, NM_STATE)"),
            QStringLiteral("SELECT %1, %2, %3,")
                .arg(TextParam(ADBType, "CD_DOC_TYPE", 10), TextParam(ADBType, "CD_DOC_STATE", 15),
                     TextParam(ADBType, "NEXT_STATE", 15)),
            QStringLiteral("       COALESCE(MAX(NM_STATE) + 1, 1)"), QStringLiteral("FROM WF_NEXT_STATES"),
            WhereTypeAndState};
}

QStringList PositionOfNextState() {
    return {QStringLiteral("SELECT NM_STATE FROM WF_NEXT_STATES"), WhereNextState};
}

QStringList RenumWorkflow() {
    return {QStringLiteral("UPDATE WORKFLOWS SET NM_STEP = :prmNM_STEP"), WhereTypeAndState};
}

QStringList RenumWFNextState() {
    return {QStringLiteral("UPDATE WF_NEXT_STATES SET NM_STATE = :prmNM_STATE"), WhereNextState};
}

QStringList DeleteWFNextStatesOfState() {
    return {QStringLiteral("DELETE FROM WF_NEXT_STATES"), WhereTypeAndState};
}

QStringList DeleteWorkflow() {
    return {QStringLiteral("DELETE FROM WORKFLOWS"), WhereTypeAndState};
}

QStringList DeleteWFNextState() {
    return {QStringLiteral("DELETE FROM WF_NEXT_STATES"), WhereNextState};
}

QStringList WFConstraint() {
    return {QStringLiteral("SELECT CNS.ALLOW_EDIT, CNS.ALLOW_CLONE, CNS.ALLOW_DELETE"),
            QStringLiteral("FROM WF_CONSTRAINTS CNS"),
            QStringLiteral("WHERE CNS.CD_DOC_TYPE = :prmCD_DOC_TYPE AND CNS.CD_DOC_STATE = :prmCD_DOC_STATE"),
            QStringLiteral("  AND CNS.CD_USER = :prmCD_USER")};
}

QStringList UpdateWFConstraint(const QString& AColumn) {
    return {QStringLiteral("UPDATE WF_CONSTRAINTS SET %1 = :prmALLOWED").arg(AColumn), WhereTypeAndState,
            QStringLiteral("  AND CD_USER = :prmCD_USER")};
}

} // namespace DMWorkflows

TDataModuleWorkflows::TDataModuleWorkflows(const TDBController& ADB)
    : QDocTypes(ADB.GetQuery(DMWorkflows::DocType())), QWorkflow(ADB.GetQuery(DMWorkflows::Workflow())),
      QWFNextStates(ADB.GetQuery(DMWorkflows::WFNextStates())),
      QDocStates(ADB.GetQuery(DMWorkflows::DocStates())),
      QUsers(ADB.GetQuery(DMWorkflows::Users(ADB.DBType()))) {}
