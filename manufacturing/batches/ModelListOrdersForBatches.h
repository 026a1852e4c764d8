#pragma once

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.MemTable.h"
#include "ORMOrderForBatch.h"

#include <functional>
#include <memory>
#include <vector>

// What the orders picker adds its marked orders to (a batch, a shipment): the orders'
// column that ties them to it, and the conditional add of one order.
class TOrdersPickTarget {
public:
    virtual ~TOrdersPickTarget() = default;
    // Whether the target of that identifier is stored.
    virtual bool Exists(const QString& AIdTarget) const = 0;
    // The order tied to the target, in one transaction, only while it is still in the ready
    // state, in no target and its account not blocked; false, nothing changed, otherwise.
    virtual bool AddFreeOrder(const QString& AIdOrder, const QString& AIdTarget,
                              const QString& AReadyState) = 0;
};

// The orders a picker offers: in the ready state, in no target (ATargetColumn null),
// their account not blocked, narrowed by the search text, a series and three flags; kept
// in an in-memory result table with the user's marks. Every value is bound; the column
// names come from the search definitions of "ORDERS_MNF".
class TListOrdersForBatchesModel : public TDBCustomModel {
public:
    static constexpr const char* SearchName = "ORDERS_MNF";

    TListOrdersForBatchesModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                               const QString& ATargetColumn, bool AInitialize);
    ~TListOrdersForBatchesModel() override;

    void DoInitialize() override;
    void InitializeReports() override {}
    void FinalizeReports() {}

    // The ready state of every search; its "NULL" (not set) lists nothing.
    void SetGetREADY_STATE(std::function<QString()> AGetReadyState) {
        FGetREADY_STATE = std::move(AGetReadyState);
    }

    // Refills the result table, every mark "N", from the query rebuilt for the criteria;
    // ACount gets the rows listed.
    bool ExecuteSearch(const TOrderForBatchSearchOrm& ASearch, int& ACount);
    // The state, series and flag conditions ("AND ..." lines); AParams gets their values.
    QString GetFilterText(const TOrderForBatchSearchOrm& ASearch, const QString& AReadyState,
                          QVariantMap& AParams) const;

    // Orders of one state that the criteria of a search pick, free and not blocked, but
    // that are not in the ready state.
    struct TLeftOut {
        QString State;       // CD_DOC_STATE; empty for none
        QString Description; // DS_DOC_STATE, or the code without one
        int Orders = 0;
    };
    // Those of the search, by state, the most first; every free order when no ready state
    // is set.
    std::vector<TLeftOut> LeftOutByState(const TOrderForBatchSearchOrm& ASearch);
    // The ready state the last count of those was made for ("NULL" or empty: none set).
    const QString& LeftOutReadyState() const { return FLeftOutReady; }
    // The description of a state; the code when it has none.
    QString StateDescription(const QString& AState) const;

    TMemTable& Table() { return FTable; }
    const TMemTable& Table() const { return FTable; }
    int CheckMarkColumn() const { return FCheckMark; }
    void First() { FTable.First(); }
    void GoFirst() { FTable.First(); }
    void Next() { FTable.Next(); }
    bool Eof() const { return FTable.Eof(); }
    bool TableIsEmpty() const { return FTable.IsEmpty(); }
    std::unique_ptr<TOrderForBatchOrm> GetCurrent() const;
    void UpdateCurrent(const TOrderForBatchOrm& ARecord);
    void RemoveCurrent() { FTable.RemoveCurrent(); }
    std::unique_ptr<TQuery>& SeriesQuery() { return QSeriesForBatches; }
    const QString& ListStatement() const { return FLastStatement; }

private:
    QString Qualified(const QString& AColumn) const;
    // The conditions of a search with the ready state or, ALeftOut, with every other state.
    QString Conditions(const TOrderForBatchSearchOrm& ASearch, const QString& AReadyState, bool ALeftOut,
                       QVariantMap& AParams) const;

    QString FTargetColumn;
    std::function<QString()> FGetREADY_STATE;
    TMemTable FTable;
    int FCheckMark = -1;
    QString FLastStatement;
    QString FLeftOutReady;
    std::unique_ptr<TQuery> QListOrdersForBatches;
    std::unique_ptr<TQuery> QLeftOut;
    std::unique_ptr<TQuery> QSeriesForBatches;
};
