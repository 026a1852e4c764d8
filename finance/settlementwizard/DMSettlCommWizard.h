#pragma once

#include "Corvelan.MemTable.h"

#include <QStringList>
#include <QVariantMap>

#include <memory>

class TDBController;
class TFilterSettlCommWizardOrm;
class TQuery;

// The statements of the settlement wizard. An invoice is pending while no settlement line
// names it; lines without an invoice identifier hide nothing.
namespace DMSettlCommWizard {

// CD_AGENT and DS_AGENT of every agent by code.
const QStringList& Agents();
// The active sales-invoice series by priority.
const QStringList& InvoiceSeries();

// The conditions on INVOICES_SLS INV that the filter sets, as WHERE lines and bound values.
struct TConditions {
    QStringList Where;
    QVariantMap Params;
};
TConditions PendingInvoices(const TFilterSettlCommWizardOrm& AFilter);

// Per agent the sum of IMP_NET of its pending invoices, by code.
QStringList AgentSums(const TConditions& AConditions);
// The pending invoices with their agent's and payment form's names, by agent and date.
QStringList Documents(const TConditions& AConditions);

} // namespace DMSettlCommWizard

// The wizard's queries on the enterprise connection and its in-memory lists.
class TDataModuleSettlCommWizard {
public:
    explicit TDataModuleSettlCommWizard(TDBController& ADBController);
    ~TDataModuleSettlCommWizard();

    std::unique_ptr<TQuery> QAgentsSince;
    std::unique_ptr<TQuery> QAgentsUntil;
    std::unique_ptr<TQuery> QSeries;
    // The agents with pending invoices; the proposed lines to pay and to discount, each
    // row naming its agent in CD_AGENT.
    TMemTable cdsAgents;
    TMemTable cdsDocsToPay;
    TMemTable cdsDocsToDiscount;
};
