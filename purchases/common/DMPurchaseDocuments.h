#pragma once

#include "DMPricedDocuments.h"

// The lists every purchase document's screen chooses from and its reports read.
namespace DMPurchaseDocuments {

inline const QString SuppliersKey = QStringLiteral("SUPPLIERS");
inline const QString SupplierTypesKey = QStringLiteral("SUPPLIER_TYPES");

// The columns of a purchase document's list: the priced document's with the supplier's
// code and name in place of the customer's; each kind edits them further.
QList<TOrmColumn> ListColumns(const QString& ADocType);

// The suppliers with the descriptions of their codes and their print settings; no
// password column nor the verification key.
QStringList Suppliers();

// The statements of a purchase document of the type kept in the header table: the list
// of the columns under the alias, the state history, the state and the lines of one
// document, and the lookups (the suppliers and their types, the schemas not kept for
// sales only, and those every priced document reads).
TPricedDocumentStatements Statements(const QString& ADocType, const QString& AHeaderTable,
                                     const QString& AAlias, const QList<TOrmColumn>& AListColumns);

} // namespace DMPurchaseDocuments
