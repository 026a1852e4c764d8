#pragma once

#include "DB_RecordColumns.h"

#include <QStringList>

// The statements of a party built from its record's columns (taken from its table): a
// joined column is read from its expression ("PAG.DS_PAYMENT_FORM") and never written; a
// secret one (a password or a key) is stored but never listed, searched or reported.
namespace PartyColumns {

// The payment form's description and the price schema's description, price type and
// point value, as customers and suppliers read them.
QList<TJoinedColumn> PaymentAndSchema();
// The descriptions of the activity, zone, agent, route, currency, transport and fixed
// discount behind their codes, as customers and suppliers read them.
QList<TJoinedColumn> Descriptions();

// Makes the record's secret columns invisible to anything built from its fields.
void HideSecrets(const TCustomOrm& ARecord, const TRecordColumns& AColumns);

// The list of a party: every column that is not secret, stored ones under the alias.
QStringList SelectList(const TRecordColumns& AColumns, const QString& AAlias, const QString& ATable,
                       const QStringList& AJoins);
// INSERT of the stored columns, each bound as ":prm<column>".
QStringList InsertStatement(const TRecordColumns& AColumns, const QString& ATable);
// UPDATE of the stored columns; the row is found by ":prmOLD_<key>".
QStringList UpdateStatement(const TRecordColumns& AColumns, const QString& ATable, const QString& AKey);
QStringList SecretNames(const TRecordColumns& AColumns);
// The size of the column of that name; 0 when there is none.
int SizeOf(const TRecordColumns& AColumns, const QString& AName);

} // namespace PartyColumns
