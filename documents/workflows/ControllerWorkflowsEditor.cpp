#include "ControllerWorkflowsEditor.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ORMUser.h"
#include "Corvelan.Setup.h"
#include "IntlWorkflows.h"
#include "ORMWorkflows.h"
#include "ViewWorkflows.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

constexpr int RightRole = Qt::UserRole;

QString StepText(const TWorkflowOrm& AStep) {
    return AStep.FNM_STEP->AsString() + QStringLiteral(" - ") + AStep.FDS_DOC_STATE->AsString();
}

QString NextStateText(const TWFNextStateOrm& ANext) {
    return ANext.FNM_STATE->AsString() + QStringLiteral(" - ") + ANext.FDS_NEXT_STATE->AsString();
}

QListWidgetItem* AddItem(QListWidget* AList, const QString& AText, const QString& ACode) {
    auto* item = new QListWidgetItem(AText, AList);
    item->setData(TWorkflowListBox::CodeRole, ACode);
    return item;
}

template <class TRecord>
TRecord* RecordOf(const std::vector<std::unique_ptr<TRecord>>& ARecords, TOrmField* TRecord::*AKey,
                  const QString& ACode) {
    for (const auto& record : ARecords)
        if (((*record).*AKey)->AsString() == ACode) return record.get();
    return nullptr;
}

} // namespace

TWorkflowsEditorController::TWorkflowsEditorController(TSetup& ASetup, const TWorkflowEditorKind& AKind)
    : TViewController(ASetup), TWorkflowsController(ASetup, AKind.DocType), FKind(AKind) {
    CreateModuleMng(AKind.Module, TAppGroup::agInvoicing);
}

TWorkflowsEditorController::~TWorkflowsEditorController() = default;

TWorkflowsView* TWorkflowsEditorController::WorkflowsView() const {
    return static_cast<TWorkflowsView*>(View());
}

QString TWorkflowsEditorController::TextNoConstraintRow(TLanguageLocation ALang) {
    return IsSpanishLanguage(ALang)
               ? QStringLiteral(
                     "Este usuario no tiene restricciones para este estado; no se ha guardado nada.")
               : QStringLiteral("This user has no constraints for this state; nothing was stored.");
}

void TWorkflowsEditorController::Run() {
    TWorkflowsView* view = CreateWorkflowsView();
    AttachView(view);
    view->SetAfterChangeMode([this](TMode mode) { AfterChangeMode(mode); });
    FIntlWorkflows = std::make_unique<TIntlWorkflows>(TCustomController::Setup().Language());
    SetIntlViewTexts();
    RegisterControls();
    WireHandlers();
    view->TabControl->setCurrentWidget(view->TabItemWorkflows);
    FShowItem = Model().GetCurrent();
    Model().SetCD_DOC_TYPE(FShowItem->FCD_DOC_TYPE->AsString());
    FillLists();
    ShowItem(*FShowItem);
    CreateToolTips();
    SetOnShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->SetActiveControl(view->EditCD_DOC_TYPE);
    view->show();
    LoadViewLayout();
}

void TWorkflowsEditorController::RegisterControls() {
    TWorkflowsView* view = WorkflowsView();
    view->ModeListAdd(view->BtnModify, TMode::fmView);
    view->ModeListAdd(view->BtnCancel, TMode::fmEdit);
    view->ModeListAdd(view->BtnAccept, TMode::fmEdit);
    view->ModeListAdd(view->EditCD_DOC_TYPE, TMode::fmReadOnly);
    view->ModeListAdd(view->EditDS_DOC_TYPE, TMode::fmEdit, {TValidationType::vtNotEmpty});
    view->ModeListAdd(view->ComboBoxCD_INITIAL_STATE, TMode::fmEdit);
    for (QWidget* list :
         {static_cast<QWidget*>(view->ListBoxStates), static_cast<QWidget*>(view->ListBoxWorkflow),
          static_cast<QWidget*>(view->ListBoxWFNextStates), static_cast<QWidget*>(view->ListBoxCnstrStates),
          static_cast<QWidget*>(view->ListBoxUsers), static_cast<QWidget*>(view->ListBoxWFConstraints)})
        view->ModeListAdd(list, TMode::fmEdit);
    for (const TStateCombo& state : StateCombos()) {
        view->ModeListAdd(state.Combo, TMode::fmEdit);
        if (state.DeleteClears) state.Combo->installEventFilter(this);
    }
    view->BindKey(TFormKey::fkModify, view->BtnModify);
    view->BindKey(TFormKey::fkAccept, view->BtnAccept);
    view->BindKey(TFormKey::fkCancel, view->BtnCancel);
}

void TWorkflowsEditorController::WireHandlers() {
    TWorkflowsView* view = WorkflowsView();
    const auto guarded = [this](void (TWorkflowsEditorController::*AHandler)()) {
        return [this, AHandler] { Guard([this, AHandler] { (this->*AHandler)(); }); };
    };
    connect(view->BtnModify, &QPushButton::clicked, this,
            guarded(&TWorkflowsEditorController::OnClick_Modify));
    connect(view->BtnAccept, &QPushButton::clicked, this,
            guarded(&TWorkflowsEditorController::OnClick_Accept));
    connect(view->BtnCancel, &QPushButton::clicked, this,
            guarded(&TWorkflowsEditorController::OnClick_Cancel));
    connect(view->ImageHelpEdit, &QToolButton::clicked, this, [this] { Guard([this] { ShowHelp(); }); });
    connect(view->ListBoxWorkflow, &TWorkflowListBox::StateDropped, this,
            [this](const QString& state) { Guard([this, state] { OnStepDropped(state); }); });
    connect(view->ListBoxWFNextStates, &TWorkflowListBox::StateDropped, this,
            [this](const QString& state) { Guard([this, state] { OnNextStateDropped(state); }); });
    connect(view->ListBoxWorkflow, &QListWidget::itemClicked, this,
            guarded(&TWorkflowsEditorController::OnStepClicked));
    connect(view->ListBoxWorkflow, &TWorkflowListBox::DeletePressed, this,
            guarded(&TWorkflowsEditorController::OnStepDelete));
    connect(view->ListBoxWFNextStates, &TWorkflowListBox::DeletePressed, this,
            guarded(&TWorkflowsEditorController::OnNextStateDelete));
    for (QListWidget* list :
         {static_cast<QListWidget*>(view->ListBoxCnstrStates), static_cast<QListWidget*>(view->ListBoxUsers)})
        connect(list, &QListWidget::itemClicked, this, [this] {
            if (FListsLive) Guard([this] { RefreshConstraints(); });
        });
    connect(view->ListBoxWFConstraints, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { Guard([this, item] { OnConstraintChanged(item); }); });
    view->ComboBoxCD_INITIAL_STATE->installEventFilter(this);
}

void TWorkflowsEditorController::AfterChangeMode(TMode AMode) {
    FListsLive = AMode == TMode::fmEdit;
}

void TWorkflowsEditorController::SetIntlViewTexts() {
    const TLanguageLocation language = TCustomController::Setup().Language();
    const TIntlCommon common(language);
    TIntlWorkflows::ChangeLanguage(language);
    TIntlWorkflows::FillServiceTexts(*this);
    TWorkflowsView* view = WorkflowsView();
    view->setWindowTitle(*FKind.Caption);
    view->BtnModify->setText(TIntlCommon::BtnModify);
    view->BtnCancel->setText(TIntlCommon::BtnCancel);
    view->BtnAccept->setText(TIntlCommon::BtnAccept);
    view->LabelCode->setText(TIntlCommon::LabelCode);
    view->LabelDescription->setText(TIntlCommon::LabelName);
    view->SetTextMandatoryField(TIntlCommon::TextMandatoryField);
    view->SetTextAtLessOfThisLength(TIntlCommon::TextAtLessOfThisLength);
    view->SetTextEditWindowCantClose(TIntlCommon::TextEditWindowCantClose);
    view->TabControl->setTabText(0, TIntlWorkflows::TabItemWorkflows);
    view->TabControl->setTabText(1, TIntlWorkflows::TabItemConstraints);
    view->TextDocumentStates->setText(TIntlWorkflows::TextDocumentStates);
    view->TextConstraints->setText(TIntlWorkflows::TextConstraints);
    view->TextUsers->setText(TIntlWorkflows::TextUsers);
    view->TextAllowedStates->setText(TIntlWorkflows::TextAllowedStates);
    view->TextNextStates->setText(TIntlWorkflows::TextNextStates);
    view->TextPosibleStates->setText(TIntlWorkflows::TextPosibleStates);
    view->TextStatesInstructions->setText(TIntlWorkflows::TextStatesInstructions);
    view->GroupBoxInitialState->setTitle(TIntlWorkflows::GroupBoxInitialState);
    view->TextInitialState->setText(TIntlWorkflows::TextInitialState.arg(*FKind.Word));
    SetKindTexts();
    if (FUsers.empty()) return;
    RefreshConstraints();
}

void TWorkflowsEditorController::MessageListener(int ASenderID, int AMessageID) {
    if (!WorkflowsView()) return;
    if (AMessageID == TControllersManager::MsgRowChanged &&
        ASenderID == static_cast<int>(TAppModule::amDocStates)) {
        Model().RefreshDocStates();
        FillInitialStateChooser();
    } else if (AMessageID == TControllersManager::MsgLanguageChanged) {
        SetIntlViewTexts();
    }
}

// The lists

void TWorkflowsEditorController::FillLists() {
    TWorkflowsView* view = WorkflowsView();
    TQuery& states = *Model().DataModule().QDocStates;
    states.Open();
    for (; !Model().DocStatesEof(); Model().NextDocState()) {
        FDocStates.push_back(Model().GetCurrentDocState());
        const TDocStateOrm& state = *FDocStates.back();
        AddItem(view->ListBoxStates, state.FDS_DOC_STATE->AsString(), state.FCD_DOC_STATE->AsString());
        AddItem(view->ListBoxCnstrStates, state.FDS_DOC_STATE->AsString(), state.FCD_DOC_STATE->AsString());
    }
    if (view->ListBoxCnstrStates->count() > 0) view->ListBoxCnstrStates->item(0)->setSelected(true);
    SelectFirstStep();
    TQuery& users = *Model().DataModule().QUsers;
    users.Open();
    for (; !Model().UsersEof(); Model().NextUser()) {
        FUsers.push_back(Model().GetCurrentUser());
        const QString code = FUsers.back()->FCD_USER->AsString();
        AddItem(view->ListBoxUsers, code, code);
    }
    if (view->ListBoxUsers->count() > 0) view->ListBoxUsers->item(0)->setSelected(true);
    RefreshConstraints();
}

void TWorkflowsEditorController::RebuildSteps(const QString& ASelectState) {
    TWorkflowListBox* list = WorkflowsView()->ListBoxWorkflow;
    list->clear();
    FSteps.clear();
    Model().DataModule().QWorkflow->Open();
    for (; !Model().WorkflowEof(); Model().NextWorkflow()) {
        FSteps.push_back(Model().GetCurrentWorkflow());
        AddItem(list, StepText(*FSteps.back()), FSteps.back()->FCD_DOC_STATE->AsString());
    }
    list->clearSelection();
    if (QListWidgetItem* item = list->ItemOf(ASelectState)) {
        item->setSelected(true);
        list->setCurrentItem(item);
    }
    FillInitialStateChooser();
}

void TWorkflowsEditorController::ShowNextStates(const QString& AState) {
    TWorkflowListBox* list = WorkflowsView()->ListBoxWFNextStates;
    list->clear();
    FWFNextStates.clear();
    Model().LocateWorkflow(AState);
    if (Model().WorkflowEof() || Model().WFNextStatesIsEmpty()) return;
    for (; !Model().WFNextStatesEof(); Model().NextWFNextState()) {
        FWFNextStates.push_back(Model().GetCurrentWFNextState());
        AddItem(list, NextStateText(*FWFNextStates.back()), FWFNextStates.back()->FNEXT_STATE->AsString());
    }
}

// The first step selected, with its next states.
void TWorkflowsEditorController::SelectFirstStep() {
    RebuildSteps(QString());
    if (FSteps.empty()) {
        WorkflowsView()->ListBoxWFNextStates->clear();
        FWFNextStates.clear();
        return;
    }
    const QString first = FSteps.front()->FCD_DOC_STATE->AsString();
    TWorkflowListBox* list = WorkflowsView()->ListBoxWorkflow;
    list->item(0)->setSelected(true);
    list->setCurrentItem(list->item(0));
    ShowNextStates(first);
}

void TWorkflowsEditorController::FillInitialStateChooser() {
    QComboBox* chooser = WorkflowsView()->ComboBoxCD_INITIAL_STATE;
    const QString current = chooser->currentData().toString();
    const QSignalBlocker blocker(chooser);
    chooser->clear();
    TQuery& steps = *Model().DataModule().QWorkflow;
    steps.Open();
    QList<QPair<QString, QString>> states;
    for (; !steps.Eof(); steps.Next())
        states << QPair<QString, QString>{steps.AsString(QStringLiteral("CD_DOC_STATE")),
                                          steps.AsString(QStringLiteral("DS_DOC_STATE"))};
    for (const auto& [code, description] : states)
        chooser->addItem(description, code);
    chooser->setCurrentIndex(chooser->findData(current));
    FillStateCombos(states);
}

void TWorkflowsEditorController::FillStateCombos(const QList<QPair<QString, QString>>& AStates) {
    for (const TStateCombo& state : StateCombos()) {
        const QString current = state.Combo->currentData().toString();
        const QSignalBlocker blocker(state.Combo);
        state.Combo->clear();
        for (const auto& [code, description] : AStates)
            state.Combo->addItem(description, code);
        state.Combo->setCurrentIndex(state.Combo->findData(current));
    }
}

QList<TWorkflowOrm*> TWorkflowsEditorController::StepsShown() const {
    QList<TWorkflowOrm*> steps;
    const TWorkflowListBox* list = WorkflowsView()->ListBoxWorkflow;
    for (int row = 0; row < list->count(); ++row)
        if (TWorkflowOrm* step = RecordOf(FSteps, &TWorkflowOrm::FCD_DOC_STATE,
                                          list->item(row)->data(TWorkflowListBox::CodeRole).toString()))
            steps << step;
    return steps;
}

QList<TWFNextStateOrm*> TWorkflowsEditorController::NextStatesShown() const {
    QList<TWFNextStateOrm*> next;
    const TWorkflowListBox* list = WorkflowsView()->ListBoxWFNextStates;
    for (int row = 0; row < list->count(); ++row)
        if (TWFNextStateOrm* state = RecordOf(FWFNextStates, &TWFNextStateOrm::FNEXT_STATE,
                                              list->item(row)->data(TWorkflowListBox::CodeRole).toString()))
            next << state;
    return next;
}

void TWorkflowsEditorController::OnStepDropped(const QString& AState) {
    if (!FListsLive || !FEditItem) return;
    if (!Model().StateNotInWorkflow(AState)) {
        View()->ShowMessage(FTextStateIsAlready);
        return;
    }
    auto step = std::make_unique<TWorkflowOrm>(TCustomController::Setup().DisplayFormats());
    step->New();
    step->FCD_DOC_TYPE->SetAsString(FEditItem->FCD_DOC_TYPE->AsString());
    step->FCD_DOC_STATE->SetAsString(AState);
    step->FNM_STEP->SetAsInteger(TWorkflowOrm::NotStored);
    QList<TWorkflowOrm*> steps = StepsShown();
    steps << step.get();
    FSteps.push_back(std::move(step));
    Model().SaveWorkflow(steps);
    Model().Refresh();
    RebuildSteps(AState);
}

void TWorkflowsEditorController::OnNextStateDropped(const QString& AState) {
    const QString step = WorkflowsView()->ListBoxWorkflow->CurrentCode();
    if (!FListsLive || !FEditItem || step.isEmpty()) return;
    if (!Model().StateNotInWFNextStates(step, AState)) {
        View()->ShowMessage(FTextStateIsAlready);
        return;
    }
    auto next = std::make_unique<TWFNextStateOrm>(TCustomController::Setup().DisplayFormats());
    next->New();
    next->FCD_DOC_TYPE->SetAsString(FEditItem->FCD_DOC_TYPE->AsString());
    next->FCD_DOC_STATE->SetAsString(step);
    next->FNEXT_STATE->SetAsString(AState);
    next->FNM_STATE->SetAsInteger(TWFNextStateOrm::NotStored);
    QList<TWFNextStateOrm*> states = NextStatesShown();
    states << next.get();
    FWFNextStates.push_back(std::move(next));
    Model().SaveWFNextState(states);
    Model().Refresh();
    ShowNextStates(step);
}

void TWorkflowsEditorController::OnStepClicked() {
    if (!FListsLive) return;
    Model().RenumWFNextStates(NextStatesShown());
    ShowNextStates(WorkflowsView()->ListBoxWorkflow->CurrentCode());
}

void TWorkflowsEditorController::OnStepDelete() {
    const QString step = WorkflowsView()->ListBoxWorkflow->CurrentCode();
    if (!FListsLive || step.isEmpty()) return;
    Model().DeleteWorkflow(step);
    Model().Refresh();
    RebuildSteps(QString());
    Model().RenumWorkflow(StepsShown());
    Model().Refresh();
    SelectFirstStep();
}

void TWorkflowsEditorController::OnNextStateDelete() {
    const QString step = WorkflowsView()->ListBoxWorkflow->CurrentCode();
    const QString next = WorkflowsView()->ListBoxWFNextStates->CurrentCode();
    if (!FListsLive || step.isEmpty() || next.isEmpty()) return;
    Model().DeleteWFNextState(step, next);
    Model().Refresh();
    ShowNextStates(step);
    Model().RenumWFNextStates(NextStatesShown());
    Model().Refresh();
    ShowNextStates(step);
}

void TWorkflowsEditorController::RenumSaveAndRefreshWorkflowAndNextStates() {
    Model().RenumWFNextStates(NextStatesShown());
    Model().RenumWorkflow(StepsShown());
    Model().Refresh();
    SelectFirstStep();
}

// The rights

void TWorkflowsEditorController::RefreshConstraints() {
    TWorkflowsView* view = WorkflowsView();
    QListWidget* rights = view->ListBoxWFConstraints;
    const QSignalBlocker blocker(rights);
    rights->clear();
    const QString state = view->ListBoxCnstrStates->CurrentCode();
    const QString user = view->ListBoxUsers->CurrentCode();
    if (state.isEmpty() || user.isEmpty()) return;
    const std::unique_ptr<TWFConstraintOrm> constraint = Model().GetCurrenWFConstraint(state, user);
    // Without a stored row every right reads empty; a stored one holds "Y" or "N".
    FConstraintStored = !constraint->FALLOW_EDIT->AsString().isEmpty() ||
                        !constraint->FALLOW_CLONE->AsString().isEmpty() ||
                        !constraint->FALLOW_DELETE->AsString().isEmpty();
    const std::pair<const QString*, TOrmField*> items[] = {{&FTextAllowEdit, constraint->FALLOW_EDIT},
                                                           {&FTextAllowClone, constraint->FALLOW_CLONE},
                                                           {&FTextAllowDelete, constraint->FALLOW_DELETE}};
    int tag = 0;
    for (const auto& [text, field] : items) {
        auto* item = new QListWidgetItem(*text, rights);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(field->AsString() == QLatin1String("Y") ? Qt::Checked : Qt::Unchecked);
        item->setData(RightRole, ++tag);
    }
    rights->setCurrentRow(0);
}

void TWorkflowsEditorController::OnConstraintChanged(QListWidgetItem* AItem) {
    if (!FListsLive) return;
    TWorkflowsView* view = WorkflowsView();
    const QString state = view->ListBoxCnstrStates->CurrentCode();
    const QString user = view->ListBoxUsers->CurrentCode();
    if (!FConstraintStored) {
        // Nothing can be stored without the user's row: show the truth, not the tick.
        RefreshConstraints();
        view->ShowMessage(TextNoConstraintRow(TCustomController::Setup().Language()));
        return;
    }
    const bool allowed = AItem->checkState() == Qt::Checked;
    switch (AItem->data(RightRole).toInt()) {
    case 1:
        Model().UpdateALLOW_EDIT(allowed, state, user);
        break;
    case 2:
        Model().UpdateALLOW_CLONE(allowed, state, user);
        break;
    case 3:
        Model().UpdateALLOW_DELETE(allowed, state, user);
        break;
    default:
        break;
    }
}

// The type's row

void TWorkflowsEditorController::ShowItem(const TDocTypeOrm& AItem) {
    TWorkflowsView* view = WorkflowsView();
    view->EditCD_DOC_TYPE->setText(AItem.FCD_DOC_TYPE->AsString());
    view->EditDS_DOC_TYPE->setText(AItem.FDS_DOC_TYPE->AsString());
    QComboBox* chooser = view->ComboBoxCD_INITIAL_STATE;
    chooser->setCurrentIndex(chooser->findData(AItem.FINITIAL_STATE->AsString()));
    FCleared.clear();
    for (const TStateCombo& state : StateCombos()) {
        const QString code = AItem.Field(state.Column).AsString().trimmed();
        state.Combo->setCurrentIndex(code.isEmpty() ? -1 : state.Combo->findData(code));
    }
}

void TWorkflowsEditorController::TakeEdits() {
    TWorkflowsView* view = WorkflowsView();
    FEditItem->FDS_DOC_TYPE->SetAsString(view->EditDS_DOC_TYPE->text());
    FEditItem->FINITIAL_STATE->SetAsString(view->ComboBoxCD_INITIAL_STATE->currentData().toString());
    for (const TStateCombo& state : StateCombos()) {
        if (state.Combo->currentIndex() >= 0)
            FEditItem->Field(state.Column).SetAsString(state.Combo->currentData().toString());
        else if (FCleared.contains(state.Column))
            FEditItem->Field(state.Column).Clear();
    }
}

void TWorkflowsEditorController::OnClick_Modify() {
    FEditItem = FShowItem->Clone();
    FEditItem->Edit();
    View()->SetFormMode(TMode::fmEdit);
    WorkflowsView()->EditDS_DOC_TYPE->setFocus();
    FState = 1;
}

void TWorkflowsEditorController::OnClick_Accept() {
    RenumSaveAndRefreshWorkflowAndNextStates();
    if (!View()->Validate()) return;
    TWorkflowsView* view = WorkflowsView();
    // The column is required: an empty initial state would leave new documents stateless.
    if (view->ComboBoxCD_INITIAL_STATE->currentIndex() < 0) {
        view->SetErroneous(view->ComboBoxCD_INITIAL_STATE);
        view->ShowMessage(view->GetTextMandatoryField());
        view->ComboBoxCD_INITIAL_STATE->setFocus();
        return;
    }
    TakeEdits();
    if (!Model().BusinessRulesValidate(*FEditItem)) return;
    FEditItem->Post();
    Model().Update(*FEditItem, *FShowItem);
    FEditItem.reset();
    Model().Refresh();
    FShowItem = Model().GetCurrent();
    ShowItem(*FShowItem);
    View()->SetFormMode(TMode::fmView);
    FState = 0;
}

void TWorkflowsEditorController::OnClick_Cancel() {
    RenumSaveAndRefreshWorkflowAndNextStates();
    FEditItem.reset();
    ShowItem(*FShowItem);
    View()->SetFormMode(TMode::fmView);
    FState = 0;
}

bool TWorkflowsEditorController::StateComboDelete(QObject* ACombo) {
    for (const TStateCombo& state : StateCombos())
        if (ACombo == state.Combo && state.DeleteClears) {
            if (FState == 1) {
                state.Combo->setCurrentIndex(-1);
                FCleared.insert(state.Column);
            }
            return true;
        }
    return false;
}

bool TWorkflowsEditorController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    TWorkflowsView* view = WorkflowsView();
    if (view && AEvent->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(AEvent)->key() == Qt::Key_Delete) {
        if (AWatched == view->ComboBoxCD_INITIAL_STATE) {
            if (FEditItem) view->ComboBoxCD_INITIAL_STATE->setCurrentIndex(-1);
            return true;
        }
        if (StateComboDelete(AWatched)) return true;
    }
    return TViewController::eventFilter(AWatched, AEvent);
}
