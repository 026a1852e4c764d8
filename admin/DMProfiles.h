#pragma once

#include <QStringList>

// The SQL of the profiles model.
namespace DMProfiles {

inline const QStringList Applications{QStringLiteral("SELECT APPLICATION, DB_VERSION"),
                                      QStringLiteral("FROM APPLICATIONS"),
                                      QStringLiteral("ORDER BY APPLICATION")};

inline const QStringList Profiles{
    QStringLiteral("SELECT CD_PROFILE, DS_PROFILE, APPLICATION, PROFILE_TYPE, ENABLED"),
    QStringLiteral("FROM PROFILES"), QStringLiteral("ORDER BY CD_PROFILE")};

inline const QStringList DeleteOptions{QStringLiteral("DELETE FROM OPTIONS"),
                                       QStringLiteral("WHERE APPLICATION = :prmAPPLICATION"),
                                       QStringLiteral("  AND CD_PROFILE = :prmCD_PROFILE")};

inline const QStringList InsertOption{
    QStringLiteral("INSERT INTO OPTIONS (APPLICATION, CD_PROFILE, CD_OPTION, CD_PARENT, DISPOSITION,"),
    QStringLiteral("                     DS_OPTION, IS_ENABLED, IS_VISIBLE)"),
    QStringLiteral("VALUES (:prmAPPLICATION, :prmCD_PROFILE, :prmCD_OPTION, :prmCD_PARENT, :prmDISPOSITION,"),
    QStringLiteral("        :prmDS_OPTION, :prmIS_ENABLED, :prmIS_VISIBLE)")};

} // namespace DMProfiles
