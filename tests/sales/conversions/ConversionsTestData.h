#pragma once

class DocumentsDatabase;

// The documents template made ready for the sales conversions: unique numbers and the
// workflows (initial IN_COURSE) of orders, delivery notes and invoices; the quote line
// tables with customer C1, whose file holds the address columns; and the series, each of
// regime "N" with counter 0:
//   Q (BDG_SLS: orders O, delivery notes D, invoices F), P (ORD_SLS: D, F),
//   D (DLN_SLS: F), O (ORD_SLS), F (INV_SLS).
void PrepareConversionsDatabase(DocumentsDatabase& ADb);

// A series of the type naming the target series given (none for an empty text).
void AddConversionSeries(DocumentsDatabase& ADb, const char* ACode, const char* AType,
                         const char* AOrders = "", const char* ANotes = "", const char* AInvoices = "");
