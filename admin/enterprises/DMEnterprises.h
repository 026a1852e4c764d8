#pragma once

#include "Corvelan.DBTypes.h"

#include <QStringList>

// The SQL of the enterprises model (system database).
namespace DMEnterprises {

inline const QStringList Enterprises{
    QStringLiteral("SELECT CD_ENTERPRISE, APPLICATION, DS_ENTERPRISE, CLOSED, BLOCKED"),
    QStringLiteral("FROM ENTERPRISES")};

// Code and description joined by "|", for the free-text search; empty for an engine
// without one.
QString SearchExpression(TDBType ADBType, const QString& ACollate);

inline const QString ApplicationFilter = QStringLiteral("AND APPLICATION = :prmAPPLICATION");

inline const QStringList Insert{
    QStringLiteral("INSERT INTO ENTERPRISES (CD_ENTERPRISE, APPLICATION, DS_ENTERPRISE, CLOSED, BLOCKED)"),
    QStringLiteral(
        "VALUES (:prmCD_ENTERPRISE, :prmAPPLICATION, :prmDS_ENTERPRISE, :prmCLOSED, :prmBLOCKED)")};

inline const QStringList Update{
    QStringLiteral(
        "UPDATE ENTERPRISES SET CD_ENTERPRISE = :prmCD_ENTERPRISE, APPLICATION = :prmAPPLICATION,"),
    QStringLiteral("  DS_ENTERPRISE = :prmDS_ENTERPRISE, CLOSED = :prmCLOSED, BLOCKED = :prmBLOCKED"),
    QStringLiteral("WHERE CD_ENTERPRISE = :prmOLD_CD_ENTERPRISE AND APPLICATION = :prmOLD_APPLICATION")};

inline const QStringList ByKey{
    QStringLiteral("SELECT CD_ENTERPRISE FROM ENTERPRISES"),
    QStringLiteral("WHERE CD_ENTERPRISE = :prmCD_ENTERPRISE AND APPLICATION = :prmAPPLICATION")};

inline const QStringList Delete{
    QStringLiteral("DELETE FROM ENTERPRISES"),
    QStringLiteral("WHERE CD_ENTERPRISE = :prmCD_ENTERPRISE AND APPLICATION = :prmAPPLICATION")};

inline const QStringList DeleteAssignments{
    QStringLiteral("DELETE FROM USER_ENTERPRISES_PROFILES"),
    QStringLiteral("WHERE APPLICATION = :prmAPPLICATION AND CD_ENTERPRISE = :prmCD_ENTERPRISE")};

inline const QStringList Exists{QStringLiteral("SELECT CD_ENTERPRISE FROM ENTERPRISES"),
                                QStringLiteral("WHERE CD_ENTERPRISE = :prmCD_ENTERPRISE")};

inline const QStringList MSSQLDatabase{
    QStringLiteral("SELECT NAME FROM SYS.DATABASES WHERE NAME = :prmDBName")};

// The profiles a user holds in an enterprise, the first by code first.
inline const QStringList ProfileCodeForThis{
    QStringLiteral("SELECT U.CD_PROFILE FROM USER_ENTERPRISES_PROFILES U"),
    QStringLiteral("JOIN PROFILES P ON P.CD_PROFILE = U.CD_PROFILE AND P.APPLICATION = U.APPLICATION"),
    QStringLiteral("WHERE U.CD_USER = :prmCD_USER AND U.APPLICATION = :prmAPPLICATION"),
    QStringLiteral("  AND U.CD_ENTERPRISE = :prmCD_ENTERPRISE"), QStringLiteral("ORDER BY U.CD_PROFILE")};

inline const QStringList EntUsers{
    QStringLiteral("SELECT APPLICATION, CD_USER, CD_ENTERPRISE FROM USER_ENTERPRISES_PROFILES"),
    QStringLiteral("WHERE APPLICATION = :prmAPPLICATION AND CD_ENTERPRISE = :prmCD_ENTERPRISE"),
    QStringLiteral("  AND CD_USER <> :prmCD_USER"), QStringLiteral("ORDER BY CD_USER, CD_PROFILE")};

inline const QStringList CountEnterprise{
    QStringLiteral("SELECT COUNT(*) AS HOW_MANY FROM ENTERPRISES"),
    QStringLiteral("WHERE APPLICATION = :prmAPPLICATION AND CD_ENTERPRISE = :prmCD_ENTERPRISE"),
    QStringLiteral("  AND DS_ENTERPRISE = :prmDS_ENTERPRISE")};

// Takes the parameters of DMUserEnterpriseProfiles::Insert.
inline const QStringList CountAssignment{
    QStringLiteral("SELECT COUNT(*) AS HOW_MANY FROM USER_ENTERPRISES_PROFILES"),
    QStringLiteral("WHERE CD_USER = :prmCD_USER AND CD_PROFILE = :prmCD_PROFILE"),
    QStringLiteral("  AND APPLICATION = :prmAPPLICATION AND CD_ENTERPRISE = :prmCD_ENTERPRISE")};

} // namespace DMEnterprises
