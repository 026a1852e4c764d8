#pragma once

// What the records of every priced document with a party (a customer or a supplier) share.

#include "DB_RecordColumns.h"
#include "DocumentKind.h"

#include <QPair>

#include <initializer_list>

// The party a priced header names: its table, the alias the header's joins read it
// under, and the code column, named alike in both tables.
struct TKindParty {
    QString Table;      // "CUSTOMERS"
    QString Alias;      // "CUS"
    QString CodeColumn; // "CD_CUSTOMER"
};

// The party's columns a header takes under the same names, as (party's, header's) pairs.
QList<QPair<QString, QString>> SameNameCopies(std::initializer_list<const char*> AColumns);

// The header of a priced document: its table's columns, the notes held as text, and read
// with them the descriptions of its state and of its payment form and the party's
// accounting code (aliases STA, PYF and the party's of the joins below).
TRecordColumns PricedHeaderRecord(const TTableDef& table, const TKindParty& AParty);
// The joins that read those three, the header's table as CAB.
QStringList PricedHeaderJoins(const TKindParty& AParty);

// A priced kind of the type: its header (PricedHeaderRecord), its lines LIN_<code> numbered
// by LN_<code> without the two long texts nor the columns named, with the columns the
// line joins read (the lines' table as LIN), its state history and its files
// FILES_<code>. The caller adds the later tables, the totals, the series and the caption.
TDocumentKind PricedKind(const QString& ACode, const TKindParty& AParty,
                         const QStringList& ALinesWithout = {}, const QList<TJoinedColumn>& ALinesJoined = {},
                         const QStringList& ALineJoins = {});
