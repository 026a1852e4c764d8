#pragma once

#include <QStringList>

// The lists that fill the criteria of a sales-document filter: code and description.
namespace DMFilterDocsSls {

// The states of the workflow of :prmCD_DOC_TYPE, in step order.
inline const QStringList States{QStringLiteral("SELECT W.CD_DOC_STATE, S.DS_DOC_STATE FROM WORKFLOWS W"),
                                QStringLiteral("LEFT JOIN DOC_STATES S ON S.CD_DOC_STATE = W.CD_DOC_STATE"),
                                QStringLiteral("WHERE W.CD_DOC_TYPE = :prmCD_DOC_TYPE ORDER BY W.NM_STEP")};
// The same with the number of documents of the header table in each state (HOW_MANY).
inline QStringList CountedStates(const QString& AHeaderTable) {
    return {QStringLiteral("SELECT W.CD_DOC_STATE, S.DS_DOC_STATE,"),
            QStringLiteral("(SELECT COUNT(*) FROM %1 H WHERE H.CD_DOC_STATE = W.CD_DOC_STATE) AS HOW_MANY")
                .arg(AHeaderTable),
            QStringLiteral("FROM WORKFLOWS W LEFT JOIN DOC_STATES S ON S.CD_DOC_STATE = W.CD_DOC_STATE"),
            QStringLiteral("WHERE W.CD_DOC_TYPE = :prmCD_DOC_TYPE ORDER BY W.NM_STEP")};
}
// The description of the state :prmCD_DOC_STATE.
inline const QStringList StateDescription{
    QStringLiteral("SELECT DS_DOC_STATE FROM DOC_STATES WHERE CD_DOC_STATE = :prmCD_DOC_STATE")};
// The active series of :prmDOCUMENT by priority.
inline const QStringList Series{
    QStringLiteral("SELECT CD_SERIES, DS_SERIES, PRIORITY, ACTIVE FROM SERIES"),
    QStringLiteral("WHERE DOCUMENT = :prmDOCUMENT AND ACTIVE = 'Y' ORDER BY PRIORITY")};

// Every row of a catalogue whose code and description are CD_<name> and DS_<name>.
inline QStringList Catalogue(const QString& ATable, const QString& AName) {
    return {QStringLiteral("SELECT CD_%1, DS_%1 FROM %2").arg(AName, ATable)};
}

} // namespace DMFilterDocsSls
