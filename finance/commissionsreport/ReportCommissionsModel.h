#pragma once

#include "Corvelan.DBCustomModel.h"
#include "Corvelan.Fixed.h"
#include "DMReportCommissions.h"
#include "FilterReportCommissionsRow.h"

#include <QDate>

#include <functional>
#include <memory>

class TReportEngine;

// The commissions report: for the sales invoices of one series and state in a period, the
// commission of each invoice by agent or by buying group, printed to a PDF file that the
// desktop opens. It reads and writes nothing to the database.
class TReportCommissionsModel : public TDBCustomModel {
public:
    using TMessageDelegate = std::function<void(const QString&)>;

    TReportCommissionsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                            bool AInitialize);
    ~TReportCommissionsModel() override;

    void DoInitialize() override;
    void InitializeReports() override {}
    void FinalizeReports();

    void SetMessageDelegate(TMessageDelegate ADelegate) { FMessage = std::move(ADelegate); }

    // The previous calendar month, this year's agents and groups, series "FV", state
    // "IN_COURSE" and today's print date, on a row in edit state.
    void SetDefaultValues(TFilterReportCommissionsRow& AFilter) const;
    static QDate GetFirstDate();
    static QDate GetLastDate();
    QString GetFirstCD_AGENT() const { return EdgeCode(false, true); }
    QString GetLastCD_AGENT() const { return EdgeCode(false, false); }
    QString GetFirstCD_GROUP() const { return EdgeCode(true, true); }
    QString GetLastCD_GROUP() const { return EdgeCode(true, false); }

    // False, the reason told through the message delegate, for a selection that cannot run.
    bool ValidateFilter(const TFilterReportCommissionsRow& AFilter) const;
    // Fills both tables and writes the PDF into the private temporary folder (ATempFile
    // gives a fresh name there); answers its path. The desktop opens it after it is closed.
    QString CollectData(const TFilterReportCommissionsRow& AFilter,
                        const std::function<QString()>& ATempFile);
    // The percentage of one invoice: by groups the group's own; by agents the special one
    // for the customer, else the agent's less the customer's group's, else the agent's.
    TFixed GetPrcCommission(bool AByGroups, const QString& ACustomer, const QString& AAgent) const;

    TDataModuleReportCommissions& DataModule() const { return *FDM; }
    TMemTable& Agents() const { return FDM->MAgents; }
    TMemTable& Invoices() const { return FDM->MInvoices; }
    // The engine holding the pages of the last run.
    const TReportEngine& Report() const { return *FReport; }

private:
    class TRates;

    QString EdgeCode(bool AGroups, bool AFirst) const;
    bool AddInvoices(const QString& ACode, bool AByGroups, const TFilterReportCommissionsRow& AFilter,
                     TRates& ARates);
    void PrepareReport();
    QString ExportReport(const std::function<QString()>& ATempFile) const;

    std::unique_ptr<TDataModuleReportCommissions> FDM;
    std::unique_ptr<TReportEngine> FReport;
    TMessageDelegate FMessage;
};
