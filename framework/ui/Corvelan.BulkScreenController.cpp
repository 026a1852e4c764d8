#include "Corvelan.BulkScreenController.h"

#include "Corvelan.BulkCriteria.h"
#include "Corvelan.BulkListActions.h"
#include "Corvelan.BulkScreenView.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomModel.h"
#include "Corvelan.FittedColumns.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.MemTable.h"
#include "Corvelan.MemTableModel.h"
#include "Corvelan.ORMClasses.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.PopupPlacement.h"
#include "Corvelan.Setup.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>

void TBulkScreenController::RunView(TFormCustomView* AView, TCustomModel& AModel, QWidget* AGrid) {
    FGrid = AGrid;
    AttachView(AView);
    InitializeView();
    CreateToolTips();
    AModel.SetShowMessage([AView](const QString& AText) { AView->ShowMessage(AText); });
    AView->ApplyCommonAspects();
    AView->SetFormMode(TMode::fmView);
    AView->SetActiveControl(AGrid);
    AView->show();
    LoadViewLayout();
}

QWidget* TBulkScreenController::AnimatedRoot() const {
    return View() ? View()->Body() : nullptr;
}

void TBulkScreenController::BringToFront() {
    TViewController::BringToFront();
    if (HookMethod().IsAssigned() && View()) View()->AnimationActivate(AnimatedRoot());
}

void TBulkScreenController::MessageListener(int ASenderID, int AMessageID) {
    Q_UNUSED(ASenderID);
    if (AMessageID == TControllersManager::MsgLanguageChanged && View()) {
        SetIntlViewTexts();
        PresentColumns();
    }
}

void TBulkScreenController::PresentColumns() {
    ApplyColumnsPresentation();
    if (QTableView* grid = ResultsGrid()) FittedColumns::WidenToHeadings(*grid);
}

QTableView* TBulkScreenController::ResultsGrid() const {
    const auto* view = dynamic_cast<const TBulkScreenView*>(View());
    return view ? view->Grid : nullptr;
}

void TBulkScreenController::ChooseOrderBox(QCheckBox* ABox, const QString& AColumn,
                                           const QList<QCheckBox*>& ABoxes) {
    if (!FOrderByFenceUp) return;
    FOrderByFenceUp = false;
    const auto fenceUp = qScopeGuard([this] { FOrderByFenceUp = true; });
    FOrderBy.clear();
    for (QCheckBox* box : ABoxes)
        if (box != ABox) box->setChecked(false);
    if (AColumn.isEmpty())
        ABox->setChecked(false);
    else if (ABox->isChecked())
        FOrderBy = AColumn;
}

void TBulkScreenController::ToggleQueryView(QPlainTextEdit& AMemo, QWidget& AGrid,
                                            const QString& AStatement) {
    if (AMemo.isVisible()) {
        AMemo.hide();
        AGrid.show();
        AGrid.setEnabled(true);
        return;
    }
    AGrid.setEnabled(false);
    AGrid.hide();
    AMemo.setPlainText(AStatement);
    AMemo.show();
}

void TBulkScreenController::OpenButtonMenu(QAbstractButton* AButton, QMenu* APopup) {
    FTheButton = AButton;
    PopupBesideButton(*APopup, *AButton);
}

bool TBulkScreenController::Confirmed(const QString& AText) {
    return TMessage::Confirmation(View(), AText, TBtnMessage::mbNo) == TModalResult::mrYes;
}

// The list's rows and marks

void TBulkScreenController::SetListedRows(TMemTable& ATable, int ACheckMark, int AExistsPreviously,
                                          bool AFirstRowAfterChanges) {
    FListed = &ATable;
    FCheckMark = ACheckMark;
    FExistsPreviously = AExistsPreviously;
    FFirstRowAfterChanges = AFirstRowAfterChanges;
}

void TBulkScreenController::WithoutRepaint(const std::function<void()>& AChange) {
    QWidget* grid = FGrid;
    if (grid) grid->setUpdatesEnabled(false);
    const auto resume = qScopeGuard([this, grid] {
        if (FFirstRowAfterChanges && FListed) FListed->First();
        if (grid) grid->setUpdatesEnabled(true);
    });
    AChange();
}

void TBulkScreenController::OnClick_CheckAll() {
    WithoutRepaint([this] { TBulkListActions(*FListed).CheckAll(FCheckMark); });
}

void TBulkScreenController::OnClick_UncheckAll() {
    WithoutRepaint([this] { TBulkListActions(*FListed).UncheckAll(FCheckMark); });
}

void TBulkScreenController::OnClick_ToggleChecks() {
    WithoutRepaint([this] { TBulkListActions(*FListed).ToggleChecks(FCheckMark); });
}

void TBulkScreenController::OnClick_CleanupMarked() {
    WithoutRepaint([this] { TBulkListActions(*FListed).RemoveFlagged(FCheckMark); });
}

void TBulkScreenController::OnClick_CleanupPrevExists() {
    if (FExistsPreviously < 0) return;
    WithoutRepaint([this] { TBulkListActions(*FListed).RemoveFlagged(FExistsPreviously); });
}

// The window's parts

TBulkScreenView* TBulkScreenController::BulkScreenView() const {
    return static_cast<TBulkScreenView*>(View());
}

void TBulkScreenController::ShowListedRows(TMemTableModel& AGridModel, const QList<int>& AChecks,
                                           const QList<int>& AEditable) {
    QTableView* grid = BulkScreenView()->Grid;
    for (int column : AChecks)
        AGridModel.SetCheckColumn(column);
    for (int column : AEditable)
        AGridModel.SetEditable(column);
    grid->setModel(&AGridModel);
    ShowCheckColumns(*grid, AGridModel);
}

void TBulkScreenController::ApplyScreenTexts(const QString& ACaption, const TIntlBulkScreen& ATexts,
                                             const QStringList& ACriteria, const QString& ANoCriterion) {
    TBulkScreenView* view = BulkScreenView();
    const TIntlCommon common(Setup().Language());
    view->setWindowTitle(ACaption);
    view->SetTextMandatoryField(common.TextMandatoryField);
    view->SetTextAtLessOfThisLength(common.TextAtLessOfThisLength);
    view->SetTextEditWindowCantClose(common.TextEditWindowCantClose);
    view->TextTitle->setText(ATexts.TextTitle);
    const std::pair<QPushButton*, const QString*> buttons[] = {
        {view->BtnExecuteSelect, &ATexts.TextExecuteSelect},
        {view->BtnSaveToDatabase, &ATexts.TextSaveChanges},
        {view->BtnCancel, &ATexts.TextCancelQuery},
        {view->BtnViewQuery, &ATexts.TextViewQuery},
        {view->BtnCleanupPrevExists, &ATexts.TextCleanupPrevExists},
        {view->BtnCleanupMarked, &ATexts.TextCleanupMarked}};
    for (const auto& [button, text] : buttons)
        if (button) button->setText(*text);
    if (!ATexts.TextCheckMarks.isEmpty()) view->BtnMenuCheckMark->setText(ATexts.TextCheckMarks);
    const std::pair<QAction*, const QString*> marks[] = {
        {view->MenuItemCheckAll, &ATexts.MenuItemCheckAll},
        {view->MenuItemUncheckAll, &ATexts.MenuItemUncheckAll},
        {view->MenuItemToggleChecks, &ATexts.MenuItemToggleChecks}};
    for (const auto& [action, text] : marks)
        if (!text->isEmpty()) action->setText(*text);
    for (qsizetype i = 0; i < view->Criteria.size(); ++i) {
        const TBulkCriterion& criterion = view->Criteria[i];
        criterion.Label->setText(ACriteria.value(i));
        if (criterion.Not) criterion.Not->setText(ATexts.LabelNot);
    }
    FNoCriterion = ANoCriterion;
}

void TBulkScreenController::RegisterScreenControls() {
    TBulkScreenView* view = BulkScreenView();
    view->ModeListAdd(view->BtnExecuteSelect, TMode::fmView);
    for (const TBulkCriterion& criterion : view->Criteria) {
        view->ModeListAdd(criterion.Edit, TMode::fmView);
        if (criterion.Not) view->ModeListAdd(criterion.Not, TMode::fmView);
        view->ModeListAdd(criterion.OrderBy, TMode::fmView);
        if (criterion.Menu) view->ModeListAdd(criterion.Menu, TMode::fmEdit);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{
             view->Grid, view->BtnSaveToDatabase, view->BtnCancel, view->BtnViewQuery,
             view->BtnCleanupPrevExists, view->BtnCleanupMarked, view->BtnMenuCheckMark})
        if (control) view->ModeListAdd(control, TMode::fmEdit);
    view->BindKey(TFormKey::fkAccept, view->BtnSaveToDatabase);
    view->BindKey(TFormKey::fkCancel, view->BtnCancel);
}

void TBulkScreenController::WireScreen() {
    TBulkScreenView* view = BulkScreenView();
    QList<QCheckBox*> boxes;
    for (const TBulkCriterion& criterion : view->Criteria)
        boxes << criterion.OrderBy;
    for (const TBulkCriterion& criterion : view->Criteria)
        GuardedConnect(criterion.OrderBy, &QCheckBox::toggled,
                       [this, box = criterion.OrderBy, column = criterion.Column, boxes] {
                           ChooseOrderBox(box, column, boxes);
                       });
    using THandler = void (TBulkScreenController::*)();
    const std::pair<QPushButton*, THandler> buttons[] = {
        {view->BtnExecuteSelect, &TBulkScreenController::OnClick_ExecuteSelect},
        {view->BtnSaveToDatabase, &TBulkScreenController::OnClick_SaveToDatabase},
        {view->BtnCancel, &TBulkScreenController::OnClick_Cancel},
        {view->BtnViewQuery, &TBulkScreenController::OnClick_ViewQuery},
        {view->BtnCleanupPrevExists, &TBulkScreenController::OnClick_CleanupPrevExists},
        {view->BtnCleanupMarked, &TBulkScreenController::OnClick_CleanupMarked}};
    for (const auto& [button, handler] : buttons)
        if (button)
            GuardedConnect(button, &QPushButton::clicked, [this, handler = handler] { (this->*handler)(); });
    GuardedConnect(view->ImageHelp, &QToolButton::clicked, [this] { ShowHelp(); });
    GuardedConnect(view->BtnMenuCheckMark, &QPushButton::clicked,
                   [this, view] { OpenButtonMenu(view->BtnMenuCheckMark, view->PopupMenuCHECK_MARK); });
    ConnectActions(this, {{view->MenuItemCheckAll, &TBulkScreenController::OnClick_CheckAll},
                          {view->MenuItemUncheckAll, &TBulkScreenController::OnClick_UncheckAll},
                          {view->MenuItemToggleChecks, &TBulkScreenController::OnClick_ToggleChecks}});
}

void TBulkScreenController::CriteriaInto(TCustomOrm& ARecord) const {
    for (const TBulkCriterion& criterion : BulkScreenView()->Criteria) {
        if (criterion.Not)
            ARecord.Field(QStringLiteral("NOT_") + criterion.Column)
                .SetAsString(criterion.Not->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"));
        const QString text = criterion.Edit->text().trimmed();
        if (!text.isEmpty()) ARecord.Field(criterion.Column).SetAsString(text);
    }
}

// The commands

bool TBulkScreenController::SelectionCriteriaIsCorrect() {
    for (const TBulkCriterion& criterion : BulkScreenView()->Criteria)
        if (!criterion.Edit->text().trimmed().isEmpty()) return true;
    BulkScreenView()->ShowMessage(FNoCriterion);
    return false;
}

void TBulkScreenController::OnClick_ExecuteSelect() {
    if (!SelectionCriteriaIsCorrect()) return;
    TBulkScreenView* view = BulkScreenView();
    std::optional<int> count;
    try {
        WithoutRepaint([&] {
            try {
                count = SearchList();
            } catch (...) {
                // No half list is left behind the criteria: the next search starts empty.
                EmptyList();
                throw;
            }
        });
    } catch (const EInvalidCriterion& refused) {
        view->ShowMessage(refused.Message());
        return;
    }
    if (count) {
        view->TextSelection->setText(QString::number(*count));
        PresentColumns();
    }
    view->SetFormMode(TMode::fmEdit);
    view->Grid->setFocus();
}

void TBulkScreenController::OnClick_Cancel() {
    const QString question = CancelQuestion();
    if (!question.isEmpty() && !Confirmed(question)) return;
    ClearList();
}

void TBulkScreenController::ClearList() {
    TBulkScreenView* view = BulkScreenView();
    EmptyList();
    FLastStatement.clear();
    view->TextSelection->clear();
    if (view->Memo) {
        view->Memo->clear();
        view->Memo->hide();
    }
    view->Grid->show();
    view->SetFormMode(TMode::fmView);
}

void TBulkScreenController::OnClick_ViewQuery() {
    TBulkScreenView* view = BulkScreenView();
    if (view->Memo) ToggleQueryView(*view->Memo, *view->Grid, FLastStatement.join(QLatin1Char('\n')));
}
