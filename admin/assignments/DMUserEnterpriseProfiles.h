#pragma once

#include "Corvelan.DBController.h"
#include "ORMUserEnterpriseProfile.h"

#include <QStringList>

// The profile assignments (USER_ENTERPRISES_PROFILES) as the users and enterprises
// models read and write them.
namespace DMUserEnterpriseProfiles {

inline const QStringList Insert{
    QStringLiteral("INSERT INTO USER_ENTERPRISES_PROFILES (APPLICATION, CD_USER, CD_PROFILE, CD_ENTERPRISE)"),
    QStringLiteral("VALUES (:prmAPPLICATION, :prmCD_USER, :prmCD_PROFILE, :prmCD_ENTERPRISE)")};

inline const QStringList Delete{
    QStringLiteral("DELETE FROM USER_ENTERPRISES_PROFILES"),
    QStringLiteral("WHERE APPLICATION = :prmAPPLICATION AND CD_USER = :prmCD_USER"),
    QStringLiteral("  AND CD_PROFILE = :prmCD_PROFILE AND CD_ENTERPRISE = :prmCD_ENTERPRISE")};

// The rows matching one condition on the given column, in a fixed order.
inline QStringList RowsWhere(const QString& AColumn) {
    return {QStringLiteral("SELECT APPLICATION, CD_USER, CD_PROFILE, CD_ENTERPRISE"),
            QStringLiteral("FROM USER_ENTERPRISES_PROFILES"),
            QStringLiteral("WHERE %1 = :prm%1").arg(AColumn),
            QStringLiteral("ORDER BY APPLICATION, CD_ENTERPRISE, CD_USER, CD_PROFILE")};
}

// Runs one of the statements above with the record's four values.
void Execute(const TDBController& ADB, const QStringList& ASQL, const TUserEnterpriseProfileOrm& ARecord);
// The rows whose column equals the value, as records owned by the caller.
TUserEnterpriseProfileList Read(const TDBController& ADB, const QString& AColumn, const QString& AValue,
                                const TDisplayFormats& AFormats);

} // namespace DMUserEnterpriseProfiles
