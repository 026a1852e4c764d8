#pragma once

#include "Corvelan.DBCustomModel.h"
#include "DMSettlCommWizard.h"
#include "ORMFilterSettlCommWizard.h"

#include <QHash>

#include <array>
#include <memory>

// The settlement wizard's reading: the agents and invoice series of its selectors, and for
// a filter the agents with sales invoices no settlement line names yet, each with the sum
// of their net amounts, and those invoices as proposed lines to pay. It writes nothing.
class TSettlCommWizardModel : public TDBCustomModel {
public:
    TSettlCommWizardModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                          bool AInitialize);
    ~TSettlCommWizardModel() override;

    void DoInitialize() override;
    void InitializeReports() override {}
    void FinalizeReports() {}

    // Replaces cdsAgents and cdsDocsToPay with the pending invoices of the filter. A failure
    // leaves the rows posted so far.
    void FillData(const TFilterSettlCommWizardOrm& AFilter);
    void RefreshAgents();
    void RefreshSeries();
    // The enterprise's kind of settlement source (DOC_COMMISSIONS), as stored.
    QString DocCommissions() const;

    TDataModuleSettlCommWizard& DataModule() const { return *FDM; }
    TMemTable& Agents() const { return FDM->cdsAgents; }
    TMemTable& DocsToPay() const { return FDM->cdsDocsToPay; }
    TMemTable& DocsToDiscount() const { return FDM->cdsDocsToDiscount; }

private:
    // ID_FISCAL, DS_AGENT, CITY, PHONE_1 and IS_GROUP of an agent, by code.
    using TAgentIdentity = std::array<TMemValue, 5>;
    using TAgentIdentities = QHash<QString, TAgentIdentity>;
    TAgentIdentities AgentIdentities() const;
    void FillAgents(const DMSettlCommWizard::TConditions& AConditions);
    void FillDocuments(const DMSettlCommWizard::TConditions& AConditions);

    std::unique_ptr<TDataModuleSettlCommWizard> FDM;
};
