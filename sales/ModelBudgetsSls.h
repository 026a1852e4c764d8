#pragma once

#include "ControllerSeries.h"
#include "DocumentStore.h"
#include "ModelCustomDocuments.h"
#include "ORMBudgetSls.h"

#include <memory>

// The sales quotes: the header list, and one quote's load, save and delete through
// the shared document store.
class TBudgetsSlsModel : public TCustomDocumentsModel {
public:
    TBudgetsSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TBudgetsSlsModel() override;

    void DoInitialize() override;
    void InitializeReports() override;

    TQuery& List() const { return *FList; }
    void ExecuteSearch(const QString& AText);

    // The quote and its lines; false when no quote has that identifier.
    bool LoadDocument(const QString& AId, TBudgetSlsOrm& AQuote);
    // The stored lines of the quote; when it is not stored the lines are cleared and
    // "Document not found!" raised.
    void LocateLines(const QString& AId, TBudgetSlsOrm& AQuote);
    // Header, lines and number in one transaction (see TDocumentStore::Save).
    int SaveDocument(TSeriesController& ASeries, TBudgetSlsOrm& AQuote, TNumbering ANumbering, bool AIsNew);
    // The quote with its lines, states and files; refused while a later document
    // copied one of its lines.
    void DeleteDocument(const QString& AId);

    // The proposed number of the quote's series into NM_BDG_SLS (not reserved).
    static void SetNewSerialNumber(TSeriesController& ASeries, TBudgetSlsOrm& AQuote);
    // Saves with nmFix for a new or cloned quote or a changed series, nmKeep
    // otherwise. Returns the message to show when the number changed, else empty.
    QString FixDocumentNumber(TSeriesController& ASeries, TBudgetSlsOrm& AQuote, bool AIsNewOrCloned,
                              bool ASeriesChanged);

    TDocumentStore& Store() { return FStore; }

private:
    void CheckLineDeletable(const TCustomOrm& ALine);

    std::unique_ptr<TQuery> FList;
    TDocumentStore FStore;
};

// Hands the quote list to the list-query registry.
void RegisterBudgetsSlsListQuery();
