#pragma once

#include "ModelParty.h"
#include "ORMAgent.h"

#include <QLocale>

#include <map>
#include <memory>
#include <vector>

// The special percentages of one agent as a screen edits them, each with its line state.
using TAgentCustFixList = std::vector<std::unique_ptr<TAgentCustFixOrm>>;

// All database work on agents: the list and its search, the four lookup lists, the
// writes of an agent with its special percentages, and its attached files. Failures of
// the writes are plain failures carrying the model's texts.
class TAgentsModel : public TPartyModel {
public:
    TAgentsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats, bool AInitialize);
    ~TAgentsModel() override;

    // An empty record when the list stands on no row.
    std::unique_ptr<TAgentOrm> GetCurrent() const { return RecordAs<TAgentOrm>(CurrentRecord()); }
    // Moves to the agent of that code; when there is none the current row stays.
    void LocateAgent(const QString& ACode);
    // The defaults of a new agent, on a record in edit state.
    void SetDefaultValues(TAgentOrm& AAgent) const;

    void Insert(TAgentOrm& AAgent);
    void Update(TAgentOrm& AAgent, TAgentOrm& AOld);
    // The agent with its special percentages and files, in one transaction.
    void Delete(TAgentOrm& AAgent);
    // Writes the agent (a new one when AOld is null) and then the listed special
    // percentages under its code as saved, in one transaction: a failure stores nothing.
    void Store(TAgentOrm& AAgent, TAgentOrm* AOld, const TAgentCustFixList& ASpecials);

    // The name of the agent of that code; empty when there is none.
    QString GetDS_AGENT(const QString& ACode) const;
    // The active agents of the lowest and highest code; empty records when none is active.
    void GetFirstAndLast(std::unique_ptr<TAgentOrm>& AFirst, std::unique_ptr<TAgentOrm>& ALast) const;

    void RefreshCategories() { RefreshLookup(TPartyLookup::Categories); }
    void RefreshContractTypes() { RefreshLookup(TPartyLookup::ContractTypes); }

    // A new special percentage of the agent for that customer, with the customer's name
    // and no percentage; null when no customer has that code.
    std::unique_ptr<TAgentCustFixOrm> NewAgentCustFix(const QString& AAgent, const QString& ACustomer) const;
    // The stored special percentages of the agent by customer code, each unchanged.
    TAgentCustFixList LoadAgentCustFix(const QString& AAgent) const;
    // Each writes one row under the code AAgent; an empty percentage is stored as 0. An
    // update or delete that finds no row fails.
    void InsertAgentCustFix(const TAgentCustFixOrm& ARow, const QString& AAgent) const;
    void UpdateAgentCustFix(const TAgentCustFixOrm& ARow, const QString& AAgent) const;
    void DeleteAgentCustFix(const TAgentCustFixOrm& ARow, const QString& AAgent) const;

    std::unique_ptr<TFileAgentOrm> GetCurrentFile() const { return RecordAs<TFileAgentOrm>(CurrentFile()); }

protected:
    std::unique_ptr<TCustomOrm> NewRecord() const override;
    std::unique_ptr<TCustomOrm> NewFileRecord() const override;
    void InitializeLeadingReports() override;

private:
    // The statements of one store by line state, each prepared once for all its rows.
    using TCustFixWrites = std::map<TOrmStatus, std::unique_ptr<TQuery>>;
    void StoreAgentCustFix(const TAgentCustFixOrm& ARow, const QString& AAgent,
                           TCustFixWrites& AWrites) const;
    void WriteAgentCustFix(TQuery& AQuery, const TAgentCustFixOrm& ARow, const QString& AAgent,
                           bool AMustFindRow) const;
    // The update of a row as it was read (RequireStoredRowUnchanged).
    void UpdateReadAgentCustFix(TQuery& AQuery, const TAgentCustFixOrm& ARow, const QString& AAgent) const;

    std::unique_ptr<TQuery> FCustFixReport;
};

// The rows a clone of an agent stores: every listed row as new, rows marked deleted dropped.
void PrepareCloneAgentCustFix(TAgentCustFixList& ASpecials);
// Whether the list already holds that customer, marked deleted or not.
bool ContainsCustomer(const TAgentCustFixList& ASpecials, const QString& ACustomer);

// A percentage as the user typed it in the locale's number format: only the digits and
// the decimal separator count (a minus or a thousands separator is dropped), and
// nothing left is 0. False, AValue untouched, when what is left is no number.
bool ReadTypedPercentage(const QString& AText, const QLocale& ALocale, TFixed& AValue);

// Hands the list query of the search "AGENTS" to the program's registry.
void RegisterAgentsListQuery();
