#pragma once

#include <QStringList>

// The SQL of the login model. User codes are compared in upper case on both sides.
namespace DMLogin {

inline const QStringList UserRow{
    QStringLiteral("SELECT CD_USER, DS_USER, THE_PASSWORD, ACCESS_COUNTER, RESET_PWD_NT, CONFIGURATOR"),
    QStringLiteral("FROM USERS"), QStringLiteral("WHERE UPPER(CD_USER) = UPPER(:prmCD_USER)")};

inline const QStringList IncAccessCounter{QStringLiteral("UPDATE USERS"),
                                          QStringLiteral("SET ACCESS_COUNTER = ACCESS_COUNTER + 1"),
                                          QStringLiteral("WHERE UPPER(CD_USER) = UPPER(:prmCD_USER)")};

// Every row: the installation counts its logins.
inline const QStringList IncInstallationAccessCounter{
    QStringLiteral("UPDATE INSTALLATION"), QStringLiteral("SET ACCESS_COUNTER = ACCESS_COUNTER + 1")};

inline const QStringList UpdatePassword{
    QStringLiteral("UPDATE USERS"), QStringLiteral("SET RESET_PWD_NT = 'N', THE_PASSWORD = :prmTHE_PASSWORD"),
    QStringLiteral("WHERE UPPER(CD_USER) = UPPER(:prmCD_USER)")};

// The digest of a password just typed, in its current form: only over the digest it was
// checked against, so that a change made meanwhile stays.
inline const QStringList RenewPasswordDigest{
    QStringLiteral("UPDATE USERS"), QStringLiteral("SET THE_PASSWORD = :prmTHE_PASSWORD"),
    QStringLiteral("WHERE UPPER(CD_USER) = UPPER(:prmCD_USER) AND THE_PASSWORD = :prmOLD_THE_PASSWORD")};

inline const QStringList Configurators{QStringLiteral("SELECT CD_USER"), QStringLiteral("FROM USERS"),
                                       QStringLiteral("WHERE CONFIGURATOR = 'Y'")};

inline const QStringList RestoreConfigurator{
    QStringLiteral("UPDATE USERS"),
    QStringLiteral("SET RESET_PWD_NT = 'Y', CONFIGURATOR = 'Y', THE_PASSWORD = :prmTHE_PASSWORD"),
    QStringLiteral("WHERE UPPER(CD_USER) = 'MASTER'")};

inline const QStringList InsertConfigurator{
    QStringLiteral("INSERT INTO USERS (CD_USER, DS_USER, CONFIGURATOR, RESET_PWD_NT, THE_PASSWORD,"),
    QStringLiteral("                   ACCESS_COUNTER)"),
    QStringLiteral("VALUES ('Master', 'New Master', 'Y', 'Y', :prmTHE_PASSWORD, 0)")};

} // namespace DMLogin
