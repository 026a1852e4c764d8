#pragma once

#include "DocumentKind.h"

#include <QStringList>

// The statements of the document screens beside the kind's own: the state history and
// the attached files of one document.
namespace DMCustomDocuments {

// DTT_CHANGE, CD_DOC_STATE, DS_DOC_STATE, CD_USER of :prmID, newest first.
inline QStringList States(const TDocumentKind& AKind) {
    return {QStringLiteral("SELECT H.DTT_CHANGE, H.CD_DOC_STATE, S.DS_DOC_STATE, H.CD_USER FROM %1 H")
                .arg(AKind.StatesTable()),
            QStringLiteral("LEFT JOIN DOC_STATES S ON S.CD_DOC_STATE = H.CD_DOC_STATE"),
            QStringLiteral("WHERE H.%1 = :prmID ORDER BY H.DTT_CHANGE DESC").arg(AKind.IdColumn())};
}

// The number, name and day of the files of :prmID, by name.
inline QStringList Files(const TDocumentKind& AKind) {
    return {QStringLiteral("SELECT ID_FILE_%1 AS ID_FILE, DS_FILE_%1 AS DS_FILE, DTE_INSERT FROM %2")
                .arg(AKind.Code(), AKind.FilesTable),
            QStringLiteral("WHERE %1 = :prmID ORDER BY DS_FILE_%2").arg(AKind.IdColumn(), AKind.Code())};
}

} // namespace DMCustomDocuments
