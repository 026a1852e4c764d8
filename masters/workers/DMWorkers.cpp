#include "DMWorkers.h"

#include "ORMWorker.h"

namespace DMWorkers {

namespace {

// Never read nor written by the screen's model.
const QStringList NotListed{QStringLiteral("HIS_PASSWORD"), QStringLiteral("IMG_PHOTO")};

const QStringList Joins{
    QStringLiteral("LEFT JOIN CATEGORIES CAT ON CAT.CD_CATEGORY = OPE.CD_CATEGORY"),
    QStringLiteral("LEFT JOIN CONTRACT_TYPES TCO ON TCO.CD_CONTRACT_TYPE = OPE.CD_CONTRACT_TYPE")};

QStringList Prefixed(const QStringList& ANames, const QString& APrefix) {
    QStringList prefixed;
    for (const QString& name : ANames)
        prefixed << APrefix + name;
    return prefixed;
}

} // namespace

QStringList StoredColumns() {
    QStringList columns = StoredNames(WorkerColumns());
    columns.removeIf([](const QString& AName) { return NotListed.contains(AName); });
    return columns;
}

QStringList QWorkers() {
    QStringList columns = Prefixed(StoredColumns(), QStringLiteral("OPE."));
    columns.insert(columns.indexOf(QStringLiteral("OPE.CD_CATEGORY")) + 1, QStringLiteral("CAT.DS_CATEGORY"));
    columns.insert(columns.indexOf(QStringLiteral("OPE.CD_CONTRACT_TYPE")) + 1,
                   QStringLiteral("TCO.DS_CONTRACT_TYPE"));
    return QStringList{QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")),
                       QStringLiteral("FROM WORKERS OPE")} +
           Joins;
}

TSearchTextSource SearchTextSource() {
    const int width = FindRecordColumn(WorkerColumns(), QStringLiteral("CD_WORKER"))->Column.Size;
    return {QStringLiteral("WORKERS"),
            QStringLiteral("OPE"),
            QStringLiteral("CD_WORKER"),
            width,
            Joins,
            QWorkers()};
}

QStringList PasswordStored(bool AOwnRow) {
    return {QStringLiteral("SELECT 1 FROM WORKERS WHERE HIS_PASSWORD = :prmHIS_PASSWORD"),
            AOwnRow ? QStringLiteral("AND CD_WORKER = :prmCD_WORKER") : QString()};
}

TMasterDataSQL Statements() {
    const QStringList stored = StoredColumns() << QStringLiteral("HIS_PASSWORD");
    QStringList assignments;
    for (const QString& name : stored)
        assignments << name + QStringLiteral(" = :prm") + name;
    return {QWorkers(),
            QWorkers() + QStringList{QStringLiteral("WHERE OPE.CD_WORKER = :prmCD_WORKER")},
            {QStringLiteral("INSERT INTO WORKERS (%1)").arg(stored.join(QStringLiteral(", "))),
             QStringLiteral("VALUES (%1)")
                 .arg(Prefixed(stored, QStringLiteral(":prm")).join(QStringLiteral(", ")))},
            {QStringLiteral("UPDATE WORKERS SET ") + assignments.join(QStringLiteral(", ")),
             QStringLiteral("WHERE CD_WORKER = :prmOLD_CD_WORKER")},
            {QStringLiteral("DELETE FROM WORKERS WHERE CD_WORKER = :prmCD_WORKER")}};
}

} // namespace DMWorkers
