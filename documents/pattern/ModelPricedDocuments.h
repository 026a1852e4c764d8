#pragma once

#include "ControllerSeries.h"
#include "DocumentLinesEditing.h"
#include "DocumentStore.h"
#include "DocumentVATRegime.h"
#include "ModelCustomDocuments.h"
#include "ModelFilterDocsSls.h"
#include "ORMSeries.h"
#include "SearchTexts.h"

#include <QPair>

#include <memory>
#include <optional>

// What a line takes from an item: read from ITEMS by ReadItemForLine, or handed over
// by the items screens from their own record.
struct TItemForLine {
    QString Code;        // CD_ITEM
    QString Description; // DS_ITEM
    QString TaxCode;     // CD_TAX
};

// Who a priced document is made for (a customer) or bought from (a supplier).
struct TDocumentParty {
    QString Table;      // "CUSTOMERS"
    QString CodeColumn; // "CD_CUSTOMER", the same name in the party and in the header
    int CodeWidth = 0;
    QString UnknownText; // the check's message for a code of no party
    // The party's columns the header takes, as (party's, header's), in the order copied;
    // the point value and the tax regime are taken apart.
    QList<QPair<QString, QString>> Copies;
};

// A list a document screen chooses from, or a report uses; the key names it for the reports.
struct TDocumentLookup {
    QString Key;
    QStringList SQL;
};

// The statements of a priced document beside the store's header and line writes.
struct TPricedDocumentStatements {
    QStringList List;     // the header list: no WHERE, no ORDER BY, its last line the one join
    QString ListAlias;    // the header's alias in the list
    QStringList States;   // the state history of :prm<id>, oldest first
    QStringList DocState; // the state's code and description of :prm<id>
    QStringList Lines;    // the lines of :prm<id>, in line order
    QList<TDocumentLookup> Lookups;
    QString PartyKey;          // the lookup of the parties, keyed by the party's code in a printed document
    QStringList ReportLookups; // the lookups reported after the lines, in order
};

// The model of a document with a party, priced lines, taxes and totals: the list and its
// search, filter and search texts; one document's load, save and delete through the
// shared store; the defaults, the party's and an item's data, the rule checks; the state
// history, the series and the lookups, and the report datasets.
class TPricedDocumentsModel : public TCustomDocumentsModel {
public:
    TPricedDocumentsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                          const TDocumentKind& AKind, const TDocumentParty& AParty,
                          const TPricedDocumentStatements& AStatements,
                          const TFilterDocsSlsColumns& AFilterColumns, const TSearchTextSource& ASearchTexts);
    ~TPricedDocumentsModel() override;

    const TDocumentKind& Kind() const { return FKind; }
    const TDocumentParty& Party() const { return FParty; }

    // The search definition and the integrity checks of header and lines towards the
    // kind's later documents.
    void DoInitialize() override;
    // The report datasets: the parties, the list as searched, the lines and the state of
    // the document loaded last, and the lookups of the screen.
    void InitializeReports() override;
    // Those of a printed document: the same keys in the same order (see TDocumentReportsModel).
    QList<TDocumentReportLookup> ReportLookups() const override;

    TQuery& List() const { return *FList; }
    void ExecuteSearch(const QString& AText);
    // Makes the row of the list as last searched whose column holds the value (letters
    // in any case) the current one; false, the list past its end, when none does.
    bool Locate(const QString& AKeyField, const QString& AValue);
    bool Situate(const QString& AId) { return Locate(FKind.IdColumn(), AId); }

    // Header, lines and number in one transaction (see TDocumentStore::Save); the party's
    // code is stored without surrounding blanks.
    int SaveDocument(TSeriesController& ASeries, THeaderOrm& ADocument, TNumbering ANumbering, bool AIsNew);
    // Saves with nmFix for a new or cloned document or a changed series, nmKeep
    // otherwise. Returns the message to show when the number changed, else empty.
    QString FixDocumentNumber(TSeriesController& ASeries, THeaderOrm& ADocument, bool AIsNewOrCloned,
                              bool ASeriesChanged);
    // The document with its lines, states and files; refused while a later document
    // refers to it.
    void DeleteDocument(const QString& AId);

    // The first series of the kind by code, active or not; empty when there is none.
    QString GetDefaultValueForCD_SERIE() const { return FStore.DefaultSeries(); }
    // A new document: identifier, default series and its proposed number, today, the
    // type's initial state, the series' tax regime ("N" without one), no surcharge,
    // not export, withholding not paid. The header is in insert or edit state.
    void SetDefaultValues(THeaderOrm& ADocument);
    static void SetDefaultLineValues(const TDocumentKind& AKind, TCustomOrm& ALine,
                                     const QString& AIdDocument);
    // The party's data into the header (in edit or insert state); the tax regime "N" when
    // the party has none.
    static void SetDataToParty(const TDocumentParty& AParty, THeaderOrm& ADocument,
                               const TCustomOrm& APartyRow);
    // The item into the line (in edit or insert state): code, description, quantity 1
    // when empty, the tax of regime "N" (cleared otherwise) and the schema's price.
    void SetDataToLine(const THeaderOrm& ADocument, const TItemForLine& AItem, TCustomOrm& ALine);
    std::optional<TItemForLine> ReadItemForLine(const QString& ACode) const;
    // The line's tax rate (and surcharge, when the header applies one) from its tax
    // code at the document's date; no code, or a code without its tax row, leaves none.
    void SetLineTaxes(const THeaderOrm& ADocument, TCustomOrm& ALine);
    // The tax codes a line may take, each with its tax as in force today:
    // ("1", "General (21,00%)"), the rate in the enterprise's format.
    QList<std::pair<QString, QString>> TaxChoices() const;
    // Whether the enterprise opens the item picker on every new line.
    bool ShowItemListAuto() const;
    // The header may be stored: a known party and a price type.
    bool BusinessRulesValidate(const THeaderOrm& ADocument);
    // The line may be accepted: a known item.
    bool LineBusinessRulesValidate(const TCustomOrm& ALine);
    void CloneFiles(const QString& AOrigin, const QString& ADestiny) { FStore.CloneFiles(AOrigin, ADestiny); }
    // Whether a row of the table (a later document's lines) names the document.
    bool ExistsIn(const QString& ATable, const QString& AId) const { return FStore.ExistsIn(ATable, AId); }

    // The series into the header with its proposed number (not reserved) and its tax
    // regime (null when the series has none).
    static void SetNewSerialNumber(const TDocumentKind& AKind, TSeriesController& ASeries,
                                   THeaderOrm& ADocument, const QString& ASerie);

    // The editing of the document's lines: new lines take the line defaults, a line is
    // accepted only with a known item, a stored line copied by a later document is
    // not deleted.
    std::unique_ptr<TDocumentLinesEditing> NewLinesEditing(THeaderOrm& ADocument);

    TDocumentStore& Store() { return FStore; }

    // The state history of a document, oldest first, each change with its state's
    // description (DS_DOC_STATE).
    void RefreshStates(const QString& AId);
    void GoFirstState();
    QString StateDescription(const QString& ACode) const;
    // The active series of the kind by priority.
    void RefreshSeries();
    void SeriesNext();
    bool SeriesEOF() const { return FSeriesEOF; }
    std::unique_ptr<TSeriesOrm> GetCurrentSerie() const;
    // A list of the document screen (a key of the statements' lookups), open on its first row.
    std::unique_ptr<TQuery> OpenLookup(const QString& AKey) const;
    QStringList LookupSQL(const QString& AKey) const { return LookupSQL(FStatements, AKey); }
    static QStringList LookupSQL(const TPricedDocumentStatements& AStatements, const QString& AKey);

    // The criteria of the list, kept as a clone and applied by every later search.
    void SetFilter(std::unique_ptr<TFilterDocsOrm> AFilter) { FFilter.SetFilter(std::move(AFilter)); }
    QString GetFilterText() const { return FFilter.GetFilterText(*this); }
    // The lists of the filter panel.
    TFilterDocsSlsLookups& FilterLookups() { return FFilterLookups; }

protected:
    // The document and its lines; NotFoundText() and the identifier when no document
    // has that identifier.
    void LoadInto(const QString& AId, THeaderOrm& ADocument);
    // The stored lines of the document; when it is not stored the lines are cleared and
    // "Document not found!" raised.
    void LocateLinesInto(const QString& AId, THeaderOrm& ADocument);
    virtual QString NotFoundText() const { return QStringLiteral("Original document not found! "); }

private:
    static void RequireRow(const TQuery* AQuery, bool AEof);

protected:
    void RequireListRow() const { RequireRow(FList.get(), !FList->Active() || FList->Eof()); }

private:
    void CheckLineDeletable(const TCustomOrm& ALine);
    QString LineReference(const TCustomOrm& ALine);
    // The tax row of the code into the line; false, the tax cleared, when it has none.
    bool ReadTaxInto(const THeaderOrm& ADocument, const QString& ACode, TCustomOrm& ALine);
    QString KeyParam() const { return QStringLiteral("prm") + FKind.IdColumn(); }

    const TDocumentKind& FKind;
    const TDocumentParty& FParty;
    const TPricedDocumentStatements& FStatements;
    std::unique_ptr<TQuery> FList;
    TDocumentStore FStore;
    QString FCurrentId; // the document last loaded
    QString FStatesId;
    std::unique_ptr<TQuery> FSeries;
    bool FSeriesEOF = true;
    TFilterDocsSls FFilter;
    TFilterDocsSlsLookups FFilterLookups;
    TSearchTexts FSearchTexts;
};

// Where a kind's list filters (the list's header alias for the columns the search
// definitions omit, the filter's columns of the kind's party) and its kept search texts
// (the list's one join, its last line).
TFilterDocsSlsColumns KindFilterColumns(const TDocumentKind& AKind, const QString& AAlias,
                                        const TFilterDocsColumnTable& ATable);
TSearchTextSource KindSearchTextSource(const TDocumentKind& AKind,
                                       const TPricedDocumentStatements& AStatements);
// Hands a kind's list to the list-query registry under its header table's name, with the
// list's columns.
void RegisterKindListQuery(const TDocumentKind& AKind, const TPricedDocumentStatements& AStatements,
                           const QList<TOrmColumn>& AColumns);

// The model of one kind, its records typed: the kind's header, line and state records.
template <class THeader, class TLine, class TState, const TDocumentKind& (*AKind)(),
          const TDocumentParty& (*AParty)()>
class TPricedDocumentsModelOf : public TPricedDocumentsModel {
public:
    TPricedDocumentsModelOf(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                            const TPricedDocumentStatements& AStatements,
                            const TFilterDocsSlsColumns& AFilterColumns,
                            const TSearchTextSource& ASearchTexts)
        : TPricedDocumentsModel(ADBController, ADisplayFormats, AKind(), AParty(), AStatements,
                                AFilterColumns, ASearchTexts) {}

    static void SetDataToParty(THeader& ADocument, const TCustomOrm& APartyRow) {
        TPricedDocumentsModel::SetDataToParty(AParty(), ADocument, APartyRow);
    }
    // The tax regime ("N", "I", "Y", "E", or a null text for none) of a document being
    // edited, and its totals again; false, nothing changed, when it is not in edit.
    static bool SetVATRegime(THeader& ADocument, const QString& ARegime) {
        return DocumentVATRegime::Set(ADocument, AKind(), ARegime);
    }

    static void SetDefaultLineValues(TLine& ALine, const QString& AIdDocument) {
        TPricedDocumentsModel::SetDefaultLineValues(AKind(), ALine, AIdDocument);
    }
    static void SetNewSerialNumber(TSeriesController& ASeries, THeader& ADocument, const QString& ASerie) {
        TPricedDocumentsModel::SetNewSerialNumber(AKind(), ASeries, ADocument, ASerie);
    }
    std::unique_ptr<TState> GetCurrentState() const { return ReadCurrentState<TState>(); }
    void LoadDocument(const QString& AId, THeader& ADocument) { LoadInto(AId, ADocument); }
    // A new document with its lines; NotFoundText() and the identifier when none has it.
    std::unique_ptr<THeader> LoadDocument(const QString& AId) {
        auto document = std::make_unique<THeader>(this->DisplayFormats());
        LoadInto(AId, *document);
        return document;
    }
    void LocateLines(const QString& AId, THeader& ADocument) { LocateLinesInto(AId, ADocument); }
    // The stored lines of the document in place of those it holds.
    void LoadLines(THeader& ADocument) {
        LocateLinesInto(ADocument.Field(AKind().IdColumn()).AsString(), ADocument);
    }
    // A new header of the list's current row, as stored, without its lines.
    std::unique_ptr<THeader> GetCurrent() {
        RequireListRow();
        auto document = std::make_unique<THeader>(this->DisplayFormats());
        LoadInto(List().AsString(AKind().IdColumn()), *document);
        document->ClearLines();
        return document;
    }
};
