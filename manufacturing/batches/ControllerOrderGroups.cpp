#include "ControllerOrderGroups.h"

#include "ControllerReporting.h"
#include "ControllerWorkflows.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.PopupPlacement.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TypedEntries.h"
#include "IntlDocumentServices.h"
#include "ViewDocumentStates.h"
#include "ViewOrderGroups.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

void SetHeaders(QStandardItemModel& AModel, QTableView* AGrid, const std::vector<TGroupColumn>& AColumns) {
    AModel.setColumnCount(int(AColumns.size()));
    for (std::size_t i = 0; i < AColumns.size(); ++i) {
        AModel.setHeaderData(int(i), Qt::Horizontal, AColumns[i].Header);
        // Never narrower than its heading.
        AGrid->setColumnWidth(int(i),
                              qMax(AColumns[i].Width, AGrid->horizontalHeader()->sectionSizeHint(int(i))));
    }
}

// Counts are whole numbers, whatever the quantity format of their column.
QString CellText(const TOrmField& AField) {
    return AField.Kind() == ftInteger && !AField.IsNull() ? QString::number(AField.AsInteger())
                                                          : AField.DisplayText();
}

QList<QStandardItem*> RowOf(const TCustomOrm& ARecord, const std::vector<TGroupColumn>& AColumns) {
    QList<QStandardItem*> row;
    for (const TGroupColumn& column : AColumns) {
        const TOrmField& field = ARecord.Field(QLatin1String(column.Field));
        auto* item = new QStandardItem(CellText(field));
        if (field.Kind() == ftFMTBcd || field.Kind() == ftInteger)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row << item;
    }
    return row;
}

} // namespace

TOrderGroupsController::TOrderGroupsController(TSetup& ASetup, TOrderGroupScreenKind AKind)
    : TModuleController(ASetup), FKind(std::move(AKind)) {
    CreateModuleMng(FKind.Module, TAppGroup::agInvoicing);
    FWorkflow = std::make_unique<TWorkflowsController>(ASetup);
    FWorkflow->SetDocumentType(FKind.DocumentType);
}

TOrderGroupsController::~TOrderGroupsController() = default;

TOrderGroupsView* TOrderGroupsController::GroupsView() const {
    return static_cast<TOrderGroupsView*>(View());
}

const THeaderOrm* TOrderGroupsController::ShownGroup() const {
    return FEditItem ? FEditItem.get() : FShowItem.get();
}

bool TOrderGroupsController::Editing() const {
    return GroupsView() && GroupsView()->Mode() == TMode::fmEdit;
}

QString TOrderGroupsController::IdColumn() const {
    return GroupsModel().Tables().IdColumn;
}

QString TOrderGroupsController::ShownId() const {
    return FShowItem ? FShowItem->Field(IdColumn()).AsString() : QString();
}

void TOrderGroupsController::Run() {
    TModuleController::Run();
    TOrderGroupsView* view = GroupsView();
    const auto show = [view](const QString& AText) { view->ShowMessage(AText); };
    GroupsModel().SetShowMessage(show);
    FWorkflow->SetOnShowMessage(show);
    WireView();
    view->ShowSearchPage();
    view->GridMain->setFocus();
}

TFormModuleView* TOrderGroupsController::CreateModuleView() {
    TOrderGroupsView* view = NewView();
    view->GridMain->setModel(&FListModel);
    view->LinesGrid->setModel(&FLinesModel);
    return view;
}

void TOrderGroupsController::RegisterControls() {
    TOrderGroupsView* view = GroupsView();
    for (QWidget* control : std::initializer_list<QWidget*>{
             view->BtnDsgReports, view->BtnAttachOrders, view->BtnRemoveOrder, view->ImageRefreshEdit,
             view->BtnBackToSearch, view->DropTargetOrderMnf, view->BtnNextState, view->GridMain,
             view->BtnFirst, view->BtnPrior, view->BtnNext, view->BtnLast, view->BtnEditPage,
             view->BtnQuickNew, view->ImageRefreshSearch, view->EditSearch})
        view->ModeListAdd(control, TMode::fmView);
    view->ModeListAdd(NumberEdit(), TMode::fmEdit, {TValidationType::vtNotEmpty});
    view->ModeListAdd(view->MemoNOTES, TMode::fmEdit);
    view->ModeListAdd(view->EditDS_DOC_STATE, TMode::fmReadOnly);
    RegisterKindControls();
    view->ModeListAdd(view->BtnDsgReports, ProfileStatus(QStringLiteral("AllowReportDesign"), TMode::fmView));
}

void TOrderGroupsController::WireView() {
    TOrderGroupsView* view = GroupsView();
    const auto wire = [this](QAbstractButton* AButton, auto AHandler) {
        GuardedConnect(AButton, &QAbstractButton::clicked, AHandler);
    };
    wire(view->BtnNextState, [this] { OnClick_NextState(); });
    wire(view->BtnAttachOrders, [this] { OnClick_AttachOrders(TfwTools::IsShiftKeyPressed()); });
    wire(view->BtnRemoveOrder, [this] { OnClick_RemoveOrder(); });
    wire(view->BtnDsgReports, [this] { OnClick_ReportsDesign(); });
    wire(view->ImageRefreshEdit, [this] { OnClick_Refresh(); });
    wire(view->ImageRefreshSearch, [this] { OnClick_Refresh(); });
    wire(view->ImageHelp, [this] { ShowHelp(); });
    wire(view->ImageHelpSearch, [this] { ShowHelp(); });
    wire(view->BtnFirst, [this] { GoTo(0); });
    wire(view->BtnPrior, [this] { GoTo(CurrentRow() - 1); });
    wire(view->BtnNext, [this] { GoTo(CurrentRow() + 1); });
    wire(view->BtnLast, [this] { GoTo(int(FList.size()) - 1); });
    wire(view->BtnBackToSearch, [view] { view->ShowSearchPage(); });
    wire(view->BtnEditPage, [this] { ShowEditPageOnLines(); });
    wire(view->BtnQuickNew, [this, view] {
        view->ShowEditPage();
        OnClick_New();
    });
    GuardedConnect(view->GridMain, &QAbstractItemView::doubleClicked, [this] { ShowEditPageOnLines(); });
    GuardedConnect(view->GridMain->selectionModel(), &QItemSelectionModel::currentRowChanged,
                   [this](const QModelIndex& ACurrent) {
                       if (!Editing()) ShowRow(ACurrent.row());
                   });
}

void TOrderGroupsController::ShowEditPageOnLines() {
    TOrderGroupsView* view = GroupsView();
    view->ShowEditPage();
    view->TabDetails->setCurrentWidget(view->TabLines);
    view->LinesGrid->setFocus();
}

void TOrderGroupsController::SetIntlViewTexts() {
    TModuleController::SetIntlViewTexts();
    ApplyKindTexts();
    if (FShowItem) ShowRecord(ShownGroup());
    ApplyColumns();
    GroupsView()->RefreshKeyToolTips();
}

void TOrderGroupsController::ApplyGroupTexts(const TGroupTexts& ATexts, TGroupLabels ALabels) {
    TOrderGroupsView* view = GroupsView();
    view->setWindowTitle(ATexts.Caption);
    for (const auto& [field, text] : ALabels)
        if (QLabel* label = view->Label(QLatin1String(field))) label->setText(*text);
    view->BtnAttachOrders->setText(ATexts.AttachOrders);
    view->BtnRemoveOrder->setText(ATexts.RemoveOrder);
    view->BtnReport->setText(ATexts.Report);
    view->BtnDsgReports->setText(ATexts.DsgReports);
    view->BtnNextState->setText(ATexts.NextState);
    view->BtnEditPage->setText(ATexts.EditPage);
    view->BtnQuickNew->setText(ATexts.QuickNew);
    view->BtnBackToSearch->setText(ATexts.BackToSearch);
    view->TabDetails->setTabText(0, ATexts.TabLines);
}

void TOrderGroupsController::ApplyColumns() {
    TOrderGroupsView* view = GroupsView();
    SetHeaders(FListModel, view->GridMain, ListColumns());
    SetHeaders(FLinesModel, view->LinesGrid, OrderColumns());
}

// Search and the shown group

void TOrderGroupsController::Search(const QString& AText) {
    const QString keep = FSavedID.isEmpty() ? ShownId() : FSavedID;
    TOrderGroupsView* view = GroupsView();
    view->setUpdatesEnabled(false);
    ReadList(AText, FList);
    {
        const QSignalBlocker quiet(view->GridMain->selectionModel());
        const std::vector<TGroupColumn> columns = ListColumns();
        FListModel.removeRows(0, FListModel.rowCount());
        for (const auto& group : FList)
            FListModel.appendRow(RowOf(*group, columns));
        ApplyColumns();
    }
    view->setUpdatesEnabled(true);
    ShowRow(FList.empty() ? -1 : qMax(0, RowOfGroup(keep)));
}

void TOrderGroupsController::SearchAndLocate(const QString& AIdGroup) {
    FSavedID = AIdGroup;
    Search(GroupsView()->EditSearch->text());
    FSavedID.clear();
}

int TOrderGroupsController::CurrentRow() const {
    const QModelIndex current = GroupsView()->GridMain->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TOrderGroupsController::GoTo(int ARow) {
    if (Editing() || RefusedWhenEmpty()) return;
    ShowRow(std::clamp(ARow, 0, int(FList.size()) - 1));
}

void TOrderGroupsController::ShowRow(int ARow) {
    TOrderGroupsView* view = GroupsView();
    if (ARow < 0 || ARow >= int(FList.size())) {
        FShowItem.reset();
        ShowRecord(nullptr);
        FLinesModel.removeRows(0, FLinesModel.rowCount());
        view->TreeViewPreviousStates->clear();
        return;
    }
    if (CurrentRow() != ARow) {
        const QSignalBlocker quiet(view->GridMain->selectionModel());
        view->GridMain->selectRow(ARow);
        view->GridMain->setCurrentIndex(FListModel.index(ARow, 0));
    }
    FShowItem = Copy(*FList[size_t(ARow)]);
    RefreshEditPage();
}

void TOrderGroupsController::RefreshEditPage() {
    if (!FShowItem) return;
    ReadDetails(*FShowItem, FHistory);
    TOrderGroupsView* view = GroupsView();
    view->setUpdatesEnabled(false);
    ShowRecord(FShowItem.get());
    FillLines();
    FillPreviousStates();
    view->setUpdatesEnabled(true);
}

void TOrderGroupsController::ShowRecord(const THeaderOrm* AGroup) {
    ShowBoundRecord(FBindings, AGroup);
    ShowBoundRecord(FFigureBindings, AGroup, true);
    if (AGroup)
        for (const TEditorBinding& figure : FFigureBindings)
            if (auto* edit = qobject_cast<QLineEdit*>(figure.Editor))
                edit->setText(CellText(AGroup->Field(figure.Field)));
}

void TOrderGroupsController::ShowDays(const THeaderOrm* AGroup,
                                      std::initializer_list<std::pair<QLineEdit*, const char*>> ADays) {
    if (!AGroup) return;
    for (const auto& [edit, field] : ADays)
        if (!AGroup->Field(QLatin1String(field)).IsNull())
            edit->setText(AGroup->Field(QLatin1String(field))
                              .AsDateTime()
                              .date()
                              .toString(QStringLiteral("dd/MM/yyyy")));
}

void TOrderGroupsController::FillLines() {
    TOrderGroupsView* view = GroupsView();
    const std::vector<TGroupColumn> columns = OrderColumns();
    FLinesModel.removeRows(0, FLinesModel.rowCount());
    if (FShowItem)
        for (qsizetype i = 0; i < FShowItem->LineCount(); ++i)
            FLinesModel.appendRow(RowOf(FShowItem->LineAt(i), columns));
    SetHeaders(FLinesModel, view->LinesGrid, columns);
    if (FLinesModel.rowCount() > 0) view->LinesGrid->setCurrentIndex(FLinesModel.index(0, 0));
}

void TOrderGroupsController::FillPreviousStates() {
    QTreeWidget* tree = GroupsView()->TreeViewPreviousStates;
    tree->clear();
    for (int i = 0; i < int(FHistory.size()); ++i) {
        const TCustomOrm& state = *FHistory[size_t(i)];
        auto* item = new QTreeWidgetItem(tree);
        item->setData(0, Qt::UserRole, i);
        item->setSizeHint(0, QSize(0, TDocumentStateRow::Height));
        auto* row = new TDocumentStateRow(tree);
        row->setObjectName(FKind.StateStyle);
        row->SetText(QStringLiteral("textDS_STATE"),
                     state.Field(QStringLiteral("DS_DOC_STATE")).DisplayText());
        row->SetText(QStringLiteral("textDTT_CHANGE"),
                     state.Field(QStringLiteral("DTT_CHANGE")).DisplayText());
        row->SetText(QStringLiteral("textCD_USER"), state.Field(QStringLiteral("CD_USER")).DisplayText());
        tree->setItemWidget(item, 0, row);
    }
}

TCustomOrm* TOrderGroupsController::SelectedRecord() {
    return FShowItem.get();
}

void TOrderGroupsController::OnClick_Refresh() {
    if (Editing()) return;
    SearchAndLocate(ShownId());
}

void TOrderGroupsController::Locate(const QString&, const QVariant& KeyValues, TLocateOptions) {
    const QString id = FirstKeyValue(KeyValues);
    if (id.isEmpty()) return;
    TOrderGroupsView* view = GroupsView();
    const TIntlCommon common(Setup().Language());
    if (Editing()) {
        view->ShowMessage(common.TextMustNotBeInEditMode);
        return;
    }
    if (!view->EditSearch->text().trimmed().isEmpty()) {
        view->EditSearch->clear();
        Search(QString());
    }
    // A group stored since the list was read (a conversion's) is found once it is read again.
    int row = RowOfGroup(id);
    if (row < 0) {
        Search(view->EditSearch->text());
        row = RowOfGroup(id);
    }
    if (row < 0) {
        view->ShowMessage(common.TextRecordNotFound);
        return;
    }
    ShowRow(row);
    if (view->IsSearchPageShown()) view->ShowEditPage();
}

int TOrderGroupsController::RowOfGroup(const QString& AId) const {
    const QString column = IdColumn();
    for (int i = 0; i < int(FList.size()); ++i)
        if (FList[size_t(i)]->Field(column).AsString() == AId) return i;
    return -1;
}

void TOrderGroupsController::MessageListener(int ASenderID, int AMessageID) {
    TModuleController::MessageListener(ASenderID, AMessageID);
    if (AMessageID != TControllersManager::MsgRowChanged || ASenderID != int(FKind.PickerModule) ||
        !FShowItem || Editing())
        return;
    // The picker added orders: the group and its orders as stored now.
    if (!ReadAgain(*FShowItem)) return;
    RefreshEditPage();
}

// Editing

void TOrderGroupsController::OnClick_New() {
    TOrderGroupsView* view = GroupsView();
    if (FShowItem) FSavedID = ShownId();
    NumberEdit()->setReadOnly(false);
    view->SetFormMode(TMode::fmEdit);
    view->TabDetails->setCurrentWidget(view->TabLines);
    FEditItem = NewGroup();
    ShowRecord(FEditItem.get());
    view->EditDS_DOC_STATE->clear();
    FLinesModel.removeRows(0, FLinesModel.rowCount());
    view->TreeViewPreviousStates->clear();
    view->LinesGrid->setFocus();
    FDocState = TEditState::esAppend;
}

void TOrderGroupsController::OnClick_Modify() {
    TOrderGroupsView* view = GroupsView();
    if (!FShowItem) {
        view->ShowMessage(TIntlCommon(Setup().Language()).TextTheTableIsEmpty);
        return;
    }
    FEditItem = Copy(*FShowItem);
    FEditItem->Edit();
    FDocState = TEditState::esEdit;
    view->SetFormMode(TMode::fmEdit);
    NumberEdit()->setReadOnly(true);
    DescriptionEdit()->setFocus();
}

void TOrderGroupsController::OnClick_Accept() {
    TOrderGroupsView* view = GroupsView();
    if (!FEditItem || !view->Validate()) return;
    if (!ReadBoundEdits(FEditBindings, *FEditItem, *view)) return;
    try {
        if (!StoreEdits(*FEditItem, FDocState == TEditState::esAppend ? nullptr : FShowItem.get())) return;
    } catch (const EcvRecordChangedByAnotherUser&) {
        ShowStoredStateAfter(TIntlDocumentServices(Setup().Language()).TextChangedByAnotherUser);
        return;
    }
    const QString id = FEditItem->Field(IdColumn()).AsString();
    FEditItem.reset();
    FDocState = TEditState::esNone;
    view->SetFormMode(TMode::fmView);
    SearchAndLocate(id);
}

// Another user saved the group first: the edit ends and the group is shown as stored
// now, with what the user typed beside the refusal for re-entry.
void TOrderGroupsController::ShowStoredStateAfter(const QString& ARefusal) {
    TOrderGroupsView* view = GroupsView();
    const QString id = ShownId();
    auto found = Copy(*FShowItem);
    const QString entries = TypedEntriesText(
        *FEditItem, *found,
        [this](TCustomOrm& ARecord) {
            ShowBoundRecord(FEditBindings, &ARecord);
            ReadBoundEdits(FEditBindings, ARecord);
        },
        [this](const QString& AField) { return BoundCaption(FEditBindings, AField); }, Setup().Language());
    FEditItem.reset();
    FDocState = TEditState::esNone;
    view->SetFormMode(TMode::fmView);
    SearchAndLocate(id);
    ShowRefusalWithEntries(*view, ARefusal, entries);
}

void TOrderGroupsController::OnClick_Cancel() {
    FEditItem.reset();
    GroupsView()->SetFormMode(TMode::fmView);
    FDocState = TEditState::esNone;
    SearchAndLocate(FSavedID.isEmpty() ? ShownId() : FSavedID);
}

void TOrderGroupsController::OnClick_Delete() {
    TOrderGroupsView* view = GroupsView();
    const TIntlCommon common(Setup().Language());
    if (!FShowItem) {
        view->ShowMessage(common.TextTheTableIsEmpty);
        return;
    }
    if (TMessage::Confirmation(view, AskForDeleteText(), TBtnMessage::mbNo) != TModalResult::mrYes) return;
    try {
        GroupsModel().DeleteGroup(ShownId());
    } catch (const Exception& e) {
        throw EcvModelDeleteImpossible(common.TextWasImposibleDeleteIt, e.Message());
    }
    FShowItem.reset();
    BroadcastMessage(int(FKind.Module), TControllersManager::MsgRowChanged);
    Search(view->EditSearch->text());
}

// Commands of the shown group

bool TOrderGroupsController::RefusedWhenEmpty() {
    if (FShowItem) return false;
    GroupsView()->ShowMessage(TIntlCommon(Setup().Language()).TextTheTableIsEmpty);
    return true;
}

void TOrderGroupsController::OnClick_NextState() {
    if (Editing() || RefusedWhenEmpty()) return;
    TOrderGroupsView* view = GroupsView();
    QMenu* menu = view->PopupMenuNextState;
    menu->clear();
    FNextStateItems.clear();
    FWorkflow->FeedNextStates(FShowItem->Field(QStringLiteral("CD_DOC_STATE")).AsString());
    for (const QString& state : FWorkflow->NextStates()) {
        auto* item = new QAction(menu);
        FWorkflow->ConfigureMenuItem(*item, state);
        GuardedConnect(item, &QAction::triggered, [this, state] { OnClick_ChangeState(state); });
        menu->addAction(item);
        FNextStateItems << item;
    }
    PopupBesideButton(*menu, *view->BtnNextState);
}

void TOrderGroupsController::OnClick_ChangeState(const QString& ANewState) {
    if (Editing() || !FShowItem) return;
    const QString id = ShownId();
    FWorkflow->ChangeStateTo(FShowItem->Field(QStringLiteral("CD_DOC_STATE")).AsString(), id, ANewState);
    SearchAndLocate(id);
}

TConfirmSearchEvent TOrderGroupsController::PickerHook() {
    return TConfirmSearchEvent(this, [](TCustomController&, TCustomOrm*) {});
}

void TOrderGroupsController::OnClick_AttachOrders(bool AShift) {
    if (Editing() || RefusedWhenEmpty() || !CallerManager()) return;
    TControllersManager& manager = *CallerManager();
    const int index =
        manager.Instantiate(TControllerClass::Named(FKind.PickerScreen), PickerHook(), Setup(), AShift);
    SetPickerTarget(manager.Controllers(index), ShownId());
}

void TOrderGroupsController::OnClick_RemoveOrder() {
    if (Editing() || RefusedWhenEmpty()) return;
    const QModelIndex current = GroupsView()->LinesGrid->currentIndex();
    if (!current.isValid() || current.row() >= FShowItem->LineCount()) {
        const bool es = IsSpanishLanguage(Setup().Language());
        const char* const text =
            FShowItem->LineCount() == 0
                ? (es ? "No tiene pedidos que quitar." : "There is no order in it to remove.")
                : (es ? "Seleccione primero el pedido que quitar." : "Select first the order to remove.");
        GroupsView()->ShowMessage(QString::fromUtf8(text));
        return;
    }
    const QString order = FShowItem->LineAt(current.row()).Field(QStringLiteral("ID_ORD_MNF")).AsString();
    // Refused, the group is shown as stored now.
    const bool removed = GroupsModel().ExcludeOrder(order, ShownId());
    SearchAndLocate(ShownId());
    if (removed) BroadcastMessage(int(FKind.Module), TControllersManager::MsgRowChanged);
}

void TOrderGroupsController::OnClick_Report() {
    if (Editing()) return;
    OpenReports(false);
}

void TOrderGroupsController::OnClick_ReportsDesign() {
    if (Editing()) return;
    OpenReports(true);
}

void TOrderGroupsController::ViewClosing() {
    TOrderGroupsView* view = GroupsView();
    view->GridMain->setModel(nullptr);
    view->LinesGrid->setModel(nullptr);
}
