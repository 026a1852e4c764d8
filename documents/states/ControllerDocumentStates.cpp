// The shown document's states on the document screen: the previous states, the next-state
// menu and the change of state; and the commands beside them (next state, print, convert).
#include "ControllerCustomDocuments.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.PopupPlacement.h"
#include "Corvelan.Query.h"
#include "Corvelan.Setup.h"
#include "DMCustomDocuments.h"
#include "IntlWorkflows.h"
#include "ViewDocumentStates.h"
#include "WorkflowsMenu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

namespace {

const QString StateColumn = QStringLiteral("CD_DOC_STATE");

} // namespace

void TCustomDocumentsController::RegisterDocumentCommands() {
    TDocumentView* view = DocumentView();
    // The main window's design menus act on this screen, under the same profile rights
    // as its buttons.
    const auto design = [this](QPushButton* AButton, std::function<void()> AOpen) {
        return [self = QPointer<TCustomDocumentsController>(this), AButton, AOpen](TSetup&) {
            if (!self) return;
            self->Guard([&] {
                if (!self->DocumentView()) return;
                if (!AButton->isEnabled()) {
                    self->DocumentView()->ShowMessage(self->Text("Your profile does not allow this design.",
                                                                 "Su perfil no permite este diseño."));
                    return;
                }
                AOpen();
            });
        };
    };
    Setup().SetOnInvReportDesign(
        design(view->BtnDsgReports, [this] { OpenReports(FReportDesign, ReportsGroup(), true, Caption()); }));
    Setup().SetOnInvDocumentDesign(design(view->BtnDsgDocuments, [this] { DocumentsDesign(); }));
    view->ModeListAdd(view->BtnNextState, TMode::fmView);
    view->ModeListAdd(view->BtnPrint, TMode::fmView);
    FConversions = ConversionCommands();
    view->BtnConvert->setVisible(!FConversions.empty());
    view->ModeListAdd(view->BtnConvert, FConversions.empty() ? TMode::fmDisabled : TMode::fmView);
    for (int i = 0; i < static_cast<int>(FConversions.size()); ++i) {
        const TConversionCommand& command = FConversions[static_cast<size_t>(i)];
        QAction* item = view->PopupMenuConvert->addAction(command.Conversion ? command.Conversion->MenuText()
                                                                             : command.Text);
        item->setObjectName(command.ItemName);
        connect(item, &QAction::triggered, this, [this, i] { Guard([this, i] { RunConversion(i); }); });
    }
}

void TCustomDocumentsController::SetDocumentCommandTexts() {
    TDocumentView* view = DocumentView();
    view->BtnNextState->setToolTip(Text("Next state", "Siguiente estado"));
    view->BtnConvert->setText(Text("Convert", "Convertir"));
    view->BtnPrint->setText(Text("Print", "Imprimir"));
    view->BtnDsgDocuments->setText(Text("Documents design", "Diseño de documentos"));
    TIntlWorkflows(Setup().Language()).FillServiceTexts(*FWorkflow);
    if (!FKind.SetStateInUserLanguage) FWorkflow->FTextSetState = TWorkflowsController::TextSetStateEnglish;
}

// Previous states

// The rows already in the tree are written again; only the missing ones are made.
void TCustomDocumentsController::PreviousStates_RefreshTreeView() {
    QTreeWidget* tree = DocumentView()->TreeViewPreviousStates;
    FListStates.clear();
    // A new document (or a clone) has no history yet.
    if (FShowDocument && FDocState != TEditState::esAppend) {
        if (!FStatesQuery) FStatesQuery = Setup().DBController()->GetQuery(DMCustomDocuments::States(FKind));
        TQuery& query = *FStatesQuery;
        query.Close();
        query.SetKeyParam(QStringLiteral("prmID"), ShownId(), 32);
        query.Open();
        FListStates = ReadDocumentStates(query, FKind, Setup().DisplayFormats());
        query.Release();
    }
    const int count = static_cast<int>(FListStates.size());
    while (tree->topLevelItemCount() > count)
        delete tree->takeTopLevelItem(tree->topLevelItemCount() - 1);
    for (int i = 0; i < count; ++i) {
        TDocumentStateOrm& state = *FListStates[static_cast<size_t>(i)];
        QTreeWidgetItem* item = tree->topLevelItem(i);
        if (item) {
            item->setData(0, Qt::UserRole, i);
            PreviousStates_DoApplyStyleTreeNodes(*item);
        } else {
            item = PreviousStates_InsertTreeViewItem(state, i);
        }
        state.InViewIndex = tree->indexOfTopLevelItem(item);
    }
}

QTreeWidgetItem* TCustomDocumentsController::PreviousStates_InsertTreeViewItem(TDocumentStateOrm&,
                                                                               int APosition) {
    QTreeWidget* tree = DocumentView()->TreeViewPreviousStates;
    auto* item = new QTreeWidgetItem(tree);
    item->setData(0, Qt::UserRole, APosition);
    item->setSizeHint(0, QSize(0, TDocumentStateRow::Height));
    auto* row = new TDocumentStateRow(tree);
    row->setObjectName(Kind().StateStyle);
    tree->setItemWidget(item, 0, row);
    PreviousStates_DoApplyStyleTreeNodes(*item);
    return item;
}

void TCustomDocumentsController::PreviousStates_DoApplyStyleTreeNodes(QTreeWidgetItem& AItem) {
    const int position = AItem.data(0, Qt::UserRole).toInt();
    auto* row = qobject_cast<TDocumentStateRow*>(AItem.treeWidget()->itemWidget(&AItem, 0));
    if (!row || position < 0 || position >= static_cast<int>(FListStates.size())) return;
    const TDocumentStateOrm& state = *FListStates[static_cast<size_t>(position)];
    AItem.setText(0, QString());
    row->SetText(QStringLiteral("textDS_STATE"), state.Field(QStringLiteral("DS_DOC_STATE")).DisplayText());
    row->SetText(QStringLiteral("textDTT_CHANGE"), state.Field(QStringLiteral("DTT_CHANGE")).DisplayText());
    row->SetText(QStringLiteral("textCD_USER"), state.Field(QStringLiteral("CD_USER")).DisplayText());
}

// Next states

void TCustomDocumentsController::OnClick_NextState() {
    if (Editing() || RefuseWhenEmpty()) return;
    TDocumentView* view = DocumentView();
    QMenu* menu = view->PopupMenuNextState;
    FillNextStatesMenu(
        *menu, *FWorkflow, FShowDocument->Field(StateColumn).AsString(), this,
        [this](const QString& AState) { Guard([this, &AState] { OnClick_ChangeState(AState); }); });
    if (view->BtnNextState->isVisible()) PopupBesideButton(*menu, *view->BtnNextState);
}

void TCustomDocumentsController::OnClick_ChangeState(const QString& ANewState) {
    if (Editing() || !FShowDocument) return;
    const QString current = FShowDocument->Field(StateColumn).AsString();
    if (const QString refusal = StateChangeRefusal(ShownId(), current, ANewState); !refusal.isEmpty()) {
        TMessage::Attention(DocumentView(), refusal);
        OnClick_Refresh();
        return;
    }
    // Refused, with a message, when another user moved the document first; it is shown
    // as stored either way.
    FWorkflow->ChangeStateTo(current, ShownId(), ANewState);
    OnClick_Refresh();
}
