#pragma once

#include "IntlIssuingInvSls.h"

#include <QString>

#include <functional>
#include <memory>

class IInvoiceReceivables;
class ISalesBookEntry;
class TCancellableProgress;
class TIssuingInvSlsSelection;
class TInvSlsModel;
class TSetup;
class TWorkflowsController;
struct TIssuingInvSlsReport;
namespace InvoiceSlsRuns {
class TBookEntryGroup;
}

// The runs of the invoice issuing tool over the marked invoices of its selection. Each
// repeats the one-invoice step of the invoice screen; a processed invoice leaves the
// selection, a skipped one stays with its reason among the results.

// The marked invoices moved to a state, each with its history row. One another user moved
// or deleted meanwhile is named as it is now and leaves the selection too.
class TIssuingInvSlsStateChange {
public:
    TIssuingInvSlsStateChange(TWorkflowsController& AWorkflow, const TIntlIssuingInvSls& ATexts);

    void Run(TIssuingInvSlsSelection& ASelection, const QString& AState, const TIssuingInvSlsReport& AReport);

private:
    TWorkflowsController& FWorkflow;
    const TIntlIssuingInvSls& FTexts;
};

// The planner's receivables of each marked invoice, its state moved to the converted one
// with its history row. The invoices go in groups, one transaction each with every invoice
// behind a savepoint; an invoice's line and its leaving the selection count only once its
// group is committed. A group the engine refuses to commit names each of its invoices with
// the failure, and the run stops there.
class TIssuingInvSlsReceivables {
public:
    // APlanner is the program's planner; the run asks it for one of its own (ForRun).
    TIssuingInvSlsReceivables(TSetup& ASetup, TWorkflowsController& AWorkflow, IInvoiceReceivables& APlanner,
                              const TIntlIssuingInvSls& ATexts);
    ~TIssuingInvSlsReceivables();
    TIssuingInvSlsReceivables(const TIssuingInvSlsReceivables&) = delete;
    TIssuingInvSlsReceivables& operator=(const TIssuingInvSlsReceivables&) = delete;

    void Run(TIssuingInvSlsSelection& ASelection, const TIssuingInvSlsReport& AReport);

private:
    TSetup& FSetup;
    TWorkflowsController& FWorkflow;
    std::unique_ptr<IInvoiceReceivables> FRunPlanner;
    IInvoiceReceivables& FPlanner;
    const TIntlIssuingInvSls& FTexts;
};

// The journal entry of each marked invoice through the accounting link, the invoice moved
// to the converted state. The entries go in groups (InvoiceSlsRuns::TBookEntryGroup);
// an invoice whose entry exists already is kept or made again as the user answers, and the
// group is committed before he is asked.
class TIssuingInvSlsJournal {
public:
    enum class TAnswer { Yes, No, Cancel, NoToAll, YesToAll };
    // The question put to the user; his answer.
    using TAsk = std::function<TAnswer(const QString&)>;

    TIssuingInvSlsJournal(TSetup& ASetup, TWorkflowsController& AWorkflow, const TIntlIssuingInvSls& ATexts);

    // AProgress steps with every marked invoice.
    void Run(TIssuingInvSlsSelection& ASelection, ISalesBookEntry& ALink, TCancellableProgress& AProgress,
             const TAsk& AAsk, const TIssuingInvSlsReport& AReport);
    // What a run without the accounting says.
    void ReportUnreachable(const TIssuingInvSlsReport& AReport) const;

private:
    // The invoice's entry written in the group; true when it was.
    bool Write(const TIssuingInvSlsSelection& ASelection, int ARow, TInvSlsModel& AInvoices,
               InvoiceSlsRuns::TBookEntryGroup& AGroup, const std::function<void()>& ACommitGroup,
               TCancellableProgress& AProgress, const TAsk& AAsk, const TIssuingInvSlsReport& AReport);

    TSetup& FSetup;
    TWorkflowsController& FWorkflow;
    const TIntlIssuingInvSls& FTexts;
    // The answers that hold for the rest of the run.
    bool FYesToAll = false;
    bool FNoToAll = false;
    bool FStop = false;
};
