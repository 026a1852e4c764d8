#pragma once

#include "Corvelan.OrmColumnEdits.h"
#include "ModelPricedDocuments.h"

// The statements every priced document's screen and reports read, whatever its party.
namespace DMPricedDocuments {

// The columns of a priced document's list, its own named for the type (ID_<code>,
// NM_<code>, DTE_<code>), the party a customer; each kind edits them (TOrmColumnEdits).
QList<TOrmColumn> ListColumns(const QString& ADocType);
// The list of those columns: the header table under the alias, the state's description
// joined as S, the join the last line; no WHERE, no ORDER BY.
QStringList ListSQL(const QString& AHeaderTable, const QString& AAlias, const QList<TOrmColumn>& AColumns);

// The lookups of every priced document of the type: taxes, payment forms, activities,
// zones, agents, routes, currencies, warehouses, transports, discounts, document types and
// the type's active series by priority ("SERIES"); and the active price schemas that are
// not kept for the other side only (APPLY_TO not AExcludedApplyTo).
QList<TDocumentLookup> SharedLookups(const QString& ADocType, const QString& AExcludedApplyTo);

// The keys of the lookups reported between a document's lines and its state, in order,
// the party's types under APartyTypesKey.
QStringList ReportLookups(const QString& APartyTypesKey);

// The statements of a priced document of the type kept in the header table: the list of
// the columns under the alias, the state history, the state and the lines of one
// document, and the lookups with the party's under APartyKey.
TPricedDocumentStatements Statements(const QString& ADocType, const QString& AHeaderTable,
                                     const QString& AAlias, const QList<TOrmColumn>& AListColumns,
                                     const QList<TDocumentLookup>& ALookups, const QString& APartyKey,
                                     const QString& APartyTypesKey);

} // namespace DMPricedDocuments
