#include "DMBatches.h"

#include "DMOrderGroups.h"

namespace DMBatches {

namespace {

const QStringList Select{
    QStringLiteral("SELECT B.ID_BATCH, B.NM_BATCH, B.DS_BATCH, B.DTE_START, B.COLOR_CODE, B.UID_BATCH,"),
    QStringLiteral("       B.DTE_FINISHED, B.CD_DOC_STATE, DS.DS_DOC_STATE, B.NOTES,"),
    QStringLiteral("       ") +
        DMOrderGroups::Figures({QStringLiteral("BATCHES"), QStringLiteral("ID_BATCH"), {}, {}, {}},
                               QStringLiteral("B"), false),
    QStringLiteral("FROM BATCHES B"),
    QStringLiteral("LEFT JOIN DOC_STATES DS ON DS.CD_DOC_STATE = B.CD_DOC_STATE")};

} // namespace

QStringList Batches() {
    return Select;
}

QStringList Batch() {
    return Select + QStringList{QStringLiteral("WHERE B.ID_BATCH = :prmID_BATCH")};
}

QStringList Orders() {
    return {QStringLiteral("SELECT O.ID_BATCH, O.ID_ORD_MNF, O.CD_SERIES, O.NM_ORD_MNF, O.CD_DOC_STATE, "
                           "DS.DS_DOC_STATE, O.DTE_ORD_MNF,"),
            QStringLiteral("       O.CD_CUSTOMER, O.DS_CUSTOMER, O.IMP_TOTAL, O.CITY, O.PROVINCE, "
                           "O.DTE_BATCH_INCL, O.DTE_ESTIMATED"),
            QStringLiteral("FROM ORDERS_MNF O LEFT JOIN DOC_STATES DS ON DS.CD_DOC_STATE = O.CD_DOC_STATE"),
            QStringLiteral("WHERE O.ID_BATCH = :prmID_BATCH")};
}

QStringList States() {
    return {
        QStringLiteral("SELECT S.ID_BATCH, S.DTT_CHANGE, S.CD_DOC_STATE, DS.DS_DOC_STATE, S.CD_USER"),
        QStringLiteral("FROM BATCHES_STATES S LEFT JOIN DOC_STATES DS ON DS.CD_DOC_STATE = S.CD_DOC_STATE"),
        QStringLiteral("WHERE S.ID_BATCH = :prmID_BATCH ORDER BY S.DTT_CHANGE")};
}

QString InsertBatch() {
    return QStringLiteral(
        "INSERT INTO BATCHES (ID_BATCH, NM_BATCH, DTE_START, COLOR_CODE, UID_BATCH, DS_BATCH, "
        "CD_DOC_STATE, DTE_FINISHED, NOTES) VALUES (:prmID_BATCH, :prmNM_BATCH, :prmDTE_START, "
        ":prmCOLOR_CODE, :prmUID_BATCH, :prmDS_BATCH, :prmCD_DOC_STATE, :prmDTE_FINISHED, :prmNOTES)");
}

QString UpdateBatch() {
    return QStringLiteral(
        "UPDATE BATCHES SET DTE_START = :prmDTE_START, COLOR_CODE = :prmCOLOR_CODE, DS_BATCH = "
        ":prmDS_BATCH, DTE_FINISHED = :prmDTE_FINISHED, NOTES = :prmNOTES WHERE ID_BATCH = "
        ":prmID_BATCH");
}

QString UidTaken() {
    return QStringLiteral("SELECT ID_BATCH FROM BATCHES WHERE UID_BATCH = :prmUID_BATCH");
}

} // namespace DMBatches
