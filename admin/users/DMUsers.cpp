#include "DMUsers.h"

namespace DMUsers {

QString SearchExpression(TDBType ADBType, const QString& ACollate) {
    switch (ADBType) {
    case TDBType::dbtInterbase:
        return QStringLiteral(" COALESCE(UPPER(CD_USER) , '') || '|' ||    COALESCE(UPPER(DS_USER) , '')");
    case TDBType::dbtFirebird:
        // Upper-cased as a whole: the search patterns are upper-case.
        return QStringLiteral("UPPER( TRIM(COALESCE(CD_USER") + ACollate +
               QStringLiteral(", '')) || '|' ||   ") + QStringLiteral(" TRIM(COALESCE(DS_USER") + ACollate +
               QStringLiteral(", '')) )");
    case TDBType::dbtMSSQL:
        return QStringLiteral(
            " RTRIM(LTRIM(COALESCE(CD_USER, ''))) + '|' +  RTRIM(LTRIM(COALESCE(DS_USER, ''))) + '|'");
    default:
        return QString();
    }
}

} // namespace DMUsers
