#pragma once

#include "Corvelan.DBTypes.h"

#include <QString>
#include <QStringList>

struct TOldAccountingTable;

// The statements of the link to the older accounting application. Table and column
// names come only from the program's own texts. A parameter ":prm<column>" takes the
// value of that column.
namespace DMOldAccConnection {

// The settings row, CD_CONTROL = 1, in the enterprise database.
QStringList QConnectOldAccounting();
// The settings row's time of its last save, locked for the rest of the transaction.
QStringList LockConnectOldAccounting(TDBType ADBType);
// Writes every column of the settings row but its key.
QStringList SaveConnectOldAccounting();

// Of an accounting database: the table, width in characters and bytes and character set
// of each column of the link's tables.
QStringList AccountingColumns();

// The columns of a table under its alias, no condition (QOldCuentas, QOldSubCuentas,
// QOldParametros, QOldDiario).
QStringList Select(const TOldAccountingTable& ATable, const QStringList& AColumns);
// The same for the row of key ":prm<key>".
QStringList SelectByKey(const TOldAccountingTable& ATable, const QStringList& AColumns);
// The first row of PARAMETROS, locked for the rest of the transaction.
QStringList LockFirstParametros(const QStringList& AColumns);
// The key of the row of key ":prm<key>", when there is one.
QStringList Exists(const TOldAccountingTable& ATable);
// Sets the columns on the row of key ":prmOLD_<key>".
QStringList Update(const TOldAccountingTable& ATable, const QStringList& AColumns);
QStringList Insert(const TOldAccountingTable& ATable, const QStringList& AColumns);

// The VAT percentages of a subaccount, by ":prmSUBCUENTA".
QStringList VATType();
QStringList MaxBookEntry();
// Generators take no parameters: the number is the program's own.
QStringList SetBookEntryGenerator(qint64 ANumber);
QStringList BookEntryGenerator();
// By the journal identifier ":prmID_DIARIO".
QStringList JournalExists();
QStringList BookEntryOfJournal();
// By the entry number ":prmASIENTO".
QStringList DeleteBookEntry();
QStringList FirstJournalOfBookEntry();

// Of the enterprise database: reads and locks a party's row by ":prmKEY".
QStringList LockParty(TDBType ADBType, const QString& ATable, const QString& AKeyField);
// Writes only the party's subaccount code, by ":prmKEY".
QStringList WriteAccounting(const QString& ATable, const QString& AKeyField);

} // namespace DMOldAccConnection
