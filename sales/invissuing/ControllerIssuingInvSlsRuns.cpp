#include "ControllerIssuingInvSls.h"

#include "ControllerIssuingInvSlsPrinting.h"
#include "ControllerWorkflows.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.PopupPlacement.h"
#include "Corvelan.ProgressMonitor.h"
#include "Corvelan.Setup.h"
#include "InvoiceReceivables.h"
#include "IssuingInvSlsRuns.h"
#include "SalesBookEntry.h"
#include "ViewIssuingInvSls.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

void TIssuingInvSlsController::OnClick_NextState() {
    TIssuingInvSlsView* view = IssuingView();
    if (!view || view->Mode() != TMode::fmEdit) return;
    QMenu* menu = view->PopupMenuNextState;
    menu->clear();
    FWorkflow->FeedNextStates(FCurrentState);
    for (const QString& state : FWorkflow->NextStates()) {
        QAction* item = menu->addAction(QString());
        FWorkflow->ConfigureMenuItem(*item, state);
        GuardedConnect(item, &QAction::triggered, [this, state] { ChangeStateOfMarked(state); });
    }
    if (view->BtnNextState->isVisible()) PopupBesideButton(*menu, *view->BtnNextState);
}

void TIssuingInvSlsController::ChangeStateOfMarked(const QString& AState) {
    if (!FQueried || !IssuingView()) return;
    FProgress.Start(*IssuingView(), MarkedCount());
    const auto end = qScopeGuard([this] { EndRun(); });
    TIssuingInvSlsStateChange(*FWorkflow, FTexts).Run(FSelection, AState, Report());
}

void TIssuingInvSlsController::OnClick_GenerateEvents() {
    IInvoiceReceivables* planner = InvoiceReceivables();
    if (!IssuingView() || FSelection.Empty()) return;
    if (!planner) {
        ShowMessage(FTexts.TextNoPlanner);
        return;
    }
    TIssuingInvSlsReceivables receivables(Setup(), *FWorkflow, *planner, FTexts);
    FProgress.Start(*IssuingView(), MarkedCount());
    const auto end = qScopeGuard([this] { EndRun(); });
    receivables.Run(FSelection, Report());
}

void TIssuingInvSlsController::OnClick_GenerateBookEntries() {
    TIssuingInvSlsView* view = IssuingView();
    if (!view || FSelection.Empty()) return;
    view->MemoResults->clear();
    const auto end = qScopeGuard([this] { EndRun(); });
    std::unique_ptr<TCancellableProgress> progress =
        TIssuingInvSlsProgress::Window(CallerManager(), Setup(), FTexts.BookEntryProgressTitle, 1);
    TIssuingInvSlsJournal journal(Setup(), *FWorkflow, FTexts);
    std::unique_ptr<ISalesBookEntry> link = ConnectedSalesBookEntry(Setup());
    if (!link) {
        progress.reset();
        journal.ReportUnreachable(Report());
        return;
    }
    link->SetShowMessage([this](const QString& AText) { ShowMessage(AText); });
    FProgress.Start(*IssuingView(), MarkedCount());
    progress->SetMax(MarkedCount());
    const auto ask = [this](const QString& AQuestion) {
        const int answer =
            TMessage::MessageFormRef(AQuestion, TMessageType::mtConfirmation,
                                     TMsgButtons{TBtnMessage::mbYes, TBtnMessage::mbNo, TBtnMessage::mbCancel,
                                                 TBtnMessage::mbNoToAll, TBtnMessage::mbYesToAll},
                                     TDefaultBtn::dbSecond, View());
        using TAnswer = TIssuingInvSlsJournal::TAnswer;
        if (answer == TModalResult::mrYes) return TAnswer::Yes;
        if (answer == TModalResult::mrCancel) return TAnswer::Cancel;
        if (answer == TModalResult::mrNoToAll) return TAnswer::NoToAll;
        if (answer == TModalResult::mrYesToAll) return TAnswer::YesToAll;
        return TAnswer::No;
    };
    journal.Run(FSelection, *link, *progress, ask, Report());
}

void TIssuingInvSlsController::OnClick_Print() {
    FPrinting->Print();
}

void TIssuingInvSlsController::PrintAllSelected(const QString& AReport, int ACopies) {
    FPrinting->PrintAllSelected(AReport, ACopies);
}
