#include "DMViewLayout.h"

namespace DMViewLayout {

QStringList Delete(TDBType dbType, const QString& collate) {
    if (!IsInterbaseDialect(dbType))
        return {"DELETE FROM VIEW_LAYOUT", "WHERE CD_USER = :prmCD_USER AND VIEW_NAME = :prmVIEW_NAME"};
    const QString upper = QStringLiteral("UPPER(%1)") + collate;
    const QString key = QStringLiteral("UPPER(CAST(%1 AS VARCHAR(%2)))") + collate;
    return {"DELETE FROM VIEW_LAYOUT", "WHERE " + upper.arg("CD_USER") + " = " +
                                           key.arg(":prmCD_USER").arg(12) + " AND " + upper.arg("VIEW_NAME") +
                                           " = " + key.arg(":prmVIEW_NAME").arg(50)};
}

} // namespace DMViewLayout
