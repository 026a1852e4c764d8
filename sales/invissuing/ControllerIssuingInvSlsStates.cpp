#include "ControllerIssuingInvSls.h"

#include "ControllerWorkflows.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.PopupPlacement.h"
#include "Corvelan.Setup.h"
#include "ViewIssuingInvSls.h"

#include <QAction>
#include <QMenu>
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
    StartRun(MarkedCount());
    const auto end = qScopeGuard([this] { EndRun(); });
    // A refused invoice's line; one another user moved or deleted leaves the list.
    const auto refused = [this](const TIssuingInvSlsOrm& ADocument, const Exception& AFailure) {
        const TWorkflowsController::TRefusal refusal =
            FWorkflow->RefusalOf(ADocument.Id(), ADocument.State(), AFailure);
        AddResult(ADocument.DocumentText() + QStringLiteral(": ") + refusal.Text);
        return refusal.Leaves;
    };
    for (int row = 0; row < DocumentCount();) {
        if (!Marked(row)) {
            ++row;
            continue;
        }
        const TIssuingInvSlsOrm& document = Document(row);
        StepProgress(document.DocumentText());
        bool leaves = false;
        try {
            leaves = FWorkflow->ChangeStateTo(document.State(), document.Id(), AState);
            if (!leaves) leaves = refused(document, EcvDocumentChangedByAnotherUser(QString()));
        } catch (const Exception& failure) {
            leaves = refused(document, failure);
        }
        if (leaves)
            RemoveRow(row);
        else
            ++row;
    }
    AddResult(QStringLiteral("¡Fin de la Operación de Cambio de Estado!"));
}
