#pragma once

#include "Corvelan.DBTypes.h"

#include <QString>
#include <QStringList>

// The statements of the link to the older accounting application. Table and column
// names come only from the program's own texts.
namespace DMOldAccConnection {

// The settings row, CD_CONTROL = 1, in the enterprise database.
QStringList QConnectOldAccounting();

// Of an accounting database: the width in characters and bytes and the character set of
// each column of SUBCTAS.
QStringList SubAccountColumns();
QStringList SubAccountExists();
// Sets the columns named by ":prm<column>" on the row of ":prmSUBCUENTA".
QStringList UpdateSubAccount(const QStringList& AColumns);
QStringList InsertSubAccount(const QStringList& AColumns);

// Of the enterprise database: reads and locks a party's row by ":prmKEY".
QStringList LockParty(TDBType ADBType, const QString& ATable, const QString& AKeyField);
// Writes only the party's subaccount code, by ":prmKEY".
QStringList WriteAccounting(const QString& ATable, const QString& AKeyField);

} // namespace DMOldAccConnection
