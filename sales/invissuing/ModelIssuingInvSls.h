#pragma once

#include "Corvelan.DBCustomModel.h"
#include "ModelFilterDocsSls.h"
#include "ORMIssuingInvSls.h"

#include <memory>
#include <vector>

class TCancellableProgress;
class TSetup;

using TIssuingInvSlsList = std::vector<std::unique_ptr<TIssuingInvSlsOrm>>;

// The invoices of the issuing tool, selected by state and filter under a progress
// display, and the lists of its filter: the invoice workflow's states with their counts,
// the active invoice series, customers, agents and payment forms.
class TIssuingInvSlsModel : public TDBCustomModel {
public:
    static inline const QString ProgressTitle = QStringLiteral("Seleccionando Facturas de Venta");

    TIssuingInvSlsModel(TDBController& ADBController, const TDisplayFormats& ADisplayFormats,
                        bool AInitialize);
    ~TIssuingInvSlsModel() override;

    void DoInitialize() override;
    void InitializeReports() override {}

    // The filter's invoices in series and number order; the progress counts them and its
    // cancel (or OnCancelProcess) gives an empty list, never a part of one.
    TIssuingInvSlsList GetDocuments(const TFilterIssuingInvSlsOrm& AFilter, TSetup& ASetup,
                                    TCancellableProgress& AProgress);
    void OnCancelProcess() { FCanceled = true; }
    bool Canceled() const { return FCanceled; }

    using TRows = TFilterDocsSlsLookups::TRows;
    // Code and "description (n)" of each state of the invoice workflow, in step order.
    const TRows& DocStates() { return FLookups->Rows(TFilterLookup::flStates); }
    const TRows& Series() { return FLookups->Rows(TFilterLookup::flSeries); }
    const TRows& Customers() { return FLookups->Rows(TFilterLookup::flCustomers); }
    const TRows& Agents() { return FLookups->Rows(TFilterLookup::flAgents); }
    const TRows& PaymentForms() { return FLookups->Rows(TFilterLookup::flPaymentForms); }
    // The state code at that position of DocStates (a negative one: the first); empty
    // without states.
    QString GetSelectedCD_DOC_STATE(int AIndex);

    void RefreshDocStates() { FLookups->Refresh(TFilterLookup::flStates); }
    void RefreshSeries() { FLookups->Refresh(TFilterLookup::flSeries); }
    void RefreshAgents() { FLookups->Refresh(TFilterLookup::flAgents); }
    void RefreshCustomers() { FLookups->Refresh(TFilterLookup::flCustomers); }
    void RefreshPaymentForms() { FLookups->Refresh(TFilterLookup::flPaymentForms); }

private:
    TRows CountedStates() const;

    std::unique_ptr<TFilterDocsSlsLookups> FLookups;
    bool FCanceled = false;
};
