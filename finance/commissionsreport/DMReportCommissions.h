#pragma once

#include "Corvelan.MemTable.h"
#include "Corvelan.ReportTemplate.h"

#include <QStringList>

#include <memory>

class TDBController;
class TQuery;

// The statements of the commissions report and its printed layout.
namespace DMReportCommissions {

// The states of the sales-invoice workflow by step, each with its name and the number of
// invoices in it.
const QStringList& DocStates();
// The lowest and the highest agent code among the agents (:prmIS_GROUP "N") or the
// groups ("Y").
const QStringList& EdgeCodes();
// The agents whose code lies in :prmSINCE..:prmUNTIL, groups too, by code.
const QStringList& AgentsInRange();
// The invoices of one code (:prmCODE) of the series and state, in the period
// (:prmDTE_SINCE up to but not including :prmDTE_AFTER), by date: by agents those the
// agent signs, by groups those of the group's customers.
QStringList Invoices(bool AByGroups);
// The percentage of an agent, a customer's special one, a customer's group.
const QStringList& AgentPercentage();
// The special percentages of one agent, by customer.
const QStringList& SpecialPercentage();
const QStringList& CustomerGroup();
// The enterprise's name.
const QStringList& EnterpriseName();

// The layout: one page set per agent (the "Agents" dataset holds that agent), a page
// header naming it, a row per invoice and a page footer summing the page's rows.
TReportTemplate CommissionsTemplate(const QString& AFirmName);

} // namespace DMReportCommissions

// The report's queries on the enterprise connection and its two in-memory tables.
class TDataModuleReportCommissions {
public:
    explicit TDataModuleReportCommissions(TDBController& ADBController);
    ~TDataModuleReportCommissions();

    std::unique_ptr<TQuery> QDocStates;
    std::unique_ptr<TQuery> QSeries;
    // The agents or groups reported, each with its invoices in MInvoices under CD_AGENT.
    TMemTable MAgents;
    TMemTable MInvoices;
};
