#include "ControllerBulkItemsTools.h"

#include "ControllerLargeProcessMonitor.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Setup.h"
#include "ViewBulkItemsTools.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

TBulkItemsToolsController::TBulkItemsToolsController(TSetup& ASetup)
    : TBulkScreenController(ASetup), FIntl(ASetup.Language()) {
    CreateModuleMng(TAppModule::amBulkItemsTools, TAppGroup::agInvoicing);
    FModel = std::make_unique<TBulkItemsToolsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true);
}

TBulkItemsToolsController::~TBulkItemsToolsController() = default;

TBulkItemsToolsView* TBulkItemsToolsController::BulkItemsToolsView() const {
    return static_cast<TBulkItemsToolsView*>(View());
}

void TBulkItemsToolsController::Run() {
    auto* view = new TBulkItemsToolsView;
    RunView(view, *FModel, view->EditCurrentText);
}

void TBulkItemsToolsController::InitializeView() {
    TBulkItemsToolsView* view = BulkItemsToolsView();
    SetIntlViewTexts();
    for (QWidget* button : {view->BtnSimulation, view->BtnChangeOnDB, view->BtnDiscard})
        view->ModeListAdd(button, TMode::fmView);
    GuardedConnect(view->BtnSimulation, &QPushButton::clicked, [this] { OnClick_Simulation(); });
    GuardedConnect(view->BtnChangeOnDB, &QPushButton::clicked, [this] { OnClick_ChangeOnDB(); });
    GuardedConnect(view->BtnDiscard, &QPushButton::clicked, [this] { OnClick_Discard(); });
    GuardedConnect(view->ImageHelp, &QToolButton::clicked, [this] { ShowHelp(); });
    view->BindKey(TFormKey::fkCancel, view->BtnDiscard);
    view->BindKey(TFormKey::fkAccept, view->BtnChangeOnDB);
    view->SetFormMode(TMode::fmView);
}

void TBulkItemsToolsController::SetIntlViewTexts() {
    TBulkItemsToolsView* view = BulkItemsToolsView();
    const TIntlCommon common(Setup().Language());
    view->setWindowTitle(ShownCaption(common.CaptionBulkItemsTools));
    view->TextTitle->setText(ShownCaption(common.CaptionBulkItemsTools));
    view->SetTextMandatoryField(common.TextMandatoryField);
    view->SetTextAtLessOfThisLength(common.TextAtLessOfThisLength);
    view->SetTextEditWindowCantClose(common.TextEditWindowCantClose);
    FIntl.ChangeLanguage(Setup().Language());
    view->LabelCurrentText->setText(FIntl.LabelCurrentText);
    view->LabelNewText->setText(FIntl.LabelNewText);
    view->LabelCurrentFormula->setText(FIntl.LabelCurrentFormula);
    view->LabelNewFormula->setText(FIntl.LabelNewFormula);
    view->GroupBoxChangeAFormula->setTitle(FIntl.CaptionChangeAFormula);
    view->GroupBoxWhichFormula->setTitle(FIntl.CaptionWhichFormula);
    view->BtnSimulation->setText(FIntl.CaptionBtnSimulation);
    view->BtnChangeOnDB->setText(FIntl.CaptionBtnChangeOnDB);
    view->BtnDiscard->setText(FIntl.CaptionBtnDiscard);
    view->RefreshKeyToolTips();
}

void TBulkItemsToolsController::OnClick_Simulation() {
    ProcessData(true);
}

void TBulkItemsToolsController::OnClick_ChangeOnDB() {
    ProcessData(false);
}

void TBulkItemsToolsController::OnClick_Discard() {
    DiscardData();
    BulkItemsToolsView()->SetFormMode(TMode::fmView);
}

void TBulkItemsToolsController::DiscardData() {
    FSelScript.clear();
    FSelFormula.clear();
    BulkItemsToolsView()->ClearLists();
}

void TBulkItemsToolsController::ProcessData(bool AIsSimulation) {
    TBulkItemsToolsView* view = BulkItemsToolsView();
    DiscardData();
    FModel->FIsSimulation = AIsSimulation;
    const TBulkItemsToolsColumn* column = view->ChosenColumn();
    if (!column) {
        view->ShowMessage(TIntlBulkItemsTools::TextSelectAFormula);
        return;
    }
    (column->Script ? FSelScript : FSelFormula) = column->ColumnName();
    const QString current = view->EditCurrentText->text().trimmed();
    const QString replacement = view->EditNewText->text().trimmed();
    // An empty text would select every row holding anything.
    if (current.isEmpty()) {
        view->ShowMessage(TIntlBulkItemsTools::TextTypeTheCurrentText);
        return;
    }
    const QRegularExpression pattern = TBulkItemsToolsModel::WordPattern(current);
    if (!pattern.isValid()) {
        TMessage::Attention(view, FIntl.TextInvalidCurrentText.arg(pattern.errorString()));
        return;
    }
    // The screen takes no second run while this one goes on.
    view->GroupBoxChangeAFormula->setEnabled(false);
    const auto enable = qScopeGuard([view] { view->GroupBoxChangeAFormula->setEnabled(true); });
    const std::vector<TBulkItemsToolsChange> changes =
        FModel->Changes(*column, current, pattern, replacement);
    if (AIsSimulation) {
        for (const TBulkItemsToolsChange& change : changes)
            view->AddEntry(change.Parent, change.Current, change.New);
        return;
    }
    const TBulkItemsToolsWriteResult result = WriteChanges(*column, changes);
    if (!result.Written) view->ShowMessage(FIntl.TextChangeCancelled);
    if (!result.ChangedMeanwhile.isEmpty())
        TMessage::Attention(view, RowsChangedByAnotherUserText(Setup().Language(), result.ChangedMeanwhile));
}

TBulkItemsToolsWriteResult
TBulkItemsToolsController::WriteChanges(const TBulkItemsToolsColumn& AColumn,
                                        const std::vector<TBulkItemsToolsChange>& AChanges) {
    if (AChanges.empty()) return {true, {}};
    TControllersManager* manager = CallerManager();
    if (!manager) return FModel->WriteChanges(AColumn, AChanges, nullptr);
    TLargeProcessProgress progress(*manager, Setup(), FIntl.TextChangingFormulas);
    return FModel->WriteChanges(AColumn, AChanges, &progress);
}
