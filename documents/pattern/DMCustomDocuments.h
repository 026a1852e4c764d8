#pragma once

#include "DocumentKind.h"

#include <QStringList>

// The statements of the document screens beside the kind's own: the state history and
// the attached files of one document.
namespace DMCustomDocuments {

// The history rows of :prmID with their states' DS_DOC_STATE, oldest first.
inline QStringList States(const TDocumentKind& AKind) {
    QStringList columns;
    for (const TOrmColumn& column : AKind.StateColumns)
        columns << QStringLiteral("H.") + column.Name;
    return {QStringLiteral("SELECT %1, S.DS_DOC_STATE FROM %2 H")
                .arg(columns.join(QStringLiteral(", ")), AKind.StatesTable()),
            QStringLiteral("LEFT JOIN DOC_STATES S ON S.CD_DOC_STATE = H.CD_DOC_STATE"),
            QStringLiteral("WHERE H.%1 = :prmID ORDER BY H.DTT_CHANGE").arg(AKind.IdColumn())};
}

// The number, name and day of the files of :prmID, by name.
inline QStringList Files(const TDocumentKind& AKind) {
    return {QStringLiteral("SELECT ID_FILE_%1 AS ID_FILE, DS_FILE_%1 AS DS_FILE, DTE_INSERT FROM %2")
                .arg(AKind.Code(), AKind.FilesTable),
            QStringLiteral("WHERE %1 = :prmID ORDER BY DS_FILE_%2").arg(AKind.IdColumn(), AKind.Code())};
}

} // namespace DMCustomDocuments
