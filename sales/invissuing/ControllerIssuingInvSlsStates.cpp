#include "ControllerIssuingInvSls.h"

#include "ControllerWorkflows.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.PopupPlacement.h"
#include "Corvelan.Setup.h"
#include "IntlDocumentServices.h"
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
    const QString changed = TIntlDocumentServices(Setup().Language()).TextChangedByAnotherUser;
    for (int row = 0; row < DocumentCount();) {
        if (!Marked(row)) {
            ++row;
            continue;
        }
        const TIssuingInvSlsOrm& document = Document(row);
        StepProgress(document.DocumentText());
        bool moved = false;
        try {
            moved = FWorkflow->ChangeStateTo(document.State(), document.Id(), AState);
            if (!moved) AddResult(document.DocumentText() + QStringLiteral(": ") + changed);
        } catch (const Exception& failure) {
            AddResult(document.DocumentText() + QStringLiteral(": ") + failure.Message());
        }
        if (moved)
            RemoveRow(row);
        else
            ++row;
    }
    AddResult(QStringLiteral("¡Fin de la Operación de Cambio de Estado!"));
}
