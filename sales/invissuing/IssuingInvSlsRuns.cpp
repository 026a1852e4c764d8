#include "IssuingInvSlsRuns.h"

#include "ControllerWorkflows.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.ProgressMonitor.h"
#include "Corvelan.Savepoint.h"
#include "Corvelan.Setup.h"
#include "InvoiceReceivables.h"
#include "InvoiceSlsRuns.h"
#include "IssuingInvSlsSelection.h"
#include "ModelInvoicesSls.h"
#include "SalesBookEntry.h"

#include <QScopeGuard>

#include <vector>

namespace {

QString Text(const TCustomOrm& ARecord, const QString& AColumn) {
    return ARecord.Field(AColumn).AsString().trimmed();
}

} // namespace

// The change of state

TIssuingInvSlsStateChange::TIssuingInvSlsStateChange(TWorkflowsController& AWorkflow,
                                                     const TIntlIssuingInvSls& ATexts)
    : FWorkflow(AWorkflow), FTexts(ATexts) {}

void TIssuingInvSlsStateChange::Run(TIssuingInvSlsSelection& ASelection, const QString& AState,
                                    const TIssuingInvSlsReport& AReport) {
    // A refused invoice's line; one another user moved or deleted leaves the selection.
    const auto refused = [this, &AReport](const TIssuingInvSlsOrm& ADocument, const Exception& AFailure) {
        const TWorkflowsController::TRefusal refusal =
            FWorkflow.RefusalOf(ADocument.Id(), ADocument.State(), AFailure);
        AReport.OnResult(ADocument.DocumentText() + QStringLiteral(": ") + refusal.Text);
        return refusal.Leaves;
    };
    for (int row = 0; row < ASelection.Count();) {
        if (!ASelection.Marked(row)) {
            ++row;
            continue;
        }
        const TIssuingInvSlsOrm& document = ASelection.Document(row);
        AReport.OnStep(document.DocumentText());
        bool leaves = false;
        try {
            leaves = FWorkflow.ChangeStateTo(document.State(), document.Id(), AState);
            if (!leaves) leaves = refused(document, EcvDocumentChangedByAnotherUser(QString()));
        } catch (const Exception& failure) {
            leaves = refused(document, failure);
        }
        if (leaves) {
            ASelection.Remove(row);
            AReport.OnLeft(row);
        } else {
            ++row;
        }
    }
    AReport.OnResult(FTexts.TextEndOfStates);
}

// The receivables

TIssuingInvSlsReceivables::TIssuingInvSlsReceivables(TSetup& ASetup, TWorkflowsController& AWorkflow,
                                                     IInvoiceReceivables& APlanner,
                                                     const TIntlIssuingInvSls& ATexts)
    : FSetup(ASetup), FWorkflow(AWorkflow), FRunPlanner(APlanner.ForRun(ASetup)),
      FPlanner(FRunPlanner ? *FRunPlanner : APlanner), FTexts(ATexts) {}

TIssuingInvSlsReceivables::~TIssuingInvSlsReceivables() = default;

void TIssuingInvSlsReceivables::Run(TIssuingInvSlsSelection& ASelection,
                                    const TIssuingInvSlsReport& AReport) {
    TInvSlsModel invoices(*FSetup.DBController(), FSetup.DisplayFormats(), false);
    // The planner's words are named with the invoice it plans.
    QString planned;
    QStringList told;
    const auto show = [&AReport, &planned, &told](const QString& AText) {
        told << AText;
        AReport.OnResult(planned + QStringLiteral(": ") + AText);
    };
    // The invoices of the group not committed yet: their results count once it is.
    struct TPending {
        int Row;
        QString Name;
        bool Made = false;
        QString Result;
    };
    std::vector<TPending> group;
    std::vector<int> made;
    const auto leave = qScopeGuard([&ASelection, &AReport, &made] {
        for (auto row = made.rbegin(); row != made.rend(); ++row) {
            ASelection.Remove(*row);
            AReport.OnLeft(*row);
        }
    });
    const auto committed = [&AReport, &group, &made] {
        for (const TPending& pending : group) {
            if (!pending.Result.isEmpty()) AReport.OnResult(pending.Result);
            if (pending.Made) made.push_back(pending.Row);
        }
        group.clear();
    };
    TGroupedTransaction receivables(*FSetup.DBController());
    try {
        for (int row = 0; row < ASelection.Count(); ++row) {
            if (!ASelection.Marked(row)) continue;
            const TIssuingInvSlsOrm& document = ASelection.Document(row);
            TPending& pending = group.emplace_back(TPending{row, document.DocumentText(), false, QString()});
            AReport.OnStep(pending.Name);
            planned = pending.Name;
            told.clear();
            receivables.Run([&] {
                try {
                    const InvoiceSlsRuns::TReceivables result = InvoiceSlsRuns::MakeReceivables(
                        FSetup, invoices, FWorkflow, FPlanner, document.Id(), document.State(), show);
                    pending.Made = result.Outcome == InvoiceSlsRuns::TReceivablesOutcome::roMade;
                    if (result.Outcome == InvoiceSlsRuns::TReceivablesOutcome::roAlreadyMade)
                        pending.Result = pending.Name + QStringLiteral(": ") + FTexts.TextEventsAlreadyMade;
                    if (result.Outcome == InvoiceSlsRuns::TReceivablesOutcome::roNoPaymentForm &&
                        !told.contains(FTexts.TextNoPaymentForm))
                        pending.Result = pending.Name + QStringLiteral(": ") + FTexts.TextNoPaymentForm;
                } catch (const Exception& failure) {
                    pending.Result = pending.Name + QStringLiteral(": ") + failure.Message();
                }
                return pending.Made;
            });
            if (receivables.CommitWhenDue()) committed();
        }
        receivables.Commit();
        committed();
    } catch (const Exception& failure) {
        // A group the engine refused to commit: none of its invoices got receivables.
        for (const TPending& pending : group)
            AReport.OnResult(pending.Name + QStringLiteral(": ") + failure.Message());
    }
    AReport.OnResult(FTexts.TextEndOfEvents);
}

// The journal entries

TIssuingInvSlsJournal::TIssuingInvSlsJournal(TSetup& ASetup, TWorkflowsController& AWorkflow,
                                             const TIntlIssuingInvSls& ATexts)
    : FSetup(ASetup), FWorkflow(AWorkflow), FTexts(ATexts) {}

void TIssuingInvSlsJournal::ReportUnreachable(const TIssuingInvSlsReport& AReport) const {
    AReport.OnMessage(FTexts.TextNoAccounting);
    for (const QString& line : FTexts.TextNoAccountingLines)
        AReport.OnResult(line);
    AReport.OnResult(FTexts.TextEndOfBookEntries);
}

void TIssuingInvSlsJournal::Run(TIssuingInvSlsSelection& ASelection, ISalesBookEntry& ALink,
                                TCancellableProgress& AProgress, const TAsk& AAsk,
                                const TIssuingInvSlsReport& AReport) {
    FYesToAll = false;
    FNoToAll = false;
    FStop = false;
    {
        const auto stepped = qScopeGuard([&AReport] { AReport.OnStep(QString()); });
        TInvSlsModel invoices(*FSetup.DBController(), FSetup.DisplayFormats(), true);
        InvoiceSlsRuns::TBookEntryGroup group(FSetup, invoices, FWorkflow, ALink);
        // The rows of the group not committed yet; booked once it is.
        std::vector<std::pair<int, QString>> pending;
        std::vector<int> booked;
        const auto leave = qScopeGuard([&ASelection, &AReport, &booked] {
            for (auto row = booked.rbegin(); row != booked.rend(); ++row) {
                ASelection.Remove(*row);
                AReport.OnLeft(*row);
            }
        });
        const auto commit = [&AReport, &group, &pending, &booked] {
            try {
                group.Commit();
                for (const auto& [row, name] : pending)
                    booked.push_back(row);
            } catch (const Exception& failure) {
                // A group the engine refused to commit: none of its invoices got its entry.
                for (const auto& [row, name] : pending)
                    AReport.OnResult(name + QStringLiteral(": ") + failure.Message());
            }
            pending.clear();
        };
        for (int row = 0; row < ASelection.Count() && !FStop; ++row) {
            if (ASelection.Marked(row) &&
                Write(ASelection, row, invoices, group, commit, AProgress, AAsk, AReport))
                pending.emplace_back(row, ASelection.Document(row).DocumentText());
            if (group.Due()) commit();
        }
        commit();
    }
    AReport.OnResult(FTexts.TextEndOfBookEntries);
}

bool TIssuingInvSlsJournal::Write(const TIssuingInvSlsSelection& ASelection, int ARow,
                                  TInvSlsModel& AInvoices, InvoiceSlsRuns::TBookEntryGroup& AGroup,
                                  const std::function<void()>& ACommitGroup, TCancellableProgress& AProgress,
                                  const TAsk& AAsk, const TIssuingInvSlsReport& AReport) {
    const TIssuingInvSlsOrm& document = ASelection.Document(ARow);
    const std::unique_ptr<TInvoiceSlsOrm> invoice = AInvoices.LoadDocument(document.Id());
    const QString series = Text(*invoice, QStringLiteral("CD_SERIES"));
    const QString number = Text(*invoice, QStringLiteral("NM_INV_SLS"));
    const QString customer = Text(*invoice, QStringLiteral("CD_CUSTOMER"));
    const QString name = Text(*invoice, QStringLiteral("DS_CUSTOMER"));
    const QString step = series + QStringLiteral("  =>  ") + number + QStringLiteral("  =>  ") + customer +
                         QStringLiteral("  =>  ") + name;
    AReport.OnStep(step);
    AProgress.StepUp(step);
    if (Text(*invoice, QStringLiteral("ACCOUNTING")).isEmpty()) {
        AReport.OnResult(FTexts.TextNoAccount.arg(customer, name));
        return false;
    }
    const QString oldEntry = Text(*invoice, QStringLiteral("ID_BOOK_ENTRY"));
    int journalId = -1;
    if (!oldEntry.isEmpty() && !BookEntryId(*invoice, journalId)) {
        AReport.OnResult(FTexts.TextEntryNotANumber.arg(series, number, oldEntry));
        return false;
    }
    InvoiceSlsRuns::TBookEntryRequest request;
    request.SeenState = document.State();
    request.SeenBookEntry = oldEntry;
    request.ConvertedState = FWorkflow.GetCD_STATE_INV_SLS_CONVERTED_BOOK_ENTRY();
    const QString kept = FTexts.TextEntryKept.arg(series, number);
    if (!oldEntry.isEmpty() && AGroup.Link().BookEntryPreviouslyExists(journalId)) {
        if (FNoToAll) {
            AReport.OnResult(kept);
            return false;
        }
        if (!FYesToAll) {
            // Nothing waits on the user inside a transaction.
            ACommitGroup();
            const TAnswer answer = AAsk(FTexts.TextReplaceEntry.arg(series, number));
            if (answer == TAnswer::Cancel) {
                FStop = true;
                AReport.OnResult(FTexts.TextCanceledByUser);
                return false;
            }
            if (answer == TAnswer::NoToAll) FNoToAll = true;
            if (answer == TAnswer::YesToAll) FYesToAll = true;
            if (answer != TAnswer::Yes && answer != TAnswer::YesToAll) {
                AReport.OnResult(kept);
                return false;
            }
        }
        request.ReplacedJournalId = journalId;
    }
    try {
        AGroup.Write(*invoice, request);
    } catch (const EcvDocumentChangedByAnotherUser& changed) {
        AReport.OnResult(series + QStringLiteral("-") + number + QStringLiteral(": ") + changed.Message());
        return false;
    } catch (const Exception& failure) {
        const QString text = TIntlIssuingInvSls::TextBookEntryFailed() + failure.Message();
        AReport.OnMessage(text);
        AReport.OnResult(text);
        return false;
    }
    return true;
}
