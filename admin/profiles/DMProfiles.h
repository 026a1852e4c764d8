#pragma once

#include <QStringList>

// The SQL of the profiles model.
namespace DMProfiles {

inline const QStringList Profiles{
    QStringLiteral("SELECT CD_PROFILE, DS_PROFILE, APPLICATION, PROFILE_TYPE, ENABLED"),
    QStringLiteral("FROM PROFILES")};

// Code and name joined by "|", without regard to case or accents.
inline const QString SearchExpression =
    QStringLiteral("TRIM(COALESCE(CD_PROFILE COLLATE UNICODE_CI_AI, '')) || '|' || "
                   "TRIM(COALESCE(DS_PROFILE COLLATE UNICODE_CI_AI, ''))");

inline const QStringList ProfileByKey{QStringLiteral("SELECT CD_PROFILE FROM PROFILES"),
                                      QStringLiteral("WHERE APPLICATION = :prmAPPLICATION"),
                                      QStringLiteral("  AND CD_PROFILE = :prmCD_PROFILE")};

inline const QStringList InsertProfile{
    QStringLiteral("INSERT INTO PROFILES (CD_PROFILE, DS_PROFILE, APPLICATION, PROFILE_TYPE, ENABLED)"),
    QStringLiteral(
        "VALUES (:prmCD_PROFILE, :prmDS_PROFILE, :prmAPPLICATION, :prmPROFILE_TYPE, :prmENABLED)")};

inline const QStringList UpdateProfile{
    QStringLiteral("UPDATE PROFILES SET CD_PROFILE = :prmCD_PROFILE, DS_PROFILE = :prmDS_PROFILE,"),
    QStringLiteral("  APPLICATION = :prmAPPLICATION, PROFILE_TYPE = :prmPROFILE_TYPE, ENABLED = :prmENABLED"),
    QStringLiteral("WHERE APPLICATION = :prmOLD_APPLICATION"),
    QStringLiteral("  AND CD_PROFILE = :prmOLD_CD_PROFILE")};

inline const QStringList DeleteProfile{QStringLiteral("DELETE FROM PROFILES"),
                                       QStringLiteral("WHERE APPLICATION = :prmAPPLICATION"),
                                       QStringLiteral("  AND CD_PROFILE = :prmCD_PROFILE")};

// Every option of a profile; the tree is assembled from it.
inline const QStringList ProfileOptions{
    QStringLiteral("SELECT APPLICATION, CD_PROFILE, CD_OPTION, CD_PARENT, DISPOSITION,"),
    QStringLiteral("       DS_OPTION, IS_ENABLED, IS_VISIBLE"),
    QStringLiteral("FROM OPTIONS"),
    QStringLiteral("WHERE CD_PROFILE = :prmCD_PROFILE"),
    QStringLiteral("  AND APPLICATION = :prmAPPLICATION"),
    QStringLiteral("ORDER BY CD_PARENT, DISPOSITION, CD_OPTION")};

inline const QStringList DeleteOptions{QStringLiteral("DELETE FROM OPTIONS"),
                                       QStringLiteral("WHERE APPLICATION = :prmAPPLICATION"),
                                       QStringLiteral("  AND CD_PROFILE = :prmCD_PROFILE")};

inline const QStringList InsertOption{
    QStringLiteral("INSERT INTO OPTIONS (APPLICATION, CD_PROFILE, CD_OPTION, CD_PARENT, DISPOSITION,"),
    QStringLiteral("                     DS_OPTION, IS_ENABLED, IS_VISIBLE)"),
    QStringLiteral("VALUES (:prmAPPLICATION, :prmCD_PROFILE, :prmCD_OPTION, :prmCD_PARENT, :prmDISPOSITION,"),
    QStringLiteral("        :prmDS_OPTION, :prmIS_ENABLED, :prmIS_VISIBLE)")};

inline const QStringList AssignmentsOfProfile{
    QStringLiteral("SELECT COUNT(*) FROM USER_ENTERPRISES_PROFILES"),
    QStringLiteral("WHERE APPLICATION = :prmAPPLICATION"),
    QStringLiteral("  AND CD_PROFILE = :prmCD_PROFILE")};

inline const QStringList UserProfile{
    QStringLiteral("SELECT CD_PROFILE FROM USER_ENTERPRISES_PROFILES"),
    QStringLiteral("WHERE APPLICATION = :prmAPPLICATION"), QStringLiteral("  AND CD_USER = :prmCD_USER"),
    QStringLiteral("  AND CD_ENTERPRISE = :prmCD_ENTERPRISE"), QStringLiteral("ORDER BY CD_PROFILE")};

} // namespace DMProfiles
