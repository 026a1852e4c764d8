#include "DMToolsSearchs.h"

namespace DMToolsSearchs {

QStringList SearchCodesOfUser() {
    return {QStringLiteral("SELECT CD_SEARCH FROM SEARCHS WHERE CD_USER = :prmCD_USER")};
}

QStringList InsertSearch() {
    return {QStringLiteral("INSERT INTO SEARCHS (CD_SEARCH, CD_USER, DS_SEARCH)"),
            QStringLiteral("VALUES (:prmCD_SEARCH, :prmCD_USER, :prmDS_SEARCH)")};
}

QStringList DeleteSearchFields() {
    return {QStringLiteral(
        "DELETE FROM SEARCH_FIELDS WHERE CD_USER = :prmCD_USER AND CD_SEARCH = :prmCD_SEARCH")};
}

QStringList DeleteEveryField() {
    return {QStringLiteral("DELETE FROM SEARCH_FIELDS")};
}

QStringList DeleteEverySearch() {
    return {QStringLiteral("DELETE FROM SEARCHS")};
}

} // namespace DMToolsSearchs
