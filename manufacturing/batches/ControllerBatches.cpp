#include "ControllerBatches.h"

#include "ControllerFactoryReports.h"
#include "ControllerListOrdersForBatches.h"
#include "ControllerReporting.h"
#include "ControllerWorkflows.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.PopupPlacement.h"
#include "Corvelan.Setup.h"
#include "DocumentTypes.h"
#include "ViewBatches.h"
#include "ViewDocumentStates.h"

#include <QAction>
#include <QComboBox>
#include <QDate>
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

const QString IdBatch = QStringLiteral("ID_BATCH");
const QString PickerScreen = QStringLiteral("TListOrdersForBatchesController");
const QString FactoryReportsScreen = QStringLiteral("TFactoryReportsController");
// The printed batches and the reports of the screen.
const QString BatchReports = QStringLiteral("BATCHES_DOCUMS");

// A list's columns: field, its header in the texts, width.
struct TListColumn {
    const char* Field;
    QString TIntlBatches::*Header;
    int Width;
};

const TListColumn BatchColumns[] = {{"NM_BATCH", &TIntlBatches::LabelNM_BATCH, 80},
                                    {"UID_BATCH", &TIntlBatches::LabelUID_BATCH, 80},
                                    {"COLOR_CODE", &TIntlBatches::LabelCOLOR_CODE, 80},
                                    {"DTE_START", &TIntlBatches::LabelDTE_START, 90},
                                    {"DS_BATCH", &TIntlBatches::LabelDS_BATCH, 250},
                                    {"DTE_FINISHED", &TIntlBatches::LabelDTE_FINISHED, 90},
                                    {"DS_DOC_STATE", &TIntlBatches::HeaderDescription, 120},
                                    {"IMP_RAW", &TIntlBatches::LabelIMP_RAW, 80},
                                    {"QTY_ITEMS", &TIntlBatches::LabelQTY_ITEMS, 80},
                                    {"QTY_PIECES", &TIntlBatches::LabelQTY_PIECES, 80}};

const TListColumn OrderColumns[] = {{"CD_SERIES", &TIntlBatches::HeaderSeries, 60},
                                    {"NM_ORD_MNF", &TIntlBatches::HeaderOrder, 80},
                                    {"CD_DOC_STATE", &TIntlBatches::HeaderState, 80},
                                    {"DTE_ORD_MNF", &TIntlBatches::HeaderDate, 90},
                                    {"CD_CUSTOMER", &TIntlBatches::HeaderCode, 90},
                                    {"DS_CUSTOMER", &TIntlBatches::HeaderCustomer, 300},
                                    {"IMP_TOTAL", &TIntlBatches::HeaderImport, 90},
                                    {"CITY", &TIntlBatches::HeaderCity, 80},
                                    {"PROVINCE", &TIntlBatches::HeaderProvince, 80},
                                    {"DTE_BATCH_INCL", &TIntlBatches::HeaderDateIncl, 90},
                                    {"DTE_ESTIMATED", &TIntlBatches::HeaderDateEstimated, 90}};

template <std::size_t N>
void SetHeaders(QStandardItemModel& AModel, QTableView* AGrid, const TListColumn (&AColumns)[N],
                const TIntlBatches& AIntl) {
    AModel.setColumnCount(int(N));
    for (std::size_t i = 0; i < N; ++i) {
        AModel.setHeaderData(int(i), Qt::Horizontal, AIntl.*AColumns[i].Header);
        AGrid->setColumnWidth(int(i), AColumns[i].Width);
    }
}

template <std::size_t N>
QList<QStandardItem*> RowOf(const TCustomOrm& ARecord, const TListColumn (&AColumns)[N]) {
    QList<QStandardItem*> row;
    for (const TListColumn& column : AColumns) {
        const TOrmField& field = ARecord.Field(QLatin1String(column.Field));
        auto* item = new QStandardItem(field.DisplayText());
        if (field.Kind() == ftFMTBcd || field.Kind() == ftInteger)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row << item;
    }
    return row;
}

} // namespace

TBatchesController::TBatchesController(TSetup& ASetup) : TModelController(ASetup) {
    CreateModuleMng(TAppModule::amBatches, TAppGroup::agInvoicing);
    SetModel(std::make_unique<TBatchesModel>(*ASetup.DBController(), ASetup.DisplayFormats(),
                                             ASetup.Language(), false));
    Model().DoInitialize();
    FPrinted = std::make_unique<TBatchReportsModel>(Model(), ASetup.DisplayFormats());
    FWorkflow = std::make_unique<TWorkflowsController>(ASetup);
    FWorkflow->SetDocumentType(DocumentTypes::Batches);
    FIntl = std::make_unique<TIntlBatches>(ASetup.Language());
}

TBatchesController::~TBatchesController() = default;

TBatchesView* TBatchesController::BatchesView() const {
    return static_cast<TBatchesView*>(View());
}

const TBatchOrm* TBatchesController::Shown() const {
    return FEditItem ? FEditItem.get() : FShowItem.get();
}

bool TBatchesController::Editing() const {
    return BatchesView() && BatchesView()->Mode() == TMode::fmEdit;
}

QString TBatchesController::ShownId() const {
    return FShowItem ? FShowItem->Field(IdBatch).AsString() : QString();
}

TFormModuleView* TBatchesController::CreateModuleView() {
    auto* view = new TBatchesView;
    view->GridMain->setModel(&FListModel);
    view->LinesGrid->setModel(&FLinesModel);
    return view;
}

void TBatchesController::Run() {
    TModelController::Run();
    TBatchesView* view = BatchesView();
    const auto show = [view](const QString& AText) { view->ShowMessage(AText); };
    Model().SetShowMessage(show);
    FWorkflow->SetOnShowMessage(show);
    WireView();
    view->ShowSearchPage();
    view->GridMain->setFocus();
}

void TBatchesController::RegisterControls() {
    TBatchesView* view = BatchesView();
    FillColors();
    FBindings = {{view->EditNM_BATCH, QStringLiteral("NM_BATCH")},
                 {view->EditUID_BATCH, QStringLiteral("UID_BATCH")},
                 {view->EditDS_BATCH, QStringLiteral("DS_BATCH")},
                 {view->ComboBoxCOLOR_CODE, QStringLiteral("COLOR_CODE")},
                 {view->EditDTE_START, QStringLiteral("DTE_START")},
                 {view->EditDTE_FINISHED, QStringLiteral("DTE_FINISHED")},
                 {view->EditDS_DOC_STATE, QStringLiteral("DS_DOC_STATE")},
                 {view->MemoNOTES, QStringLiteral("NOTES")}};
    FEditBindings = {{view->EditNM_BATCH, QStringLiteral("NM_BATCH")},
                     {view->EditDS_BATCH, QStringLiteral("DS_BATCH")},
                     {view->ComboBoxCOLOR_CODE, QStringLiteral("COLOR_CODE")},
                     {view->EditDTE_START, QStringLiteral("DTE_START")},
                     {view->EditDTE_FINISHED, QStringLiteral("DTE_FINISHED")},
                     {view->MemoNOTES, QStringLiteral("NOTES")}};
    FFigureBindings = {{view->EditQTY_PIECES, QStringLiteral("QTY_PIECES")},
                       {view->EditQTY_ITEMS, QStringLiteral("QTY_ITEMS")},
                       {view->EditIMP_RAW, QStringLiteral("IMP_RAW")}};
    // While a batch is edited the list, the navigation and every command but Accept and
    // Cancel wait.
    for (QWidget* control : std::initializer_list<QWidget*>{
             view->BtnDsgReports, view->BtnFactoryReports, view->BtnAttachOrders, view->BtnRemoveOrder,
             view->ImageRefreshEdit, view->BtnBackToSearch, view->DropTargetOrderMnf, view->BtnNextState,
             view->GridMain, view->BtnFirst, view->BtnPrior, view->BtnNext, view->BtnLast, view->BtnEditPage,
             view->BtnQuickNew, view->ImageRefreshSearch, view->EditSearch})
        view->ModeListAdd(control, TMode::fmView);
    view->ModeListAdd(view->EditNM_BATCH, TMode::fmEdit, {TValidationType::vtNotEmpty});
    for (QWidget* control :
         std::initializer_list<QWidget*>{view->EditDS_BATCH, view->EditDTE_START, view->ComboBoxCOLOR_CODE,
                                         view->EditDTE_FINISHED, view->MemoNOTES})
        view->ModeListAdd(control, TMode::fmEdit);
    for (QWidget* control :
         std::initializer_list<QWidget*>{view->EditUID_BATCH, view->EditDS_DOC_STATE, view->EditQTY_PIECES,
                                         view->EditQTY_ITEMS, view->EditIMP_RAW})
        view->ModeListAdd(control, TMode::fmReadOnly);
    const TMode design =
        CallerManager() ? CallerManager()->OptionStatus(QStringLiteral("AllowReportDesign"), TMode::fmView)
                        : TMode::fmView;
    view->ModeListAdd(view->BtnDsgReports, design);
}

void TBatchesController::FillColors() {
    QComboBox* combo = BatchesView()->ComboBoxCOLOR_CODE;
    combo->clear();
    for (const TBatchColor& color : Model().ColorCodes())
        combo->addItem(color.Description, QString::number(color.Code));
    combo->setCurrentIndex(-1);
}

void TBatchesController::WireView() {
    TBatchesView* view = BatchesView();
    const auto wire = [this](QAbstractButton* AButton, auto AHandler) {
        GuardedConnect(AButton, &QAbstractButton::clicked, AHandler);
    };
    wire(view->BtnNextState, [this] { OnClick_NextState(); });
    wire(view->BtnAttachOrders, [this] { OnClick_AttachOrders(TfwTools::IsShiftKeyPressed()); });
    wire(view->BtnRemoveOrder, [this] { OnClick_RemoveOrder(); });
    wire(view->BtnFactoryReports, [this] { OnClick_FactoryReports(); });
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

void TBatchesController::ShowEditPageOnLines() {
    TBatchesView* view = BatchesView();
    view->ShowEditPage();
    view->TabDetails->setCurrentWidget(view->TabLines);
    view->LinesGrid->setFocus();
}

void TBatchesController::SetIntlViewTexts() {
    TModuleController::SetIntlViewTexts();
    TBatchesView* view = BatchesView();
    FIntl->ChangeLanguage(Setup().Language());
    const TIntlBatches& t = *FIntl;
    view->setWindowTitle(t.Caption);
    for (const auto& [field, text] :
         std::initializer_list<std::pair<const char*, const QString*>>{{"NM_BATCH", &t.LabelNM_BATCH},
                                                                       {"UID_BATCH", &t.LabelUID_BATCH},
                                                                       {"COLOR_CODE", &t.LabelCOLOR_CODE},
                                                                       {"DS_BATCH", &t.LabelDS_BATCH},
                                                                       {"DTE_START", &t.LabelDTE_START},
                                                                       {"DTE_FINISHED", &t.LabelDTE_FINISHED},
                                                                       {"IMP_RAW", &t.LabelIMP_RAW},
                                                                       {"QTY_PIECES", &t.LabelQTY_PIECES},
                                                                       {"QTY_ITEMS", &t.LabelQTY_ITEMS},
                                                                       {"NOTES", &t.LabelNOTES}})
        if (QLabel* label = view->Label(QLatin1String(field))) label->setText(*text);
    view->BtnAttachOrders->setText(t.BtnAttachOrders);
    view->BtnRemoveOrder->setText(t.BtnRemoveOrder);
    view->BtnFactoryReports->setText(t.BtnFactoryReports);
    view->BtnReport->setText(t.BtnReport);
    view->BtnDsgReports->setText(t.BtnDsgReports);
    view->BtnNextState->setText(t.BtnNextState);
    view->BtnEditPage->setText(t.BtnEditPage);
    view->BtnQuickNew->setText(t.BtnQuickNew);
    view->BtnBackToSearch->setText(t.BtnBackToSearch);
    view->TabDetails->setTabText(0, t.TabLines);
    FillColors();
    if (FShowItem) ShowRecord(Shown());
    ApplyColumns();
    view->RefreshKeyToolTips();
}

void TBatchesController::ApplyColumns() {
    TBatchesView* view = BatchesView();
    SetHeaders(FListModel, view->GridMain, BatchColumns, *FIntl);
    SetHeaders(FLinesModel, view->LinesGrid, OrderColumns, *FIntl);
}

// Search and the shown batch

void TBatchesController::Search(const QString& AText) {
    const QString keep = FSavedID_BATCH.isEmpty() ? ShownId() : FSavedID_BATCH;
    Model().ExecuteSearch(AText);
    FList.clear();
    for (; !Model().Eof(); Model().Next())
        FList.push_back(Model().GetCurrent());
    TBatchesView* view = BatchesView();
    const QSignalBlocker quiet(view->GridMain->selectionModel());
    FListModel.removeRows(0, FListModel.rowCount());
    for (const auto& batch : FList)
        FListModel.appendRow(RowOf(*batch, BatchColumns));
    ApplyColumns();
    int row = 0;
    for (int i = 0; i < int(FList.size()); ++i)
        if (FList[size_t(i)]->Field(IdBatch).AsString() == keep) row = i;
    ShowRow(FList.empty() ? -1 : row);
}

void TBatchesController::SearchAndLocate(const QString& AIdBatch) {
    FSavedID_BATCH = AIdBatch;
    Search(BatchesView()->EditSearch->text());
    FSavedID_BATCH.clear();
}

int TBatchesController::CurrentRow() const {
    const QModelIndex current = BatchesView()->GridMain->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TBatchesController::GoTo(int ARow) {
    if (Editing() || FList.empty()) return;
    ShowRow(std::clamp(ARow, 0, int(FList.size()) - 1));
}

void TBatchesController::ShowRow(int ARow) {
    TBatchesView* view = BatchesView();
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
    FShowItem = FList[size_t(ARow)]->Clone();
    RefreshEditPage();
}

void TBatchesController::RefreshEditPage() {
    if (!FShowItem) return;
    Model().LoadLines(*FShowItem);
    FHistory = Model().States(ShownId());
    ShowRecord(FShowItem.get());
    FillLines();
    FillPreviousStates();
}

void TBatchesController::ShowRecord(const TBatchOrm* ABatch) {
    TBatchesView* view = BatchesView();
    ShowBoundRecord(FBindings, ABatch);
    ShowBoundRecord(FFigureBindings, ABatch, true);
    if (!ABatch) view->ComboBoxCOLOR_CODE->setCurrentIndex(-1);
    // The start and the end are days: typed and shown without a time.
    for (const auto& [edit, field] :
         {std::pair{view->EditDTE_START, "DTE_START"}, std::pair{view->EditDTE_FINISHED, "DTE_FINISHED"}})
        if (ABatch && !ABatch->Field(QLatin1String(field)).IsNull())
            edit->setText(ABatch->Field(QLatin1String(field))
                              .AsDateTime()
                              .date()
                              .toString(QStringLiteral("dd/MM/yyyy")));
}

void TBatchesController::FillLines() {
    TBatchesView* view = BatchesView();
    FLinesModel.removeRows(0, FLinesModel.rowCount());
    if (FShowItem)
        for (const auto& line : FShowItem->Lines)
            FLinesModel.appendRow(RowOf(*line, OrderColumns));
    SetHeaders(FLinesModel, view->LinesGrid, OrderColumns, *FIntl);
    if (FLinesModel.rowCount() > 0) view->LinesGrid->setCurrentIndex(FLinesModel.index(0, 0));
}

void TBatchesController::FillPreviousStates() {
    QTreeWidget* tree = BatchesView()->TreeViewPreviousStates;
    tree->clear();
    for (int i = 0; i < int(FHistory.size()); ++i) {
        const TBatchStateOrm& state = *FHistory[size_t(i)];
        auto* item = new QTreeWidgetItem(tree);
        item->setData(0, Qt::UserRole, i);
        item->setSizeHint(0, QSize(0, TDocumentStateRow::Height));
        auto* row = new TDocumentStateRow(tree);
        row->setObjectName(QStringLiteral("BatchesDocStateStyle"));
        row->SetText(QStringLiteral("textDS_STATE"),
                     state.Field(QStringLiteral("DS_DOC_STATE")).DisplayText());
        row->SetText(QStringLiteral("textDTT_CHANGE"),
                     state.Field(QStringLiteral("DTT_CHANGE")).DisplayText());
        row->SetText(QStringLiteral("textCD_USER"), state.Field(QStringLiteral("CD_USER")).DisplayText());
        tree->setItemWidget(item, 0, row);
    }
}

TCustomOrm* TBatchesController::SelectedRecord() {
    return FShowItem.get();
}

void TBatchesController::OnClick_Refresh() {
    if (Editing()) return;
    SearchAndLocate(ShownId());
}

void TBatchesController::Locate(const QString&, const QVariant& KeyValues, TLocateOptions) {
    const QString id = FirstKeyValue(KeyValues);
    if (id.isEmpty()) return;
    TBatchesView* view = BatchesView();
    const TIntlCommon common(Setup().Language());
    if (Editing()) {
        view->ShowMessage(common.TextMustNotBeInEditMode);
        return;
    }
    if (!view->EditSearch->text().trimmed().isEmpty()) {
        view->EditSearch->clear();
        Search(QString());
    }
    for (int i = 0; i < int(FList.size()); ++i)
        if (FList[size_t(i)]->Field(IdBatch).AsString() == id) {
            ShowRow(i);
            if (view->IsSearchPageShown()) view->ShowEditPage();
            return;
        }
    view->ShowMessage(common.TextRecordNotFound);
}

void TBatchesController::MessageListener(int ASenderID, int AMessageID) {
    TModelController::MessageListener(ASenderID, AMessageID);
    if (AMessageID != TControllersManager::MsgRowChanged ||
        ASenderID != int(TAppModule::amListOrdersForBatches) || !FShowItem || Editing())
        return;
    // The picker added orders: the batch's figures and orders as stored now.
    if (!Model().Refresh(*FShowItem)) return;
    RefreshEditPage();
}

// Editing

void TBatchesController::OnClick_New() {
    TBatchesView* view = BatchesView();
    if (FShowItem) FSavedID_BATCH = ShownId();
    view->EditNM_BATCH->setReadOnly(false);
    view->SetFormMode(TMode::fmEdit);
    view->TabDetails->setCurrentWidget(view->TabLines);
    FEditItem = Model().NewBatch(QDate::currentDate());
    ShowRecord(FEditItem.get());
    view->EditDS_DOC_STATE->clear();
    FLinesModel.removeRows(0, FLinesModel.rowCount());
    view->TreeViewPreviousStates->clear();
    view->LinesGrid->setFocus();
    FDocState = TEditState::esAppend;
}

void TBatchesController::OnClick_Modify() {
    TBatchesView* view = BatchesView();
    if (!FShowItem) {
        view->ShowMessage(TIntlCommon(Setup().Language()).TextTheTableIsEmpty);
        return;
    }
    FEditItem = FShowItem->Clone();
    FEditItem->Edit();
    FDocState = TEditState::esEdit;
    view->SetFormMode(TMode::fmEdit);
    view->EditNM_BATCH->setReadOnly(true);
    view->EditDS_BATCH->setFocus();
}

bool TBatchesController::SaveEdits() {
    TBatchesView* view = BatchesView();
    if (!view->Validate()) return false;
    if (!ReadBoundEdits(FEditBindings, *FEditItem, *view)) return false;
    QString message;
    if (!Model().BusinessRulesValidate(*FEditItem, message)) {
        view->ShowMessage(message);
        return false;
    }
    if (FDocState == TEditState::esAppend) {
        try {
            Model().InsertBatch(*FEditItem);
        } catch (const EcvModelInsertImpossible& refused) {
            if (refused.Message() != QLatin1String(TBatchesModel::TextUidNotUnique)) throw;
            view->ComboBoxCOLOR_CODE->setFocus();
            view->ShowMessage(FIntl->TextUidNotUnique);
            return false;
        }
    } else {
        Model().UpdateBatch(*FEditItem, *FShowItem);
    }
    return true;
}

void TBatchesController::OnClick_Accept() {
    if (!FEditItem || !SaveEdits()) return;
    const QString id = FEditItem->Field(IdBatch).AsString();
    FEditItem.reset();
    FDocState = TEditState::esNone;
    BatchesView()->SetFormMode(TMode::fmView);
    SearchAndLocate(id);
}

void TBatchesController::OnClick_Cancel() {
    FEditItem.reset();
    BatchesView()->SetFormMode(TMode::fmView);
    FDocState = TEditState::esNone;
    SearchAndLocate(FSavedID_BATCH.isEmpty() ? ShownId() : FSavedID_BATCH);
}

void TBatchesController::OnClick_Delete() {
    TBatchesView* view = BatchesView();
    const TIntlCommon common(Setup().Language());
    if (!FShowItem) {
        view->ShowMessage(common.TextTheTableIsEmpty);
        return;
    }
    if (TMessage::Confirmation(view, FIntl->TextAskForDelete, TBtnMessage::mbNo) != TModalResult::mrYes)
        return;
    try {
        Model().DeleteBatch(ShownId());
    } catch (const Exception& e) {
        throw EcvModelDeleteImpossible(common.TextWasImposibleDeleteIt, e.Message());
    }
    FShowItem.reset();
    BroadcastMessage(int(TAppModule::amBatches), TControllersManager::MsgRowChanged);
    Search(view->EditSearch->text());
}

// Commands of the shown batch

void TBatchesController::OnClick_NextState() {
    if (Editing() || !FShowItem) return;
    TBatchesView* view = BatchesView();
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

void TBatchesController::OnClick_ChangeState(const QString& ANewState) {
    if (Editing() || !FShowItem) return;
    const QString id = ShownId();
    FWorkflow->ChangeStateTo(FShowItem->Field(QStringLiteral("CD_DOC_STATE")).AsString(), id, ANewState);
    SearchAndLocate(id);
}

void TBatchesController::OnClick_AttachOrders(bool AShift) {
    if (Editing() || !FShowItem || !CallerManager()) return;
    TControllersManager& manager = *CallerManager();
    const int index = manager.Instantiate(TControllerClass::Named(PickerScreen),
                                          TConfirmSearchEvent(this, [](TCustomController&, TCustomOrm*) {}),
                                          Setup(), AShift);
    if (auto* picker = dynamic_cast<TListOrdersForBatchesController*>(&manager.Controllers(index)))
        picker->FID_BATCH = ShownId();
}

void TBatchesController::OnClick_RemoveOrder() {
    if (Editing() || !FShowItem) return;
    const QModelIndex current = BatchesView()->LinesGrid->currentIndex();
    if (!current.isValid() || current.row() >= int(FShowItem->Lines.size())) return;
    const QString order =
        FShowItem->Lines[size_t(current.row())]->Field(QStringLiteral("ID_ORD_MNF")).AsString();
    if (!Model().ExcludeFromBatch(order)) return;
    SearchAndLocate(ShownId());
    BroadcastMessage(int(TAppModule::amBatches), TControllersManager::MsgRowChanged);
}

void TBatchesController::OnClick_FactoryReports() {
    if (Editing() || !FShowItem || !CallerManager()) return;
    TControllersManager& manager = *CallerManager();
    TCustomController& screen = manager.Controllers(
        manager.Instantiate(TControllerClass::Named(FactoryReportsScreen), Setup(), false));
    if (auto* reports = dynamic_cast<TFactoryReportsController*>(&screen))
        reports->SetBatch(*FShowItem->Clone());
}

void TBatchesController::OnClick_Report() {
    if (Editing()) return;
    FPrinted->SetBatch(ShownId());
    OpenModuleReports(Setup(), *FPrinted, BatchReports, *BatchesView(), FReportList, false, FIntl->Caption,
                      FShowItem ? 1 : 0, [this] { FPrinted->FinalizeReports(); });
}

void TBatchesController::OnClick_ReportsDesign() {
    if (Editing()) return;
    FPrinted->SetBatch(ShownId());
    OpenModuleReports(Setup(), *FPrinted, BatchReports, *BatchesView(), FReportDesign, true, FIntl->Caption,
                      0, [this] { FPrinted->FinalizeReports(); });
}

void TBatchesController::ViewClosing() {
    TBatchesView* view = BatchesView();
    view->GridMain->setModel(nullptr);
    view->LinesGrid->setModel(nullptr);
}
