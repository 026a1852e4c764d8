#pragma once

// What the records of every purchase document with a supplier share.

#include "PricedDocumentRecords.h"

#include <QPair>

// The supplier as the party of a purchase header (alias SUP).
const TKindParty& PurchasesKindParty();

// The supplier's columns a purchase header takes when its supplier is chosen, as
// (supplier's, header's), in the order they are copied; the point value and the tax
// regime are taken apart.
const QList<QPair<QString, QString>>& SupplierCopies();

// A purchase kind of the type (PricedKind with the supplier). The caller adds the later
// tables, the totals, the series and the caption.
TDocumentKind PurchaseKind(const QString& ACode, const QStringList& ALinesWithout = {});
