#pragma once

#include "ORMOrderMnf.h"

class DocumentsDatabase;

// The documents template made ready for the sales conversions: unique numbers and the
// workflows (initial IN_COURSE) of orders, delivery notes and invoices; the quote line
// tables with customer C1, whose file holds the address columns; and the series, each of
// regime "N" with counter 0:
//   Q (BDG_SLS: orders O, delivery notes D, invoices F), P (ORD_SLS: D, F),
//   D (DLN_SLS: F), O (ORD_SLS), F (INV_SLS); the colour master, empty.
void PrepareConversionsDatabase(DocumentsDatabase& ADb);

// A series of the type naming the target series given (none for an empty text).
void AddConversionSeries(DocumentsDatabase& ADb, const char* ACode, const char* AType,
                         const char* AOrders = "", const char* ANotes = "", const char* AInvoices = "");

// A new manufacturing order of customer C1 in the series, numbered as given, in state
// IN_COURSE, regime "N" and the flags "N", posted, without lines.
void FillTestOrderMnfHeader(TOrderMnfOrm& AOrder, const QString& AId, const QString& ASeries, int ANumber);
// A new manufacturing line with the defaults of the order screen, tax G 21 % and surcharge
// 5.2 %, unnumbered, to insert.
TLinOrdMnfOrm& AddTestOrderMnfLine(TOrderMnfOrm& AOrder, const QString& ADescription,
                                   const QString& AQuantity, const QString& APrice);
