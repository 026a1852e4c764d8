#pragma once

#include "ControllerSeries.h"
#include "DocumentLinesEditing.h"
#include "DocumentStore.h"
#include "ModelCustomDocuments.h"
#include "ModelFilterDocsSls.h"
#include "ORMBudgetSls.h"
#include "ORMSeries.h"
#include "SearchTexts.h"

#include <memory>
#include <optional>
#include <vector>

class TCustomerOrm;

// What a line takes from an item: read from ITEMS by ReadItemForLine, or handed over
// by the items screens from their own record.
struct TItemForLine {
    QString Code;        // CD_ITEM
    QString Description; // DS_ITEM
    QString TaxCode;     // CD_TAX
};

// The sales quotes: the header list, and one quote's load, save and delete through
// the shared document store.
class TBudgetsSlsModel : public TCustomDocumentsModel {
public:
    TBudgetsSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TBudgetsSlsModel() override;

    void DoInitialize() override;
    // The report datasets of the lists of quotes: the customers, the quote list, the lines
    // and the state of the quote last loaded, and the lists of the quote screen.
    void InitializeReports() override;
    // Those of a printed quote: the same keys in the same order, the customer being the
    // quote's (see TDocumentReportsModel).
    QList<TDocumentReportLookup> ReportLookups() const override;
    void FinalizeReports();

    TQuery& List() const { return *FList; }
    void ExecuteSearch(const QString& AText);

    // The quote and its lines; "Original document not found! <id>" when no quote has
    // that identifier.
    void LoadDocument(const QString& AId, TBudgetSlsOrm& AQuote);
    // The stored lines of the quote; when it is not stored the lines are cleared and
    // "Document not found!" raised.
    void LocateLines(const QString& AId, TBudgetSlsOrm& AQuote);
    // Header, lines and number in one transaction (see TDocumentStore::Save).
    int SaveDocument(TSeriesController& ASeries, TBudgetSlsOrm& AQuote, TNumbering ANumbering, bool AIsNew);
    // The quote with its lines, states and files; refused while a later document
    // copied one of its lines.
    void DeleteDocument(const QString& AId);

    // The first quote series by code, active or not; empty when there is none.
    QString GetDefaultValueForCD_SERIE() const { return FStore.DefaultSeries(); }
    // A new quote: identifier, default series and its proposed number, today, the
    // type's initial state, the series' tax regime ("N" without one), no surcharge,
    // not export, withholding not paid. The quote is in insert or edit state.
    void SetDefaultValues(TBudgetSlsOrm& AQuote);
    static void SetDefaultLineValues(TLinBdgSlsOrm& ALine, const QString& AIdDocument);
    // The customer's data into the header (in edit or insert state).
    static void SetDataToCustomer(TBudgetSlsOrm& AQuote, const TCustomerOrm& ACustomer);
    // The item into the line (in edit or insert state): code, description, quantity 1
    // when empty, the tax of regime "N" (cleared otherwise) and the schema's price.
    void SetDataToLine(const TBudgetSlsOrm& AQuote, const TItemForLine& AItem, TLinBdgSlsOrm& ALine);
    std::optional<TItemForLine> ReadItemForLine(const QString& ACode) const;
    // The line's tax rate (and surcharge, when the header applies one) from its tax
    // code at the quote's date; no code, or a code without its tax row, leaves none.
    void SetLineTaxes(const TBudgetSlsOrm& AQuote, TLinBdgSlsOrm& ALine);
    // The tax codes a line may take.
    QStringList TaxCodes() const;
    // Whether the enterprise opens the item picker on every new line.
    bool ShowItemListAuto() const;
    // The header may be stored: a known customer and a price type.
    bool BusinessRulesValidate(const TBudgetSlsOrm& AQuote);
    // The line may be accepted: a known item.
    bool LineBusinessRulesValidate(const TLinBdgSlsOrm& ALine);
    void CloneFiles(const QString& AOrigin, const QString& ADestiny) { FStore.CloneFiles(AOrigin, ADestiny); }
    bool ExistsPrevORD_SLS(const QString& AId) const {
        return FStore.ExistsIn(QStringLiteral("LIN_ORD_SLS"), AId);
    }
    bool ExistsPrevORD_MNF(const QString& AId) const {
        return FStore.ExistsIn(QStringLiteral("LIN_ORD_MNF"), AId);
    }
    bool ExistsPrevDLN_SLS(const QString& AId) const {
        return FStore.ExistsIn(QStringLiteral("LIN_DLN_SLS"), AId);
    }
    bool ExistsPrevINV_SLS(const QString& AId) const {
        return FStore.ExistsIn(QStringLiteral("LIN_INV_SLS"), AId);
    }

    // The series into the quote with its proposed number (not reserved) and its tax
    // regime (null when the series has none).
    static void SetNewSerialNumber(TSeriesController& ASeries, TBudgetSlsOrm& AQuote, const QString& ASerie);
    // Saves with nmFix for a new or cloned quote or a changed series, nmKeep
    // otherwise. Returns the message to show when the number changed, else empty.
    QString FixDocumentNumber(TSeriesController& ASeries, TBudgetSlsOrm& AQuote, bool AIsNewOrCloned,
                              bool ASeriesChanged);
    // The tax regime ("N", "I", "Y", "E", or a null text for none) of a quote being
    // edited, and its totals again; false, nothing changed, when it is not in edit.
    static bool SetVATRegime(TBudgetSlsOrm& AQuote, const QString& ARegime);

    // The editing of the quote's lines: new lines take the line defaults, a line is
    // accepted only with a known item, a stored line copied by a later document is
    // not deleted.
    std::unique_ptr<TDocumentLinesEditing> NewLinesEditing(TBudgetSlsOrm& AQuote);

    TDocumentStore& Store() { return FStore; }

    // The state history of a quote, oldest first, each change with its state's
    // description (DS_DOC_STATE); GetCurrentState is a new record of the current change.
    void RefreshBdgSlsStates(const QString& AId);
    void GoFirstState();
    void NextState();
    bool StatesEOF() const { return FStatesEOF; }
    std::unique_ptr<TBdgSlsStateOrm> GetCurrentState() const;
    QString StateDescription(const QString& ACode) const;
    // The active quote series by priority.
    void RefreshSeries();
    void SeriesNext();
    bool SeriesEOF() const { return FSeriesEOF; }
    std::unique_ptr<TSeriesOrm> GetCurrentSerie() const;
    // A list of the quote screen (a key of DMBudgetsSls::Lookups), open on its first row.
    std::unique_ptr<TQuery> OpenLookup(const QString& AKey) const;
    static QStringList LookupSQL(const QString& AKey);
    // The criteria of the list, kept as a clone and applied by every later search.
    void SetFilter(std::unique_ptr<TFilterDocsSlsOrm> AFilter) { FFilter.SetFilter(std::move(AFilter)); }
    QString GetFilterText() const { return FFilter.GetFilterText(*this); }
    // The lists of the filter panel.
    TFilterDocsSlsLookups& FilterLookups() { return FFilterLookups; }
    static TFilterDocsSlsColumns FilterColumns();

private:
    void CheckLineDeletable(const TCustomOrm& ALine);
    // The tax row of the code into the line; false, the tax cleared, when it has none.
    bool ReadTaxInto(const TBudgetSlsOrm& AQuote, const QString& ACode, TLinBdgSlsOrm& ALine);

    std::unique_ptr<TQuery> FList;
    TDocumentStore FStore;
    QString FCurrentId; // the quote last loaded
    QString FStatesId;
    std::unique_ptr<TQuery> FStates;
    bool FStatesEOF = true;
    std::unique_ptr<TQuery> FSeries;
    bool FSeriesEOF = true;
    std::vector<std::unique_ptr<TQuery>> FReportQueries;
    TFilterDocsSls FFilter{FilterColumns()};
    TFilterDocsSlsLookups FFilterLookups;
    TSearchTexts FSearchTexts;
};

// Hands the quote list to the list-query registry.
void RegisterBudgetsSlsListQuery();

// The quote list as a list whose search reads texts kept by the database.
TSearchTextSource BudgetsSlsSearchTextSource();
// Brings the kept search texts of the sales lists up to their default searches.
void SynchronizeSalesSearchTexts(TDBController& ADBController);
