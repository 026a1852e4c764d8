#pragma once

#include <QStringList>

// The SQL of the two assignment pickers.
namespace DMListProfiles {

// Every enterprise-user-profile combination of one application in which the user
// holds no profile in the enterprise yet, narrowed by ACondition.
inline QStringList Offers(const QString& ACondition) {
    return {QStringLiteral("SELECT A.APPLICATION, E.CD_ENTERPRISE, U.CD_USER, P.CD_PROFILE"),
            QStringLiteral("FROM APPLICATIONS A"),
            QStringLiteral("JOIN ENTERPRISES E ON E.APPLICATION = A.APPLICATION"),
            QStringLiteral("JOIN PROFILES P ON P.APPLICATION = A.APPLICATION"),
            QStringLiteral("CROSS JOIN USERS U"),
            QStringLiteral("WHERE U.CD_USER NOT IN (SELECT X.CD_USER FROM USER_ENTERPRISES_PROFILES X"),
            QStringLiteral("                        WHERE X.APPLICATION = E.APPLICATION"),
            QStringLiteral("                          AND X.CD_ENTERPRISE = E.CD_ENTERPRISE)"),
            ACondition,
            QStringLiteral("ORDER BY A.APPLICATION, E.CD_ENTERPRISE, U.CD_USER, P.CD_PROFILE")};
}

inline const QStringList EnterpriseProfiles = Offers(QStringLiteral("  AND U.CD_USER = :prmCD_USER"));
inline const QStringList UserProfiles =
    Offers(QStringLiteral("  AND E.CD_ENTERPRISE = :prmCD_ENTERPRISE AND U.CONFIGURATOR <> 'Y'"));

} // namespace DMListProfiles
