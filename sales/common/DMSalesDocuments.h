#pragma once

#include "DMPricedDocuments.h"

// The lists every sales document's screen chooses from and its reports read.
namespace DMSalesDocuments {

inline const QString CustomersKey = QStringLiteral("CUSTOMERS");

// The columns of a sales document's list (DMPricedDocuments::ListColumns); each kind
// edits them (TOrmColumnEdits).
QList<TOrmColumn> ListColumns(const QString& ADocType);

// The customers with the descriptions of their codes and the print settings of each
// of the kinds ("BDG_SLS", ...); no password column.
QStringList Customers(const QStringList& APrintedKinds);

// The lookups of a sales document of the type: the customers (CustomersKey), taxes,
// payment forms, activities, sales price schemas, zones, customer types (under
// ACustomerTypesKey), agents, routes, currencies, warehouses, transports, discounts,
// document types and the type's active series by priority ("SERIES").
QList<TDocumentLookup> Lookups(const QString& ADocType, const QStringList& APrintedKinds,
                               const QString& ACustomerTypesKey);

// The keys of those reported between a document's lines and its state, in order.
QStringList ReportLookups(const QString& ACustomerTypesKey);

// The statements of a sales document of the type kept in the header table: the list of
// the columns under the alias, the state history, the state and the lines of one
// document, and the lookups.
TPricedDocumentStatements Statements(const QString& ADocType, const QString& AHeaderTable,
                                     const QString& AAlias, const QList<TOrmColumn>& AListColumns,
                                     const QStringList& APrintedKinds, const QString& ACustomerTypesKey);

} // namespace DMSalesDocuments
