#include "DMEnterprises.h"

namespace DMEnterprises {

QString SearchExpression(TDBType ADBType, const QString& ACollate) {
    switch (ADBType) {
    case TDBType::dbtInterbase:
        return QStringLiteral(
            " COALESCE(UPPER(CD_ENTERPRISE) , '') || '|' ||  COALESCE(UPPER(DS_ENTERPRISE) , '')");
    case TDBType::dbtFirebird:
        // Upper-cased as a whole: the search patterns are upper-case.
        return QStringLiteral("UPPER( TRIM(COALESCE(CD_ENTERPRISE") + ACollate +
               QStringLiteral(", '')) || '|' || ") + QStringLiteral(" TRIM(COALESCE(DS_ENTERPRISE") +
               ACollate + QStringLiteral(", '')) )");
    case TDBType::dbtMSSQL:
        return QStringLiteral(" RTRIM(LTRIM(COALESCE(CD_ENTERPRISE, ''))) + '|' +   "
                              "RTRIM(LTRIM(COALESCE(DS_ENTERPRISE, '')))");
    default:
        return QString();
    }
}

} // namespace DMEnterprises
