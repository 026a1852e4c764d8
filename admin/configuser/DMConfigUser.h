#pragma once

#include "Corvelan.DBTypes.h"
#include "ORMConfigUser.h"
#include "SettingsHistory.h"

// The SQL of the user-configuration model.
namespace DMConfigUser {

// CONFIG_USER as a history of user rows, with every column of the record.
inline TSettingsHistory::TDefinition ConfigUser() {
    return {QStringLiteral("CONFIG_USER"), QStringLiteral("CD_CONFIG_USER"),
            StoredNames(TConfigUserOrm::Columns()), true};
}

// A row of the user: ignoring case on Firebird and InterBase, as stored on SQL Server.
inline QStringList FindUser(TDBType ADBType) {
    if (ADBType == TDBType::dbtMSSQL)
        return {QStringLiteral("SELECT CD_USER FROM CONFIG_USER"),
                QStringLiteral("WHERE CD_USER = :prmCD_USER")};
    return {QStringLiteral("SELECT CD_USER COLLATE UTF8 FROM CONFIG_USER"),
            QStringLiteral("WHERE UPPER(CD_USER) = UPPER(:prmCD_USER)")};
}

inline const QStringList InsertFirstRow{
    QStringLiteral("INSERT INTO CONFIG_USER (DTT_MODIFY, CD_USER, SMTP_CHECKED)"),
    QStringLiteral("VALUES (CURRENT_TIMESTAMP, :prmCD_USER, 'N')")};

inline const QStringList UpdateIdLanguage{
    QStringLiteral("UPDATE CONFIG_USER SET ID_LANGUAGE = :prmID_LANGUAGE"),
    QStringLiteral("WHERE UPPER(CD_USER) = UPPER(:prmCD_USER)")};

// A row's SMTP password written anew, only while it holds the value read.
inline const QStringList RewritePassword{
    QStringLiteral("UPDATE CONFIG_USER SET SMTP_PASSWORD = :prmSMTP_PASSWORD"),
    QStringLiteral("WHERE CD_CONFIG_USER = :prmCD_CONFIG_USER AND SMTP_PASSWORD = :prmREAD")};

// The designs of a kind's report group ("<DOC>_DOCUMS").
inline const QStringList Reports{QStringLiteral("SELECT CD_REPORT, DS_REPORT FROM REPORTS"),
                                 QStringLiteral("WHERE CD_REPORTGROUP = :prmCD_REPORTGROUP"),
                                 QStringLiteral("ORDER BY ORDER_POSITION")};

} // namespace DMConfigUser
