#pragma once

#include <QStringList>

class DocumentsDatabase;

// Two connections, each on a thread of its own, save `each` one-line invoices in the
// automatic series F at the same time; the failures of both.
QStringList SaveInvoicesFromTwoConnections(const DocumentsDatabase& ADb, int AEach);
