#pragma once

#include "ControllerSeries.h"
#include "Corvelan.Fixed.h"
#include "DocumentStore.h"
#include "ModelCustomDocuments.h"
#include "ORMFileSttCmm.h"
#include "ORMSeries.h"
#include "ORMSettlCommission.h"
#include "ORMSttCmmState.h"
#include "SearchTexts.h"

#include <map>
#include <memory>
#include <vector>

// The commission settlements: the header list and its search, one settlement's lines,
// history and files, its writes through the shared document store, the lookup lists,
// the defaults of a new settlement and line, and the commission percentage of an agent.
//
// The detail lists (lines, history, state) follow the settlement last located
// (LocateLines) or loaded.
class TSettlCommissionsModel : public TCustomDocumentsModel {
public:
    TSettlCommissionsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                           bool AInitialize);

    // The key checkers (no table refers to a settlement or its lines), then the header
    // list, the lookup lists and the series.
    void DoInitialize() override;
    // The report datasets: the settlement's agent, the list as searched, the lines and the
    // state of the settlement last located, and the lookup lists.
    void InitializeReports() override;
    QList<TDocumentReportLookup> ReportLookups() const override;

    // The header list (ExecuteSearch, with the texts the database keeps for it, Refresh,
    // Next, Eof, Locate): a new header of its current row, without its lines.
    std::unique_ptr<TSettlCommissionOrm> GetCurrent() const {
        return ReadCurrentDocument<TSettlCommissionOrm>();
    }

    // The settlement whose details are listed from now on; false when the header list
    // does not hold it.
    bool LocateLines(const TSettlCommissionOrm& ADocument);
    // The stored lines of the settlement in place of those it holds, in line order;
    // "Document not found!" when it is not stored.
    void LoadLines(TSettlCommissionOrm& ADocument);
    // The lines of the settlement located, walked (NextLine, LinesEOF).
    void RefreshLines();
    std::unique_ptr<TLinSttCmmOrm> GetCurrentLine() const { return ReadCurrentLine<TLinSttCmmOrm>(); }

    // Header, lines and number in one transaction (see TDocumentStore::Save).
    int SaveDocument(TSeriesController& ASeries, TSettlCommissionOrm& ADocument, TNumbering ANumbering,
                     bool AIsNew);
    // The same with the number the header holds: a new header with its lines (those
    // marked deleted left out) numbered from 1 in list order.
    void InsertDocument(TSettlCommissionOrm& ADocument);
    // The header and its lines by their states, over the settlement as it was loaded;
    // "Document not found!" when no settlement has the previous identifier.
    void UpdateDocument(TSettlCommissionOrm& ADocument, const TSettlCommissionOrm& APrevious);
    // One line of a stored settlement, each in one transaction (see TDocumentStore).
    void InsertLine(TLinSttCmmOrm& ALine) { FStore.InsertLine(ALine); }
    int GetNextLN_NUMBER(const QString& AId) const { return FStore.NextLineNumber(AId); }
    void UpdateLine(TLinSttCmmOrm& ALine) { FStore.UpdateLine(ALine); }
    void DeleteLine(const TLinSttCmmOrm& ALine) { FStore.DeleteLine(ALine); }
    // The settlement with its lines, files and history, in one transaction: "Record not
    // found!" without it, "Delete Imposible!  There is a problem with this operation"
    // when the database refuses.
    void DeleteDocument(const TSettlCommissionOrm& ADocument);
    bool BusinessRulesValidate(const TSettlCommissionOrm&) const { return true; }
    TDocumentStore& Store() { return FStore; }

    // The history of the settlement last located, by number and moment.
    void RefreshSttCmmStates();
    void GoFirstState() { RefreshSttCmmStates(); }
    // NextState and StatesEOF walk it.
    std::unique_ptr<TSttCmmStateOrm> GetCurrentState() const { return ReadCurrentState<TSttCmmStateOrm>(); }

    // The attached files of one settlement, as the base walks, imports and exports them.
    std::unique_ptr<TFileSttCmmOrm> GetCurrentFile() const { return ReadCurrentFile<TFileSttCmmOrm>(); }
    void CloneFiles(const QString& AOrigin, const QString& ADestiny) { FStore.CloneFiles(AOrigin, ADestiny); }

    // The lookup lists, each run again and at its first row.
    TQuery& Lookup(const QString& AKey);
    void RefreshLookup(const QString& AKey);
    void RefreshAgents();
    void RefreshTaxes();
    void RefreshPaymentForms();
    void RefreshCurrencies();
    void RefreshCategories();
    void RefreshContractTypes();
    // The active settlement series by priority.
    void RefreshSeries();
    void SeriesNext();
    bool SeriesEOF() const { return FSeriesEOF; }
    std::unique_ptr<TSeriesOrm> GetCurrentSerie() const;

    // The first settlement series by code, active or not; empty when there is none.
    QString GetDefaultValueForCD_SERIES() const { return FStore.DefaultSeries(); }
    // The default series and the withholding not paid; the screen then gives the
    // identifier, number, date and state.
    void SetDefaultValues(TSettlCommissionOrm& ADocument) const;
    // The settlement's identifier, no number yet, a commission to pay, the agent's own
    // percentage.
    void SetDefaultLineValues(TLinSttCmmOrm& ALine, const TSettlCommissionOrm& ADocument) const;
    // The agent's special percentage for the customer, else its own; 0 for an unknown
    // agent or an empty percentage. No customer: the agent's own.
    TFixed GetPRC_COMMISSION(const QString& AAgent, const QString& ACustomer = QString()) const;
    // The agent's identity, address, bank data, category, contract type, currency and
    // payment form into the header (texts cut to the header's widths).
    static void SetDataToAgent(TSettlCommissionOrm& ADocument, const TCustomOrm& AAgent);

private:
    std::unique_ptr<TQuery> OpenOfCurrent(const QStringList& ASQL) const;

    TDocumentStore FStore;
    QString FCurrentId; // the settlement whose details are listed
    std::map<QString, std::unique_ptr<TQuery>> FLookups;
    bool FSeriesEOF = true;
    TSearchTexts FSearchTexts;
};

// Hands the settlement list to the list-query registry.
void RegisterSettlCommissionsListQuery();
// The settlement list as a list whose search reads texts kept by the database.
TSearchTextSource SettlCommissionsSearchTextSource();
