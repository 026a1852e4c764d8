#include "ControllerAdminScreen.h"

#include "ControllerListProfiles.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.DBListModel.h"
#include "ViewAdminScreen.h"
#include "ViewStyledRows.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

// TAdminListModel

void TAdminListModel::SetHeaders(const QStringList& AHeaders) {
    if (AHeaders.size() != FHeaders.size()) {
        beginResetModel();
        FHeaders = AHeaders;
        endResetModel();
        return;
    }
    FHeaders = AHeaders;
    if (!FHeaders.isEmpty()) emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(FHeaders.size()) - 1);
}

void TAdminListModel::Reset(int ARows, TCell ACell) {
    beginResetModel();
    FRows = ARows;
    FCell = std::move(ACell);
    endResetModel();
}

int TAdminListModel::rowCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : FRows;
}

int TAdminListModel::columnCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : static_cast<int>(FHeaders.size());
}

QVariant TAdminListModel::data(const QModelIndex& AIndex, int ARole) const {
    if (ARole != Qt::DisplayRole || !AIndex.isValid() || !FCell) return {};
    return FCell(AIndex.row(), AIndex.column());
}

QVariant TAdminListModel::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const {
    if (ARole != Qt::DisplayRole || AOrientation != Qt::Horizontal) return {};
    return FHeaders.value(ASection);
}

// TAdminScreenController

TAdminScreenController::~TAdminScreenController() = default;

TAdminScreenView* TAdminScreenController::AdminView() const {
    return static_cast<TAdminScreenView*>(View());
}

void TAdminScreenController::MessageListener(int ASenderID, int AMessageID) {
    TModuleController::MessageListener(ASenderID, AMessageID);
    if (AMessageID == TControllersManager::MsgLanguageChanged && FChild)
        FChild->MessageListener(ASenderID, AMessageID);
}

void TAdminScreenController::Search(const QString& AText) {
    TAdminScreenView* view = AdminView();
    view->setUpdatesEnabled(false);
    const auto endUpdate = qScopeGuard([view] { view->setUpdatesEnabled(true); });
    ListModel().ExecuteSearch(AText);
    ReadList();
}

void TAdminScreenController::FillList() {
    ListModel().Refresh();
    ReadList();
}

bool TAdminScreenController::ValidateView() {
    if (AdminView()->Validate()) return true;
    if (AdminView()->Erroneous()) AdminView()->Erroneous()->setFocus();
    return false;
}

int TAdminScreenController::SelectedRow() const {
    const QModelIndex current = AdminView()->GridMain->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TAdminScreenController::SelectRow(int ARow) {
    QTableView* grid = AdminView()->GridMain;
    if (ARow < 0 || ARow >= FRows.rowCount()) return;
    grid->setCurrentIndex(FRows.index(ARow, 0));
    grid->selectRow(ARow);
}

void TAdminScreenController::Navigate(int ARow) {
    SelectRow(qBound(0, ARow, FRows.rowCount() - 1));
}

void TAdminScreenController::GoToEditPage() {
    AdminView()->ShowEditPage();
    AdminView()->GridMain->setFocus();
}

void TAdminScreenController::WireAdminView() {
    TAdminScreenView* view = AdminView();
    view->GridMain->setModel(&FRows);
    const auto onClick = [this](QAbstractButton* AButton, std::function<void()> AHandler) {
        connect(AButton, &QAbstractButton::clicked, this, [this, AHandler] { Guard(AHandler); });
    };
    onClick(view->BtnGoEdition, [this] { GoToEditPage(); });
    onClick(view->BtnGoSearch, [this] { AdminView()->ShowSearchPage(); });
    onClick(view->BtnFirst, [this] { Navigate(0); });
    onClick(view->BtnLast, [this] { Navigate(FRows.rowCount() - 1); });
    onClick(view->BtnPrior, [this] { Navigate(SelectedRow() - 1); });
    onClick(view->BtnNext, [this] { Navigate(SelectedRow() + 1); });
    onClick(view->ImageHelpSearch, [this] { ShowHelp(); });
    onClick(view->ImageHelpEdit, [this] { ShowHelp(); });
    onClick(view->BtnIncludeProfile, [this] { IncludeAssignment(); });
    onClick(view->BtnExcludeProfile, [this] { ExcludeAssignment(); });
    connect(view->GridMain->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { Guard([this] { ShowSelected(); }); });
    connect(view->GridMain, &QTableView::doubleClicked, this,
            [this] { Guard([this] { HookMethod().IsAssigned() ? ConfirmChoice() : GoToEditPage(); }); });
    view->TreeViewProfiles->setEnabled(true);
}

void TAdminScreenController::ShowAssignments(TUserEnterpriseProfileList AAssignments,
                                             const TAssignmentRowStyle& AStyle) {
    FAssignments = std::move(AAssignments);
    ShowAssignmentRows(*AdminView()->TreeViewProfiles, AStyle, FAssignments, AStyle.FirstText);
}

void TAdminScreenController::SetRowStyle(std::unique_ptr<TStyledRow> ARow,
                                         std::function<void(TStyledRow& ARow, int ARecord)> AFill) {
    TStyledRow::Use(*AdminView()->GridMain, std::move(ARow),
                    [this, fill = std::move(AFill)](TStyledRow& ARow, const QModelIndex& AIndex) {
                        if (AIndex.row() < FRows.rowCount()) fill(ARow, AIndex.row());
                    });
}

void TAdminScreenController::ExcludeAssignment() {
    QTreeWidget* tree = AdminView()->TreeViewProfiles;
    if (tree->topLevelItemCount() == 0) return;
    const QTreeWidgetItem* row = tree->currentItem();
    if (!row || !row->isSelected()) {
        AdminView()->ShowMessage(TextSelectAProfile());
        return;
    }
    DeleteAssignment(*FAssignments[static_cast<size_t>(AssignmentRowIndex(row))]);
    ShowSelected();
}

TResultModalEvent TAdminScreenController::ChildResult(std::function<void(int AResult)> AOnResult) {
    return [opener = QPointer<TAdminScreenController>(this), AOnResult](QObject* ASender, int AResult) {
        const auto freeChild = qScopeGuard([ASender] { ASender->deleteLater(); });
        if (!opener) return;
        opener->FChild = nullptr;
        const auto enable = qScopeGuard([&opener] {
            if (opener && opener->AdminView()) opener->AdminView()->SetChildOpen(false);
        });
        if (AOnResult) AOnResult(AResult);
    };
}

void TAdminScreenController::RunChild(TViewController* AChild) {
    FChild = AChild;
    AdminView()->SetChildOpen(true);
    // A window that fails to open leaves the screen as it was.
    auto failed = qScopeGuard([this, AChild] {
        FChild = nullptr;
        AdminView()->SetChildOpen(false);
        AChild->deleteLater();
    });
    AChild->Run();
    failed.dismiss();
}

void TAdminScreenController::OpenPicker(TListProfilesController* APicker) {
    APicker->SetHookMethod(TConfirmSearchEvent(this, [this](TCustomController&, TCustomOrm* AChosen) {
        if (AChosen) AssignmentChosen(static_cast<TUserEnterpriseProfileOrm&>(*AChosen));
    }));
    APicker->SetOnResult(ChildResult());
    RunChild(APicker);
}
