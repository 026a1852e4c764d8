#include "DMRemittancesSls.h"

#include "RemSlsKind.h"

namespace DMRemittancesSls {

namespace {

QString SelectList(const TRecordColumns& AColumns, const QString& AAlias) {
    QStringList items;
    for (const TRecordColumn& column : AColumns)
        if (const QString item = SelectItem(column, AAlias); !item.isEmpty()) items << item;
    return items.join(QStringLiteral(", "));
}

QString Of(const QString& AAlias) {
    return QStringLiteral("WHERE %1.ID_REM_SLS = :prmID_REM_SLS").arg(AAlias);
}

} // namespace

const QStringList& List() {
    static const QStringList sql{QStringLiteral("SELECT ") +
                                     SelectList(RemSlsKind().Header, QStringLiteral("RMT")),
                                 QStringLiteral("FROM REMITTANCES_SLS RMT")};
    return sql;
}

const QStringList& One() {
    static const QStringList sql = List() + QStringList{Of(QStringLiteral("RMT"))};
    return sql;
}

const QStringList& Lines() {
    static const QStringList sql{QStringLiteral("SELECT ") +
                                     SelectList(RemSlsKind().Lines, QStringLiteral("EVC")),
                                 QStringLiteral("FROM EVENTS_COLLECTION EVC"), Of(QStringLiteral("EVC")),
                                 QStringLiteral("ORDER BY EVC.CD_SERIES, EVC.NM_EVT_COL")};
    return sql;
}

const QStringList& AllLines() {
    static const QStringList sql{
        QStringLiteral("SELECT ") + SelectList(RemSlsKind().Lines, QStringLiteral("EVC")),
        QStringLiteral("FROM EVENTS_COLLECTION EVC"), QStringLiteral("WHERE EVC.ID_REM_SLS IS NOT NULL"),
        QStringLiteral("ORDER BY EVC.CD_SERIES, EVC.NM_EVT_COL")};
    return sql;
}

const QStringList& States() {
    static const QStringList sql{QStringLiteral("SELECT ") +
                                     SelectList(RemSlsKind().States, QStringLiteral("H")),
                                 QStringLiteral("FROM REM_SLS_STATES H"),
                                 QStringLiteral("LEFT JOIN DOC_STATES S ON S.CD_DOC_STATE = H.CD_DOC_STATE"),
                                 Of(QStringLiteral("H")), QStringLiteral("ORDER BY H.DTT_CHANGE")};
    return sql;
}

const QStringList& DocState() {
    static const QStringList sql{
        QStringLiteral("SELECT D.CD_DOC_STATE, D.DS_DOC_STATE FROM DOC_STATES D"),
        QStringLiteral("JOIN REMITTANCES_SLS RMT ON RMT.CD_DOC_STATE = D.CD_DOC_STATE"),
        Of(QStringLiteral("RMT"))};
    return sql;
}

const QStringList& JoinReceivable() {
    static const QStringList sql{QStringLiteral("UPDATE EVENTS_COLLECTION SET ID_REM_SLS = :prmID_REM_SLS"),
                                 QStringLiteral("WHERE ID_EVT_COL = :prmID_EVT_COL AND ID_REM_SLS IS NULL")};
    return sql;
}

const QStringList& LeaveReceivable() {
    static const QStringList sql{
        QStringLiteral("UPDATE EVENTS_COLLECTION SET ID_REM_SLS = NULL"),
        QStringLiteral("WHERE ID_EVT_COL = :prmID_EVT_COL AND ID_REM_SLS = :prmID_REM_SLS")};
    return sql;
}

const QStringList& BanksEnterprise() {
    static const QStringList sql{QStringLiteral(
        "SELECT CD_BANK, DS_BANK, SWIFT, IBAN, REMARKS FROM BANKS_ENTERPRISE ORDER BY CD_BANK")};
    return sql;
}

const QStringList& DocTypes() {
    static const QStringList sql{QStringLiteral("SELECT CD_DOC_TYPE, DS_DOC_TYPE FROM DOC_TYPES")};
    return sql;
}

} // namespace DMRemittancesSls
