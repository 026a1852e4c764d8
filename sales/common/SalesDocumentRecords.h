#pragma once

// What the records of every sales document with a customer share.

#include "PricedDocumentRecords.h"

#include <QPair>

// The customer as the party of a sales header (alias CUS).
const TKindParty& SalesKindParty();

// The header of a sales document: its table's columns, the notes held as text, and read
// with them the descriptions of its state and of its payment form and the customer's
// accounting code (aliases STA, PYF and CUS of the joins below).
TRecordColumns SalesHeaderRecord(const TTableDef& table);
// The joins that read those three, the header's table as CAB.
QStringList SalesHeaderJoins();

// The customer's columns a sales header takes when its customer is chosen, as (customer's,
// header's), in the order they are copied; the point value and the tax regime are taken
// apart.
const QList<QPair<QString, QString>>& CustomerCopies();

// A sales kind of the type: its header (SalesHeaderRecord), its lines LIN_<code> numbered
// by LN_<code> without the two long texts nor the columns named, with the columns the
// line joins read (the lines' table as LIN), its state history and its files
// FILES_<code>. The caller adds the later tables, the totals, the series and the caption.
TDocumentKind SalesKind(const QString& ACode, const QStringList& ALinesWithout = {},
                        const QList<TJoinedColumn>& ALinesJoined = {}, const QStringList& ALineJoins = {});
