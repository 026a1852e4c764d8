#pragma once

#include "Corvelan.DBTypes.h"

#include <QStringList>

// The SQL of the users model (system database).
namespace DMUsers {

inline const QStringList Users{
    QStringLiteral("SELECT CD_USER, DS_USER, THE_PASSWORD, ACCESS_COUNTER, RESET_PWD_NT, CONFIGURATOR"),
    QStringLiteral("FROM USERS")};

// Code and description joined by "|", for the free-text search; empty for an engine
// without one.
QString SearchExpression(TDBType ADBType, const QString& ACollate);

inline const QStringList Insert{
    QStringLiteral(
        "INSERT INTO USERS (CD_USER, DS_USER, THE_PASSWORD, ACCESS_COUNTER, RESET_PWD_NT, CONFIGURATOR)"),
    QStringLiteral(
        "VALUES (:prmCD_USER, :prmDS_USER, :prmTHE_PASSWORD, :prmACCESS_COUNTER, :prmRESET_PWD_NT,"),
    QStringLiteral("        :prmCONFIGURATOR)")};

inline const QStringList Update{
    QStringLiteral(
        "UPDATE USERS SET CD_USER = :prmCD_USER, DS_USER = :prmDS_USER, THE_PASSWORD = :prmTHE_PASSWORD,"),
    QStringLiteral("  ACCESS_COUNTER = :prmACCESS_COUNTER, RESET_PWD_NT = :prmRESET_PWD_NT,"),
    QStringLiteral("  CONFIGURATOR = :prmCONFIGURATOR"), QStringLiteral("WHERE CD_USER = :prmOLD_CD_USER")};

inline const QStringList Delete{QStringLiteral("DELETE FROM USERS WHERE CD_USER = :prmCD_USER")};

inline const QStringList Configurator{QStringLiteral("SELECT CONFIGURATOR FROM USERS"),
                                      QStringLiteral("WHERE CD_USER = :prmCD_USER")};

inline const QStringList OtherConfigurators{
    QStringLiteral("SELECT COUNT(*) FROM USERS"),
    QStringLiteral("WHERE CONFIGURATOR = 'Y' AND CD_USER <> :prmCD_USER")};

// Another user whose code equals this one but for letter case (or exactly).
inline const QStringList SameCodeIgnoringCase{QStringLiteral("SELECT CD_USER FROM USERS"),
                                              QStringLiteral("WHERE UPPER(CD_USER) = UPPER(:prmCD_USER)"),
                                              QStringLiteral("  AND CD_USER <> :prmOLD_CD_USER")};

inline const QStringList DeleteAllProfiles{QStringLiteral("DELETE FROM USER_ENTERPRISES_PROFILES"),
                                           QStringLiteral("WHERE CD_USER = :prmCD_USER")};

} // namespace DMUsers
