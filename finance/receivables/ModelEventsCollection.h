#pragma once

#include "ControllerSeries.h"
#include "Corvelan.AttachedFiles.h"
#include "DocumentStore.h"
#include "ModelCustomDocuments.h"
#include "ModelFilterDocsSls.h"
#include "ORMEventCollection.h"
#include "ORMSeries.h"
#include "SearchTexts.h"

#include <QHash>

#include <memory>

// The receivables: the list with its search and filter, one receivable's load, save and
// delete through the shared document store, its state history and attached files, the
// series, the pick lists of the receivables screen and the report datasets.
class TEventsColModel : public TCustomDocumentsModel {
public:
    static constexpr const char* TextDeleteImpossible =
        "Delete Imposible!  There is a problem with this operation";

    TEventsColModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TEventsColModel() override;

    // The reference checks (FILES_EVT_COL refers to a receivable). The list is run by
    // the first search: a screen opening searches it once.
    void DoInitialize() override;
    // The customers, the list as searched, agents, currencies, event types, enterprise
    // banks, document types, the state of the list's current row and the active series.
    void InitializeReports() override;

    // The list: every receivable matching the text and the filter, by series and number.
    bool ExecuteSearch(const QString& AText);
    // The criteria of the list, kept as a clone and applied by every later search.
    void SetFilter(std::unique_ptr<TFilterDocsOrm> AFilter) { FFilter.SetFilter(std::move(AFilter)); }
    QString GetFilterText() const { return FFilter.GetFilterText(*this); }
    TQuery& List() const { return *FList; }
    // Makes the row whose column holds the value (letters in any case) current; false,
    // the list past its end, when none does.
    bool Locate(const QString& AKeyField, const QString& AValue);
    void Next();
    bool Eof() const { return !FList->Active() || FList->Eof(); }
    bool TableDocumentsIsEmpty() const { return Eof(); }
    // A new receivable of the list's current row.
    std::unique_ptr<TEventCollectionOrm> GetCurrent();
    // Runs the list again on its first row.
    void Refresh();

    // The stored receivable; "Original document not found! " and the identifier when none has it.
    std::unique_ptr<TEventCollectionOrm> LoadDocument(const QString& AId);
    // The receivable and its number in one transaction (see TDocumentStore::Save); joins a
    // transaction the caller holds open.
    int SaveDocument(TSeriesController& ASeries, TEventCollectionOrm& ADocument, TNumbering ANumbering,
                     bool AIsNew);
    // A new receivable with the first free number of its series.
    int InsertDocument(TSeriesController& ASeries, TEventCollectionOrm& ADocument) {
        return SaveDocument(ASeries, ADocument, TNumbering::nmFix, true);
    }
    // A stored receivable as loaded; refused when another user changed it meanwhile.
    void UpdateDocument(TSeriesController& ASeries, TEventCollectionOrm& ADocument) {
        SaveDocument(ASeries, ADocument, TNumbering::nmKeep, false);
    }
    // The receivable with its state history, in one transaction; "Record not found!"
    // when it is not stored, TextDeleteImpossible (nothing deleted) when it still has
    // attached files or anything else refers to it.
    void DeleteDocument(const QString& AId);

    // Receivables have no rules of their own.
    bool BusinessRulesValidate(const TEventCollectionOrm&) const { return true; }
    bool IntegrityValidate() const { return true; }
    // The first receivable series by code, active or not; empty when there is none.
    QString GetDefaultValueForCD_SERIE() const { return FStore.DefaultSeries(); }
    // The default series into a receivable in edit or insert state.
    void SetDefaultValues(TEventCollectionOrm& ADocument) const;
    // Whether a receivable was made from the invoice.
    bool ExistsForInvoice(const QString& AIdInvoice) const;

    // The active series by priority.
    void RefreshSeries();
    void SeriesNext() { FSeriesEOF = StepWalked(FSeries.get(), FSeriesEOF); }
    bool SeriesEOF() const { return FSeriesEOF; }
    std::unique_ptr<TSeriesOrm> GetCurrentSerie() const {
        return ReadWalkedRecord<TSeriesOrm>(FSeries.get(), FSeriesEOF, DisplayFormats());
    }

    // The state history of a receivable, by series, number and time of change.
    void RefreshEvtColStates(const QString& AId);
    void GoFirstState();
    void NextState() { FStatesEOF = StepWalked(FStates.get(), FStatesEOF); }
    bool StatesEOF() const { return FStatesEOF; }
    std::unique_ptr<TEvtColStateOrm> GetCurrentState() const {
        return ReadWalkedRecord<TEvtColStateOrm>(FStates.get(), FStatesEOF, DisplayFormats());
    }
    QString StateDescription(const QString& ACode) const;
    // Every state's description by its code.
    QHash<QString, QString> StateDescriptions() const;

    // The attached files of the receivables (FILES_EVT_COL).
    TAttachedFiles& Files() { return FFiles; }
    void RefreshFiles(const QString& AId) { FFiles.Refresh(AId); }
    void CloneFiles(const QString& AOrigin, const QString& ADestiny) { FStore.CloneFiles(AOrigin, ADestiny); }

    // A pick list (a key of DMEventsCollection::Lookups), open on its first row.
    std::unique_ptr<TQuery> OpenLookup(const QString& AKey) const;
    static QStringList LookupSQL(const QString& AKey);
    // The states of the receivable workflow in step order with the number of receivables
    // in each: code and "description   -n-".
    TFilterDocsSlsLookups::TRows FilterDocStates() const;

    TDocumentStore& Store() { return FStore; }
    static TFilterDocsSlsColumns FilterColumns();

private:
    std::unique_ptr<TQuery> FList;
    TDocumentStore FStore;
    TFilterDocsSls FFilter;
    TSearchTexts FSearchTexts;
    TAttachedFiles FFiles;
    std::unique_ptr<TQuery> FStates;
    QString FStatesId;
    bool FStatesEOF = true;
    std::unique_ptr<TQuery> FSeries;
    bool FSeriesEOF = true;
};

// Hands the receivable list to the list-query registry under "EVENTS_COLLECTION".
void RegisterEventsCollectionListQuery();
// The receivable list as a list whose search reads texts kept by the database.
TSearchTextSource EventsCollectionSearchTextSource();
