#pragma once

#include "Corvelan.DBCustomModel.h"
#include "DMQueryDeployments.h"
#include "ORMQueryDeployment.h"

#include <memory>

// The composition query: configuration rows chosen by their parent code, component,
// quantity and measure formulas, with their parent's description. It only reads.
class TQueryDeploymentsModel : public TDBCustomModel {
public:
    TQueryDeploymentsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                           bool AInitialize);

    void DoInitialize() override;
    void InitializeReports() override {}

    // Counts, then appends the rows to the result table (the caller clears it first),
    // puts the table on its first row; the memo gets the statement that ran.
    bool ExecuteSearch(const TQueryDeploymentSearchOrm& ACriteria, QStringList& AMemo,
                       const QString& AOrderBy, int& ACount);
    void ClearResults();
    // The current row as a new record.
    std::unique_ptr<TQueryDeploymentOrm> GetCurrent() const;
    void Next();

    bool FEOF = true;
    const TMemTable& Results() const { return DM->MQueryDeployments; }

private:
    std::unique_ptr<TDataModuleQueryDeployments> DM;
};
