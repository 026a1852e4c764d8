#pragma once

#include "ORMFilterDocsSls.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <functional>
#include <memory>

class TDBController;
class TDBCustomModel;
class TQuery;

// Where one sales-document list keeps what its filter compares.
struct TFilterDocsSlsColumns {
    QString DocType;     // "BDG_SLS": the workflow and series offered
    QString SearchTable; // "BUDGETS_SLS": the search definitions that qualify the columns
    QString Number;      // "NM_BDG_SLS"
    QString Date;        // "DTE_BDG_SLS"
    QString Alias;       // "B": the header's alias in the list, for columns the definitions omit
    // The filter's columns: the conditions and the catalogues of the party's kind.
    const TFilterDocsColumnTable* Table = &SalesFilterColumnTable();
};

// The filter a document list's model holds: the criteria set last, turned into AND
// conditions with bound values at every search. Dates compare from the start of the day.
class TFilterDocsSls {
public:
    explicit TFilterDocsSls(TFilterDocsSlsColumns AColumns) : FColumns(std::move(AColumns)) {}

    const TFilterDocsSlsColumns& Columns() const { return FColumns; }
    // Takes the criteria over (kept as a clone); null drops the filter.
    void SetFilter(std::unique_ptr<TFilterDocsOrm> AFilter);
    const TFilterDocsOrm* Filter() const { return FFilter.get(); }
    // "AND (<column> <op> :prm<criterion>)", one line per criterion set; empty without a
    // filter. AQualified names a list column as the list query spells it.
    QString GetFilterText(const std::function<QString(const QString&)>& AQualified) const;
    // The same with the columns named as the model's search definitions name them, or
    // under the list's alias.
    QString GetFilterText(const TDBCustomModel& AModel) const;
    // The values of those conditions.
    QVariantMap Params() const;
    // Rewrites the model's list query for a search text and the held filter, ordered by
    // the model's order, with every value bound; the caller opens it.
    void ApplySearch(TDBCustomModel& AModel, TQuery& AQuery, const QString& AText) const;

private:
    QString Qualified(const TDBCustomModel& AModel, const QString& AColumn) const;

    TFilterDocsSlsColumns FColumns;
    std::unique_ptr<TFilterDocsOrm> FFilter;
};

// The lists a filter panel offers, read from the enterprise database. The party's lists
// (customers or suppliers, and their types) follow the filter's column table.
enum class TFilterLookup {
    flStates,
    flSeries,
    flCustomers,
    flAgents,
    flZones,
    flCustomerTypes,
    flRoutes,
    flTransports,
    flPaymentForms,
    flActivities,
    flCurrencies,
    flHisBanks,
    flBanks,
    flEventTypes,
    flSuppliers = flCustomers,
    flSupplierTypes = flCustomerTypes
};
inline constexpr int FilterLookupCount = 14;

class TFilterDocsSlsLookups {
public:
    using TRows = QList<QPair<QString, QString>>; // code, description

    TFilterDocsSlsLookups(TDBController& ADBController, QString ADocType,
                          const TFilterDocsColumnTable& ATable = SalesFilterColumnTable());

    // The filter's columns, whose party the lists follow.
    const TFilterDocsColumnTable& Table() const { return FTable; }
    // A list read by the kind's own statement (code, description), in place of the catalogue's.
    void SetStatement(TFilterLookup ALookup, QStringList ASQL) {
        FStatements[Index(ALookup)] = std::move(ASQL);
    }
    // The rows of a list, read on first use and after Refresh.
    const TRows& Rows(TFilterLookup ALookup);
    void Refresh(TFilterLookup ALookup) { FRead[Index(ALookup)] = false; }
    // The state's own description (the state list may carry counts); the code when it has none.
    QString StateDescription(const QString& ACode) const;
    void RefreshFilterSeries() { Refresh(TFilterLookup::flSeries); }
    void RefreshFilterCustomers() { Refresh(TFilterLookup::flCustomers); }
    void RefreshFilterAgents() { Refresh(TFilterLookup::flAgents); }
    void RefreshFilterZones() { Refresh(TFilterLookup::flZones); }
    void RefreshFilterCustomerTypes() { Refresh(TFilterLookup::flCustomerTypes); }
    void RefreshFilterRoutes() { Refresh(TFilterLookup::flRoutes); }
    void RefreshFilterTransports() { Refresh(TFilterLookup::flTransports); }
    void RefreshFilterPaymentForms() { Refresh(TFilterLookup::flPaymentForms); }
    void RefreshFilterActivities() { Refresh(TFilterLookup::flActivities); }
    void RefreshFilterCurrencies() { Refresh(TFilterLookup::flCurrencies); }
    void RefreshFilterSuppliers() { Refresh(TFilterLookup::flSuppliers); }
    void RefreshFilterSupplierTypes() { Refresh(TFilterLookup::flSupplierTypes); }

    // The states' rows from AReader instead of the workflow's plain list.
    void SetStatesReader(std::function<TRows()> AReader) { FStatesReader = std::move(AReader); }

    // The workflow's states of the type in step order, each described with the number of
    // documents of the header table in it ("desc   -n-"), read anew at every call.
    static TRows CountedStates(TDBController& ADBController, const QString& ADocType,
                               const QString& AHeaderTable);

private:
    static int Index(TFilterLookup ALookup) { return static_cast<int>(ALookup); }
    TRows Read(TFilterLookup ALookup) const;
    const TFilterDocsColumn& CatalogueColumn(TFilterLookup ALookup) const;

    TDBController& FDBController;
    QString FDocType;
    const TFilterDocsColumnTable& FTable;
    std::array<TRows, FilterLookupCount> FRows;
    std::array<bool, FilterLookupCount> FRead{};
    std::function<TRows()> FStatesReader;
    std::array<QStringList, FilterLookupCount> FStatements;
};
