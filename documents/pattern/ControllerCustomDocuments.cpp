#include "ControllerCustomDocuments.h"

#include "ControllerDocumentLines.h"
#include "ControllerReporting.h"
#include "ControllerSelectASerie.h"
#include "Corvelan.AttachedFiles.h"
#include "Corvelan.AttachmentsPanel.h"
#include "Corvelan.Clock.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomViewLayout.h"
#include "Corvelan.DBController.h"
#include "Corvelan.DisplayFormats.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FittedColumns.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.Query.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TextFormat.h"
#include "Corvelan.Tools.h"
#include "Corvelan.TypedEntries.h"
#include "DMCustomDocuments.h"
#include "DocumentListSearch.h"
#include "ModelWorkflows.h"
#include "ViewDocumentLines.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

// TDocumentListModel

namespace {

// The font of the list's lit columns.
QFont BoldFont() {
    QFont font;
    font.setBold(true);
    return font;
}

// The number the list is ordered by: the key itself for a kind keyed by its whole number.
QString ListNumberColumn(const TDocumentKind& AKind) {
    return AKind.NumberColumn().isEmpty() ? AKind.IdColumn() : AKind.NumberColumn();
}

} // namespace

void TDocumentListModel::Reset(TQuery* AList, const QList<TDocumentColumn>& AColumns,
                               const QList<TOrderField>& AOrder, bool ASpanish,
                               const TDisplayFormats& AFormats) {
    beginResetModel();
    FList = AList;
    FColumns = AColumns;
    FOrder = AOrder;
    FSpanish = ASpanish;
    FFormats = AFormats;
    FRows.clear();
    FReadEnd = 0;
    FPlaced.clear();
    FIndexes = IndexesIn(*FList);
    FScales.clear();
    for (const int index : FIndexes.Shown)
        FScales << (index >= 0 ? FList->FieldScale(index) : 0);
    endResetModel();
    if (canFetchMore({})) fetchMore({});
}

TDocumentListModel::TColumnIndexes TDocumentListModel::IndexesIn(const TQuery& AQuery) const {
    TColumnIndexes indexes;
    for (const TDocumentColumn& column : FColumns)
        indexes.Shown << AQuery.FieldIndex(column.Field);
    for (const TOrderField& field : FOrder) {
        const int index = AQuery.FieldIndex(field.FieldName);
        if (index < 0) {
            indexes.Order.clear();
            break;
        }
        indexes.Order << index;
    }
    return indexes;
}

TDocumentListModel::TListRow TDocumentListModel::ReadRow(const TQuery& AQuery,
                                                         const TColumnIndexes& AIndexes) {
    TListRow row;
    row.Shown.reserve(AIndexes.Shown.size());
    for (const int index : AIndexes.Shown)
        row.Shown << (index >= 0 ? AQuery.Value(index) : QVariant());
    row.Order.reserve(AIndexes.Order.size());
    for (const int index : AIndexes.Order)
        row.Order << AQuery.Value(index);
    return row;
}

bool TDocumentListModel::Before(const TListRow& ALeft, const TListRow& ARight) const {
    return CompareInListOrder(FOrder, ALeft.Order, ARight.Order) < 0;
}

int TDocumentListModel::rowCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TDocumentListModel::columnCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : static_cast<int>(FColumns.size());
}

QVariant TDocumentListModel::data(const QModelIndex& AIndex, int ARole) const {
    if (!AIndex.isValid() || AIndex.row() >= rowCount()) return {};
    const QVariant& value = FRows[static_cast<size_t>(AIndex.row())].Shown.at(AIndex.column());
    const int column = AIndex.column();
    if (ARole == Qt::FontRole && FLit.contains(column)) return BoldFont();
    if (ARole == Qt::TextAlignmentRole &&
        (FScales[column] > 0 || value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong))
        return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
    if (ARole != Qt::DisplayRole) return {};
    if (FColumns[column].Shown) return FColumns[column].Shown(value);
    return TTools::DisplayText(FColumns[column].Field, value, FScales[column], FFormats);
}

QVariant TDocumentListModel::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const {
    if (AOrientation == Qt::Horizontal && ARole == Qt::FontRole && FLit.contains(ASection)) return BoldFont();
    if (AOrientation != Qt::Horizontal || ARole != Qt::DisplayRole || ASection < 0 ||
        ASection >= FColumns.size())
        return QAbstractTableModel::headerData(ASection, AOrientation, ARole);
    return FSpanish ? FColumns[ASection].Spanish : FColumns[ASection].English;
}

bool TDocumentListModel::canFetchMore(const QModelIndex& AParent) const {
    return !AParent.isValid() && FList && FList->Active() && !FList->Eof();
}

void TDocumentListModel::fetchMore(const QModelIndex& AParent) {
    if (!canFetchMore(AParent)) return;
    std::vector<TListRow> block;
    while (static_cast<int>(block.size()) < FetchBlock && !FList->Eof()) {
        TListRow row = ReadRow(*FList, FIndexes);
        FList->Next();
        // A row placed apart is shown as it was read then.
        if (!FPlaced.isEmpty() && FPlaced.contains(row.Shown.value(0).toString().trimmed())) continue;
        block.push_back(std::move(row));
    }
    MergeBlock(std::move(block));
    if (FList->Eof()) FReadEnd = rowCount();
}

void TDocumentListModel::MergeBlock(std::vector<TListRow> ABlock) {
    if (ABlock.empty()) return;
    if (FReadEnd == rowCount()) {
        const int first = rowCount();
        beginInsertRows({}, first, first + static_cast<int>(ABlock.size()) - 1);
        for (auto& row : ABlock)
            FRows.push_back(std::move(row));
        endInsertRows();
        FReadEnd = rowCount();
        return;
    }
    // Placed rows wait past the rows read: each row read goes before the first that follows it.
    for (auto& row : ABlock) {
        while (FReadEnd < rowCount() && !Before(row, FRows[static_cast<size_t>(FReadEnd)]))
            ++FReadEnd;
        InsertRow(FReadEnd, std::move(row));
        ++FReadEnd;
    }
}

void TDocumentListModel::InsertRow(int AAt, TListRow ARow) {
    beginInsertRows({}, AAt, AAt);
    FRows.insert(FRows.begin() + AAt, std::move(ARow));
    endInsertRows();
}

void TDocumentListModel::RemoveRow(int ARow) {
    beginRemoveRows({}, ARow, ARow);
    FRows.erase(FRows.begin() + ARow);
    endRemoveRows();
    if (ARow < FReadEnd) --FReadEnd;
}

QString TDocumentListModel::IdAt(int ARow) const {
    if (ARow < 0 || ARow >= rowCount() || FColumns.isEmpty()) return {};
    return FRows[static_cast<size_t>(ARow)].Shown.at(0).toString().trimmed();
}

QVariant TDocumentListModel::ValueAt(int ARow, const QString& AField) const {
    if (ARow < 0 || ARow >= rowCount()) return {};
    for (int i = 0; i < FColumns.size(); ++i)
        if (FColumns[i].Field == AField) return FRows[static_cast<size_t>(ARow)].Shown.at(i);
    return {};
}

int TDocumentListModel::RowOfId(const QString& AId) {
    for (int row = 0;; ++row) {
        if (row >= rowCount()) {
            if (!canFetchMore({})) return -1;
            fetchMore({});
        }
        if (IdAt(row) == AId) return row;
    }
}

int TDocumentListModel::ReadRowOfId(const QString& AId) const {
    for (int row = 0; row < rowCount(); ++row)
        if (IdAt(row) == AId) return row;
    return -1;
}

int TDocumentListModel::Place(const TQuery& ARow) {
    const TColumnIndexes indexes = IndexesIn(ARow);
    if (indexes.Order.size() != FOrder.size() || FColumns.isEmpty()) return -1;
    TListRow placed = ReadRow(ARow, indexes);
    const QString id = placed.Shown.value(0).toString().trimmed();
    FPlaced.insert(id);
    if (const int shown = ReadRowOfId(id); shown >= 0) {
        // Where it stood, unless its order changed.
        if (CompareInListOrder(FOrder, FRows[static_cast<size_t>(shown)].Order, placed.Order) == 0) {
            FRows[static_cast<size_t>(shown)] = std::move(placed);
            emit dataChanged(index(shown, 0), index(shown, columnCount() - 1));
            return shown;
        }
        RemoveRow(shown);
    }
    const auto first = FRows.begin();
    if (canFetchMore({}) && (FReadEnd == 0 || !Before(placed, FRows[static_cast<size_t>(FReadEnd) - 1]))) {
        // Past the rows read, among the rows placed there, until the list reads on to it.
        const auto at =
            std::upper_bound(first + FReadEnd, FRows.end(), placed,
                             [this](const TListRow& A, const TListRow& B) { return Before(A, B); });
        const int row = static_cast<int>(at - first);
        InsertRow(row, std::move(placed));
        return row;
    }
    const auto at = std::upper_bound(first, first + FReadEnd, placed,
                                     [this](const TListRow& A, const TListRow& B) { return Before(A, B); });
    const int row = static_cast<int>(at - first);
    InsertRow(row, std::move(placed));
    ++FReadEnd;
    return row;
}

void TDocumentListModel::Drop(const QString& AId) {
    FPlaced.insert(AId);
    if (const int shown = ReadRowOfId(AId); shown >= 0) RemoveRow(shown);
}

void TDocumentListModel::SetLitFields(const QStringList& AFields) {
    QList<int> lit;
    for (int i = 0; i < FColumns.size(); ++i)
        if (AFields.contains(FColumns[i].Field)) lit << i;
    if (lit == FLit) return;
    FLit = lit;
    if (!FColumns.isEmpty()) emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(FColumns.size()) - 1);
    if (rowCount() > 0 && !FColumns.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, static_cast<int>(FColumns.size()) - 1),
                         {Qt::FontRole});
}

void TDocumentListModel::FetchAll() {
    while (canFetchMore({}))
        fetchMore({});
}

// TCustomDocumentsController

TCustomDocumentsController::TCustomDocumentsController(TSetup& ASetup, const TDocumentKind& AKind,
                                                       TAppModule AModule)
    : TModuleController(ASetup), FKind(AKind), FModule(AModule) {
    CreateModuleMng(AModule, TAppGroup::agInvoicing);
    FWorkflow = std::make_unique<TWorkflowsController>(ASetup);
    FWorkflow->SetDocumentType(AKind.Code());
    FSeries = std::make_unique<TSeriesController>(ASetup);
}

// The design hooks of the setup are left to the screens that set them.
TCustomDocumentsController::~TCustomDocumentsController() {
    for (auto* reports : {&FReportList, &FReportDesign, &FDocums, &FDocumDesign})
        if (*reports) (*reports)->CloseView();
}

bool TCustomDocumentsController::Editing() const {
    return DocumentView() && DocumentView()->Mode() == TMode::fmEdit && FEditDocument;
}

THeaderOrm* TCustomDocumentsController::Displayed() const {
    return FEditDocument ? FEditDocument.get() : FShowDocument.get();
}

QString TCustomDocumentsController::ShownId() const {
    return FShowDocument ? FShowDocument->Field(FKind.IdColumn()).AsString() : QString();
}

QString TCustomDocumentsController::ShownStateDescription() const {
    return FDocState == TEditState::esAppend ? QString() : FShownState;
}

TLanguageLocation TCustomDocumentsController::UserLanguage() const {
    return Setup().Language();
}

QString TCustomDocumentsController::Text(const char* AEnglish, const char* ASpanish) const {
    return QString::fromUtf8(IsSpanishLanguage(Setup().Language()) ? ASpanish : AEnglish);
}

QString TCustomDocumentsController::CodeLabel() const {
    return TIntlCommon(Setup().Language()).LabelCode;
}

TFormModuleView* TCustomDocumentsController::CreateModuleView() {
    TDocumentView* view = NewView();
    FRows = new TDocumentListModel(view);
    view->GridMain->setModel(FRows);
    view->GridMain->setItemDelegate(new TCutCellsDelegate(view->GridMain));
    view->GridMain->verticalHeader()->setDefaultSectionSize(19);
    view->GridMain->verticalHeader()->hide();
    view->DragTreeView->setObjectName(FKind.CardStyle);
    view->TreeViewLines->SetRowStyle(FKind.LineStyle);
    if (!FKind.LineTexts.isEmpty()) view->TreeViewLines->SetTextNames(FKind.LineTexts);
    // A kind without lines shows neither their tab nor its buttons; members are its lines.
    if (FKind.LinesTable.isEmpty() && FKind.MemberTables.isEmpty()) {
        view->TabControlDetails->removeTab(view->TabControlDetails->indexOf(view->TabLines));
        view->TabLines->hide();
    }
    DocumentModel().SetShowMessage([this](const QString& AText) { ShowMessage(AText); });
    FWorkflow->SetOnShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    WireView(*view);
    BuildSearchPanels(*view);
    return view;
}

TOrderByParty TCustomDocumentsController::OrderParty() const {
    const TFilterDocsSlsLookups* lookups = FilterLookups();
    return lookups && &lookups->Table() == &PurchasesFilterColumnTable() ? TOrderByParty::Supplier()
                                                                         : TOrderByParty();
}

const TFilterPanelItems& TCustomDocumentsController::FilterItems() const {
    const TFilterDocsSlsLookups* lookups = FilterLookups();
    return lookups && &lookups->Table() == &PurchasesFilterColumnTable() ? PurchasesFilterPanelItems()
                                                                         : SalesFilterPanelItems();
}

void TCustomDocumentsController::BuildSearchPanels(TDocumentView& AView) {
    if (!HasOrderPanel()) return;
    FOrderByPanel =
        new TOrderByDocsSlsPanel(ListNumberColumn(FKind), DateColumn(), AView.SearchPage, OrderParty());
    TFilterDocsSlsLookups* lookups = FilterLookups();
    if (lookups)
        FFilterPanel = new TFilterDocsSlsPanel(Setup().DisplayFormats(), *lookups, Setup().Language(),
                                               AView.SearchPage, FilterItems());
    AView.PlaceSearchPanels(FOrderByPanel, FFilterPanel);
    // The order's message is shown once the list is searched again.
    auto message = std::make_shared<QString>();
    FOrderByPanel->SetOnShowMessage([message](const QString& AText) { *message = AText; });
    // With no order chosen the list keeps the kind's own (series and number), not none.
    FOrderByPanel->SetOnApply(
        [this, message, designed = DocumentModel().OrderBy()](const QList<TOrderField>& AOrder) {
            DocumentModel().OrderBy() = AOrder.isEmpty() ? designed : AOrder;
            if (!FApplyingLayout) {
                SearchAgain();
                if (!message->isEmpty()) DocumentView()->ShowMessage(*message);
            }
            message->clear();
        });
    if (!FFilterPanel) return;
    FFilterPanel->SetOnShowMessage([&AView](const QString& AText) { AView.ShowMessage(AText); });
    FFilterPanel->SetOnApply([this](std::unique_ptr<TFilterDocsOrm> AFilter) {
        SetListFilter(std::move(AFilter));
        // A layout being applied leaves the search to the screen's start.
        if (!FApplyingLayout) SearchAgain();
    });
    connect(AView.BtnClearFilter, &QPushButton::clicked, this,
            [this] { Guard([this] { OnClick_BtnClearFilter(); }); });
    FFilterPanel->SetPickerClass(QStringLiteral("SERIES"), SeriesScreen());
    FFilterPanel->SetOnPick([this](const QString& AClass, const QString& AKeyField, const QString& AKey,
                                   std::function<void(const QString&)> AAnswer) {
        OpenPickerScreen(AClass, AKeyField, AKey,
                         [AKeyField, AAnswer = std::move(AAnswer)](TCustomOrm* ARecord) {
                             const TOrmField* code = ARecord ? ARecord->FindField(AKeyField) : nullptr;
                             AAnswer(code ? code->AsString() : QString());
                         });
    });
    // A picker waits for its screen.
    for (const TFilterDocsSlsPanel::TPickerInfo& picker : FFilterPanel->Pickers())
        picker.Button->setEnabled(!picker.Class.isEmpty() && TControllerClass::IsRegistered(picker.Class));
}

void TCustomDocumentsController::OpenPickerScreen(const QString& AClass, const QString& AKeyField,
                                                  const QString& AKey,
                                                  std::function<void(TCustomOrm*)> APicked) {
    TControllersManager* manager = CallerManager();
    if (!manager || !TControllerClass::IsRegistered(AClass)) return;
    const TControllerClass screen = TControllerClass::Named(AClass);
    const bool shift = TfwTools::IsShiftKeyPressed();
    // The pick is handed back through a guarded pointer: nothing happens once this screen is gone.
    const TConfirmSearchEvent pick(
        this, [APicked = std::move(APicked)](TCustomController&, TCustomOrm* ARecord) { APicked(ARecord); });
    if (AKeyField.isEmpty())
        manager->Instantiate(screen, pick, Setup(), shift);
    else
        manager->Instantiate(screen, pick, AKeyField, QVariant(QVariantList{AKey}), TLocateOptions(), Setup(),
                             shift);
}

bool TCustomDocumentsController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    TDocumentView* view = DocumentView();
    if (view && AWatched == view->GridMain && AEvent->type() == QEvent::KeyPress &&
        !HookMethod().IsAssigned()) {
        const int key = static_cast<QKeyEvent*>(AEvent)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && FRows->rowCount() > 0) {
            Guard([this] { OnClick_BtnGoEdition(); });
            return true;
        }
    }
    return TModuleController::eventFilter(AWatched, AEvent);
}

// The list searched again for the text typed, the focus on it.
void TCustomDocumentsController::SearchAgain() {
    TDocumentView* view = DocumentView();
    if (!view || view->Mode() != TMode::fmView) return;
    Search(view->EditSearch->text());
    view->GridMain->setFocus();
}

void TCustomDocumentsController::OnClick_BtnClearFilter() {
    if (!FFilterPanel) return;
    for (const QToolButton* button : FFilterPanel->findChildren<QToolButton*>())
        if (button->objectName().startsWith(QStringLiteral("BtnClearFilter")))
            FFilterPanel->ClearItem(button->objectName());
    if (FFilterPanel->isHidden())
        FFilterPanel->Apply();
    else
        FFilterPanel->hide(); // applies
}

void TCustomDocumentsController::WireView(TDocumentView& AView) {
    const auto wire = [this](QAbstractButton* AButton, auto AHandler) {
        connect(AButton, &QAbstractButton::clicked, this,
                [this, AHandler] { Guard([this, AHandler] { AHandler(); }); });
    };
    wire(AView.BtnFirst, [this] { OnClick_First(); });
    wire(AView.BtnPrior, [this] { OnClick_Prior(); });
    wire(AView.BtnNext, [this] { OnClick_Next(); });
    wire(AView.BtnLast, [this] { OnClick_Last(); });
    wire(AView.ImageClone, [this] { OnClick_Clone(); });
    wire(AView.ImageRefresh, [this] { OnClick_Refresh(); });
    wire(AView.ImageRefreshRow, [this] { OnClick_Refresh(); });
    wire(AView.BtnGoSearch, [this] { OnClick_BtnGoSearch(); });
    wire(AView.BtnGoEdition, [this] { OnClick_BtnGoEdition(); });
    wire(AView.BtnQuickNew, [this] { OnClick_BtnQuickNew(); });
    wire(AView.ImageHelpSearch, [this] { ShowHelp(); });
    wire(AView.ImageHelpEdit, [this] { ShowHelp(); });
    wire(AView.BtnNewLine, [this] { OpenLineForm(TLineFormAction::lfNew, -1); });
    wire(AView.BtnNextState, [this] { OnClick_NextState(); });
    wire(AView.BtnConvert, [this] { OnClick_Convert(); });
    wire(AView.BtnPrint, [this] { OnClick_Print(); });
    wire(AView.BtnDsgDocuments, [this] { DocumentsDesign(); });
    wire(AView.BtnDsgReports, [this] { OpenReports(FReportDesign, ReportsGroup(), true, Caption()); });
    connect(AView.GridMain->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { Guard([this] { SyncListGrid(); }); });
    connect(AView.GridMain, &QTableView::doubleClicked, this, [this] {
        Guard([this] { HookMethod().IsAssigned() ? ConfirmChoice() : OnClick_BtnGoEdition(); });
    });
    const auto lineHandler = [this, &AView](auto ASignal, auto AHandler) {
        connect(AView.TreeViewLines, ASignal, this,
                [this, AHandler](int ALine) { Guard([this, AHandler, ALine] { AHandler(ALine); }); });
    };
    lineHandler(&TDocumentLinesTree::ModifyClicked,
                [this](int ALine) { OpenLineForm(TLineFormAction::lfModify, ALine); });
    lineHandler(&TDocumentLinesTree::RowDoubleClicked,
                [this](int ALine) { OpenLineForm(TLineFormAction::lfModify, ALine); });
    lineHandler(&TDocumentLinesTree::DuplicateClicked,
                [this](int ALine) { OpenLineForm(TLineFormAction::lfDuplicate, ALine); });
    lineHandler(&TDocumentLinesTree::DeleteClicked, [this](int ALine) { DeleteLine(ALine); });
    connect(AView.TreeViewLines, &TDocumentLinesTree::NewLineRequested, this,
            [this] { Guard([this] { OpenLineForm(TLineFormAction::lfNew, -1); }); });
    AView.SetAfterChangeMode([this](TMode) {
        RefreshLines();
        ApplyRights();
    });
}

TMode TCustomDocumentsController::ProfileStatus(const QString& AOption, TMode ADefault) const {
    return CallerManager() ? CallerManager()->OptionStatus(AOption, ADefault) : ADefault;
}

void TCustomDocumentsController::RegisterControls() {
    TDocumentView* view = DocumentView();
    view->ModeListAdd(view->BtnDsgReports, ProfileStatus(QStringLiteral("AllowReportDesign"), TMode::fmView));
    view->ModeListAdd(view->BtnDsgDocuments,
                      ProfileStatus(QStringLiteral("AllowDocumentDesign"), TMode::fmView));
    RegisterDocumentCommands();
    view->ModeListAdd(view->BtnNewLine, FLineForm.Open ? TMode::fmEdit : TMode::fmDisabled);
    for (QWidget* control :
         std::initializer_list<QWidget*>{view->BtnFirst, view->BtnPrior, view->BtnNext, view->BtnLast,
                                         view->ImageRefreshRow, view->ImageClone, view->BtnGoSearch})
        view->ModeListAdd(control, TMode::fmView);
    view->ModeListAdd(view->ListBoxFILES->BtnImport, TMode::fmFixed);
    view->ModeListAdd(view->ListBoxFILES->List, TMode::fmFixed);
    RegisterHeader();
    view->ModeListAdd(view->EditDS_DOC_STATE, TMode::fmReadOnly);
    view->ModeListAdd(view->DragTreeView, TMode::fmView);
    view->ModeListAdd(view->GridMain, TMode::fmView);
    view->ListBoxFILES->SetStore(FilesStore());
    view->ListBoxFILES->SetFilter(EnterpriseParameter(QStringLiteral("FILTER_DOCUMENTS")));
    view->ListBoxFILES->SetFolders(Setup().GetDocumentFolder(), Setup().GetTemporalFolder());
    view->ListBoxFILES->SetShowStatus([view](const QString& AText) { view->ShowMessage(AText); });
    view->TabControlDetails->setCurrentIndex(0);
    if (BrowseOnly()) {
        for (QWidget* control : std::initializer_list<QWidget*>{
                 view->BtnNew, view->BtnModify, view->BtnDelete, view->ImageClone, view->BtnQuickNew})
            if (view->ModeList().ComponentIndex(control) >= 0)
                view->ModeList().ChangeCurrentMode(control, TMode::fmHidden);
            else
                view->ModeListAdd(control, TMode::fmHidden);
        view->ListBoxFILES->SetReadOnly(true);
    }
}

void TCustomDocumentsController::SetIntlViewTexts() {
    TModuleController::SetIntlViewTexts();
    TDocumentView* view = DocumentView();
    const TIntlCommon texts(Setup().Language());
    view->setWindowTitle(Caption());
    view->BtnDsgReports->setText(texts.CaptionInvReportDesign);
    view->GroupBoxClone->setTitle(Text("Clone...", "Duplicar..."));
    view->CheckBoxCloneDocuments->setText(Text("Documents", "Documentos"));
    view->TextBtnOrderBy->setText(texts.TextBtnOrderBy);
    view->TextBtnFilteredBy->setText(texts.TextBtnFilteredBy);
    if (FFilterPanel) FFilterPanel->SetLanguage(Setup().Language());
    if (FOrderByPanel) {
        FOrderByPanel->RadioBtnOrderByNM_DOCUMENT->setText(texts.RadioBtnOrderByNM_DOCUMENT);
        FOrderByPanel->PartyChoice()->setText(
            FOrderByPanel->PartyColumn() == QLatin1String("CD_SUPPLIER")   ? texts.RadioBtnOrderByCD_SUPPLIER
            : FOrderByPanel->PartyColumn() == QLatin1String("CD_CUSTOMER") ? texts.RadioBtnOrderByCD_CUSTOMER
                                                                           : OrderParty().Caption);
        FOrderByPanel->RadioBtnOrderByCD_DOC_STATE->setText(texts.RadioBtnOrderByCD_DOC_STATE);
        FOrderByPanel->RadioBtnOrderByDTE_DOCUMENT->setText(texts.RadioBtnOrderByDTE_DOCUMENT);
        FOrderByPanel->RadioBtnOrderByCD_SERIES->setText(texts.RadioBtnOrderByCD_SERIES);
    }
    SetDocumentCommandTexts();
    view->BtnNewLine->setToolTip(Text("New line (Ins)", "Nueva línea (Insert)"));
    view->TreeViewLines->SetButtonTexts(Text("Modify the line (Enter)", "Modificar la línea (Intro)"),
                                        Text("Duplicate the line (Ctrl+D)", "Duplicar la línea (Ctrl+D)"),
                                        Text("Delete the line (Del)", "Eliminar la línea (Supr)"));
    const QString dropHint =
        IsSpanishLanguage(Setup().Language()) ? FKind.DropHintSpanish : FKind.DropHintEnglish;
    view->ListBoxFILES->SetTexts(
        TAttachmentTexts::Common(Setup().Language(), dropHint.isEmpty() ? texts.DropTargetFiles : dropHint));
    SetKindTexts();
    view->TreeViewLines->SetHeadings(LineHeadings());
    view->RefreshKeyToolTips();
    // The grid's headers follow the language.
    emit FRows->headerDataChanged(Qt::Horizontal, 0, qMax(0, FRows->columnCount() - 1));
}

void TCustomDocumentsController::ShowMessage(const QString& AText) {
    if (FLineForm.Window)
        if (TFormCustomView* window = FLineForm.Window()) window->ShowMessage(AText);
    if (DocumentView()) DocumentView()->ShowMessage(AText);
}

void TCustomDocumentsController::AnnounceDocuments(TAppModule AModule) {
    FAnnouncing = true;
    const auto done = qScopeGuard([this] { FAnnouncing = false; });
    BroadcastMessage(static_cast<int>(AModule), TControllersManager::MsgRowChanged);
}

void TCustomDocumentsController::ListChangedElsewhere() {
    TDocumentView* view = DocumentView();
    if (!view) return;
    if (Editing() || view->Mode() != TMode::fmView) {
        FListStale = true;
        return;
    }
    OnClick_Refresh();
}

void TCustomDocumentsController::ApplyTexts(const TControlText* ATexts, size_t ACount) {
    TDocumentView* view = DocumentView();
    const bool spanish = IsSpanishLanguage(Setup().Language());
    for (size_t i = 0; i < ACount; ++i) {
        const QString text = QString::fromUtf8(spanish ? ATexts[i].Spanish : ATexts[i].English);
        QWidget* control = view->findChild<QWidget*>(QLatin1String(ATexts[i].Name));
        if (!control) continue;
        if (const int tab = view->TabControlDetails->indexOf(control); tab >= 0)
            view->TabControlDetails->setTabText(tab, text);
        else if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(text);
        else if (auto* group = qobject_cast<QGroupBox*>(control))
            group->setTitle(text);
    }
}

void TCustomDocumentsController::MessageListener(int ASenderID, int AMessageID) {
    TModuleController::MessageListener(ASenderID, AMessageID);
    if (AMessageID == TControllersManager::MsgRowChanged && ASenderID == static_cast<int>(FModule) &&
        !FAnnouncing)
        ListChangedElsewhere();
    if (AMessageID == TControllersManager::MsgRowChanged && FFilterPanel) {
        // A table of the filter's lists changed: the list is read again, the choices kept.
        static const QList<std::pair<TAppModule, TFilterLookup>> lists{
            {TAppModule::amSeries, TFilterLookup::flSeries},
            {TAppModule::amCustomers, TFilterLookup::flCustomers},
            {TAppModule::amAgents, TFilterLookup::flAgents},
            {TAppModule::amZones, TFilterLookup::flZones},
            {TAppModule::amCustomer_Types, TFilterLookup::flCustomerTypes},
            {TAppModule::amRoutes, TFilterLookup::flRoutes},
            {TAppModule::amTransports, TFilterLookup::flTransports},
            {TAppModule::amPayment_Forms, TFilterLookup::flPaymentForms},
            {TAppModule::amActivities, TFilterLookup::flActivities},
            {TAppModule::amCurrencies, TFilterLookup::flCurrencies},
            {TAppModule::amSuppliers, TFilterLookup::flSuppliers},
            {TAppModule::amSupplier_Types, TFilterLookup::flSupplierTypes},
            {TAppModule::amBanksEnterprise, TFilterLookup::flBanks},
            {TAppModule::amEvent_Types, TFilterLookup::flEventTypes}};
        for (const auto& [module, list] : lists)
            if (static_cast<int>(module) == ASenderID) {
                FilterLookups()->Refresh(list);
                FFilterPanel->FillLists();
            }
    }
    if (AMessageID != TControllersManager::MsgLanguageChanged || !DocumentView()) return;
    // The windows this screen keeps open or at hand take the language too.
    if (FLinesEditing) FLinesEditing->SetLanguage(Setup().Language());
    if (FLineForm.LanguageChanged) FLineForm.LanguageChanged();
    const std::pair<std::unique_ptr<TReportingController>*, QString> reports[] = {
        {&FReportList, Caption()},
        {&FReportDesign, Caption()},
        {&FDocums, Caption()},
        {&FDocumDesign, QStringLiteral("Documents ") + Caption()}};
    for (const auto& [controller, caption] : reports)
        if (*controller) {
            (*controller)->SetCaption(caption);
            (*controller)->MessageListener(ASenderID, AMessageID);
        }
    RefreshLines();
    // The list is read again in the new language, standing on the document shown.
    if (DocumentView()->Mode() == TMode::fmView)
        SearchStandingOn(DocumentView()->EditSearch->text(), ShownId());
}

void TCustomDocumentsController::ApplyViewLayout(TCustomViewLayout& ALayout) {
    if (ALayout.Width == 0 || ALayout.Height == 0) return;
    TModuleController::ApplyViewLayout(ALayout);
    DocumentView()->CheckBoxCloneDocuments->setChecked(ALayout.CloneDocuments);
    if (!FOrderByPanel) return;
    for (auto [button, column] : OrderChoices()) {
        button->setAutoExclusive(false);
        button->setChecked(column == ALayout.OrderBy);
        button->setAutoExclusive(true);
    }
    // The filter and the order restored are searched once, as the screen starts.
    FApplyingLayout = true;
    const auto applied = qScopeGuard([this] { FApplyingLayout = false; });
    if (FFilterPanel && FFilterPanel->LoadCriteria(ALayout)) FFilterPanel->Apply();
    FOrderByPanel->Apply();
}

QList<QPair<QRadioButton*, QString>> TCustomDocumentsController::OrderChoices() const {
    if (!FOrderByPanel) return {};
    return {{FOrderByPanel->RadioBtnOrderByDTE_DOCUMENT, DateColumn()},
            {FOrderByPanel->RadioBtnOrderByNM_DOCUMENT, ListNumberColumn(FKind)},
            {FOrderByPanel->RadioBtnOrderByCD_SERIES, QStringLiteral("CD_SERIES")},
            {FOrderByPanel->RadioBtnOrderByCD_DOC_STATE, QStringLiteral("CD_DOC_STATE")},
            {FOrderByPanel->PartyChoice(), FOrderByPanel->PartyColumn()}};
}

void TCustomDocumentsController::SaveViewLayout(TCustomViewLayout& ALayout) {
    TModuleController::SaveViewLayout(ALayout);
    if (DocumentView()) ALayout.CloneDocuments = DocumentView()->CheckBoxCloneDocuments->isChecked();
    if (FFilterPanel) FFilterPanel->SaveCriteria(ALayout);
    ALayout.OrderBy.clear();
    for (auto [button, column] : OrderChoices())
        if (button->isChecked()) {
            ALayout.OrderBy = column;
            break;
        }
}

// The list and the shown document

void TCustomDocumentsController::Search(const QString& AText) {
    SearchStandingOn(AText, QString());
}

// The grid stands on the document of that identifier when the new list holds it, else on
// the first row, so that the shown document is read once.
void TCustomDocumentsController::SearchStandingOn(const QString& AText, const QString& AId) {
    FListStale = false;
    TDocumentView* view = DocumentView();
    FDeleteAllowed.clear();
    TQuery& list = SearchList(AText);
    const QList<TDocumentColumn> columns = ListColumns();
    FRows->Reset(&list, columns, DocumentModel().OrderBy(), IsSpanishLanguage(Setup().Language()),
                 Setup().DisplayFormats());
    QList<int> widths;
    for (const TDocumentColumn& column : columns)
        widths << column.Width;
    FittedColumns::Fit(*view->GridMain, widths);
    LightOrderMarks();
    SetLinkMainGrid(view->GridMain);
    if (!AId.isEmpty() && StandOn(AId, false)) return;
    // A shown document that the list leaves out stays shown while it is stored.
    if (FShownOutsideList && AId == ShownId() && DocumentExists(AId)) return;
    SelectRow(0);
}

// The document's row read by its key through the list's own statement (its search and
// filter) and placed where the list orders it, unless a row read already will do; the
// list is never read on to find it.
bool TCustomDocumentsController::StandOn(const QString& AId, bool AReadAgain) {
    int row = AReadAgain ? -1 : FRows->ReadRowOfId(AId);
    if (row < 0 && FRows->List()) {
        const TQuery& list = *FRows->List();
        const std::unique_ptr<TQuery> found =
            ReadListRow(*Setup().DBController(), list.SQL(), list.Params(), FKind.IdColumn(), AId);
        if (!found) {
            FRows->Drop(AId);
            return false;
        }
        // The grid follows the row selected after, not the rows moving under it.
        const QSignalBlocker quiet(DocumentView()->GridMain->selectionModel());
        row = FRows->Place(*found);
        // A list ordered by a column it does not show is read on as far as the row.
        if (row < 0) row = FRows->RowOfId(AId);
    }
    if (row < 0) return false;
    SelectRow(row);
    return true;
}

// The document that the list's search or filter leaves out is shown all the same, the grid
// on no row, its state as the plain list describes it.
void TCustomDocumentsController::ShowOutsideTheList(const QString& AId) {
    QTableView* grid = DocumentView()->GridMain;
    {
        const QSignalBlocker quiet(grid->selectionModel());
        grid->selectionModel()->clear();
    }
    auto document = NewDocument();
    LoadDocument(AId, *document);
    CloseLineForm();
    FShowDocument = std::move(document);
    FShownOutsideList = true;
    const std::unique_ptr<TQuery> row =
        ReadListRow(*Setup().DBController(), DocumentModel().OriginalQuery(), {}, FKind.IdColumn(), AId);
    const int state = row ? row->FieldIndex(QStringLiteral("DS_DOC_STATE")) : -1;
    FShownState = state >= 0 ? row->Value(state).toString() : QString();
    ShowDocumentDetails();
}

QString TCustomDocumentsController::LitOrderMark() const {
    const QList<TOrderMark> marks = OrderMarks();
    for (const TOrderField& order : DocumentModel().OrderBy())
        for (const TOrderMark& mark : marks)
            if (mark.OrderColumn == order.FieldName) return mark.Effect;
    return {};
}

QList<TOrderMark> TCustomDocumentsController::CardOrderMarks(const QString& APartyColumn) const {
    return {{QStringLiteral("CD_SERIES"), QStringLiteral("EffectNumDoc"), {}},
            {APartyColumn, QStringLiteral("EffectPersona"), {}},
            {QStringLiteral("CD_DOC_STATE"), QStringLiteral("EffectState"), {}},
            {FKind.DateColumn(), QStringLiteral("EffectFecha"), {}}};
}

void TCustomDocumentsController::LightOrderMarks() {
    const QString lit = LitOrderMark();
    QStringList fields;
    for (const TOrderMark& mark : OrderMarks())
        if (mark.Effect == lit) fields = mark.ListFields;
    FRows->SetLitFields(fields);
    DocumentView()->DragTreeView->SetLit(lit);
}

int TCustomDocumentsController::CurrentRow() const {
    const QModelIndex current = DocumentView()->GridMain->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TCustomDocumentsController::SelectRow(int ARow) {
    if (ARow < 0 || ARow >= FRows->rowCount()) return;
    QTableView* grid = DocumentView()->GridMain;
    const bool moved = CurrentRow() != ARow;
    grid->setCurrentIndex(FRows->index(ARow, 1));
    grid->selectRow(ARow);
    // The grid does not announce a row it already stood on.
    if (!moved) SyncListGrid();
}

// The grid follows the list only while the search page is shown; the shown document
// changes only in view mode.
void TCustomDocumentsController::SyncListGrid() {
    TDocumentView* view = DocumentView();
    if (!view || view->Mode() != TMode::fmView) return;
    const QString id = FRows->IdAt(CurrentRow());
    if (id.isEmpty()) return;
    // Nothing is painted before the event loop runs again, so the window's updates stay on:
    // turning them on again would mark every widget of the window for painting.
    auto document = NewDocument();
    LoadDocument(id, *document);
    // A line window on the previous document goes with it.
    CloseLineForm();
    FShowDocument = std::move(document);
    FShownOutsideList = false;
    FShownState = FRows->ValueAt(CurrentRow(), QStringLiteral("DS_DOC_STATE")).toString();
    ShowDocumentDetails();
}

void TCustomDocumentsController::ShowDocumentDetails() {
    PreviousStates_RefreshTreeView();
    RefreshLines();
    ShowHeader();
    RefreshFiles();
    ApplyRights();
}

// A shown document the user may not delete leaves Delete (and its key) disabled.
void TCustomDocumentsController::ApplyRights() {
    TDocumentView* view = DocumentView();
    if (!view || view->Mode() != TMode::fmView || !FShowDocument || BrowseOnly()) return;
    const QString state = FShowDocument->Field(QStringLiteral("CD_DOC_STATE")).AsString();
    auto allowed = FDeleteAllowed.constFind(state);
    if (allowed == FDeleteAllowed.cend())
        allowed = FDeleteAllowed.insert(state, FWorkflow->IsAllowed(TWFAction::waDelete, state));
    if (!*allowed)
        view->DeactivateComponent(view->BtnDelete);
    else
        view->ActivateComponent(view->BtnDelete);
}

// The editors of a document only shown, and the computed amounts always, in the display
// formats; the card shows the document being edited too, as it is filled.
void TCustomDocumentsController::ShowHeader() {
    const THeaderOrm* document = Displayed();
    ShowBoundRecord(FBindings, document, !Editing());
    ShowBoundRecord(FShown, document, true);
    if (Editing()) ShowDatesAsShown(*document);
    if (document)
        FillCard(*DocumentView()->DragTreeView, *document);
    else
        DocumentView()->DragTreeView->Clear();
    HeaderShown(document);
}

// Dates are typed as they are shown, in the enterprise's date format (read back by it).
void TCustomDocumentsController::ShowDatesAsShown(const THeaderOrm& ADocument) {
    for (const TEditorBinding& binding : FBindings)
        if (auto* edit = qobject_cast<QLineEdit*>(binding.Editor)) {
            const TOrmField& field = ADocument.Field(binding.Field);
            const TFieldKind kind = field.Kind();
            if ((kind == ftDate || kind == ftDateTime || kind == ftTimeStamp) &&
                !field.DisplayFormat().isEmpty())
                edit->setText(field.DisplayText());
        }
}

QStringList TCustomDocumentsController::LineHeadings() const {
    return {Text("Code", "Código"),       Text("Description", "Descripción"),
            Text("Quantity", "Cantidad"), Text("Price/u.", "Precio/u."),
            Text("% Disc.", "% Dto."),    Text("Import Disc.", "Imp. Dto."),
            Text("% Tax", "% IVA"),       Text("Import Net", "Importe Neto")};
}

void TCustomDocumentsController::FillLine(TDocumentLineRow& ARow, const TCustomOrm& ALine) const {
    static const char* const fields[] = {"CD_ITEM",  "DESCRIPTION", "QTY_QUANTITY", "PRI_UNIT",
                                         "PRC_DISC", "IMP_DISC",    "PRC_TAX",      "IMP_NET"};
    for (int i = 0; i < TDocumentLineRow::TextNames.size(); ++i)
        if (const TOrmField* field = ALine.FindField(QLatin1String(fields[i])))
            ARow.SetText(TDocumentLineRow::TextNames[i], field->DisplayText());
}

namespace {

int StatePicture(TOrmStatus AState) {
    switch (AState) {
    case rsModified:
        return 1;
    case rsNew:
        return 2;
    case rsDeleted:
        return 3;
    case rsUnknown:
        return 4;
    default:
        return 0; // unchanged, and lines waiting to be saved
    }
}

} // namespace

void TCustomDocumentsController::RefreshLines() {
    TDocumentView* view = DocumentView();
    if (!view || FLinesHeld) return;
    ++FLinesDrawn;
    const THeaderOrm* document = Displayed();
    const int count = document ? static_cast<int>(document->LineCount()) : 0;
    const int current = view->TreeViewLines->CurrentIndex();
    const bool editing = view->Mode() == TMode::fmEdit;
    const bool lineWindow = editing && FLineForm.Open;
    view->TreeViewLines->Fill(count, {lineWindow, lineWindow, editing},
                              [&](int AIndex, TDocumentLineRow& ARow) {
                                  TCustomOrm& line = document->LineAt(AIndex);
                                  line.InViewIndex = AIndex;
                                  FillLine(ARow, line);
                                  ARow.ShowState(StatePicture(line.LineState));
                              });
    if (editing && current >= 0) view->TreeViewLines->SetCurrentIndex(current);
}

TAttachmentStore TCustomDocumentsController::FilesStore() {
    const auto files = [this] {
        TAttachedFiles stored(*Setup().DBController(),
                              {FKind.FilesTable, QStringLiteral("ID_FILE_") + FKind.Code(),
                               QStringLiteral("DS_FILE_") + FKind.Code(), QStringLiteral("DTE_INSERT"),
                               QStringLiteral("BLOB_FILE"), 100, FKind.IdColumn()});
        stored.SetOwner(ShownId());
        return stored;
    };
    TAttachmentStore store;
    store.List = [this] {
        QList<TAttachmentStore::TEntry> entries;
        if (ShownId().isEmpty() || FDocState == TEditState::esAppend) return entries;
        if (!FFilesQuery) FFilesQuery = Setup().DBController()->GetQuery(DMCustomDocuments::Files(FKind));
        TQuery* query = FFilesQuery.get();
        query->Close();
        query->SetKeyParam(QStringLiteral("prmID"), ShownId(), 32);
        query->Open();
        for (; !query->Eof(); query->Next())
            entries.append({query->AsInteger(QStringLiteral("ID_FILE")),
                            query->AsString(QStringLiteral("DS_FILE")),
                            query->Value(QStringLiteral("DTE_INSERT")).toDateTime().date()});
        return entries;
    };
    store.Exists = [files](const QString& AName) { return files().Exists(AName); };
    store.Import = [files](const QString& APath) { files().Import(APath); };
    store.Replace = [files](const QString& APath) { files().Replace(APath); };
    store.Delete = [files](qint64 AId) { files().Delete(AId); };
    store.Export = [files](const QString& AFolder, qint64 AId) { return files().Export(AFolder, AId); };
    store.ExportTemp = [files](const QString& AFolder, qint64 AId) {
        return files().ExportTemp(AFolder, AId);
    };
    return store;
}

void TCustomDocumentsController::RefreshFiles() {
    DocumentView()->ListBoxFILES->Reload();
}

// A move onto the row already shown, or on an empty list, says where the list ends.
void TCustomDocumentsController::MoveTo(int ARow, bool ATowardsEnd) {
    if (FRows->rowCount() == 0 || ARow == CurrentRow()) {
        DocumentView()->ShowMessage(ATowardsEnd ? QStringLiteral("Ya está en el último documento")
                                                : QStringLiteral("Ya está en el primer documento"));
        return;
    }
    SelectRow(ARow);
}

void TCustomDocumentsController::OnClick_First() {
    if (FRows->rowCount() > 0) MoveTo(0, false);
}

void TCustomDocumentsController::OnClick_Prior() {
    MoveTo(qMax(0, CurrentRow() - 1), false);
}

void TCustomDocumentsController::OnClick_Next() {
    if (CurrentRow() + 1 >= FRows->rowCount() && FRows->canFetchMore({})) FRows->fetchMore({});
    MoveTo(qMin(FRows->rowCount() - 1, CurrentRow() + 1), true);
}

void TCustomDocumentsController::OnClick_Last() {
    FRows->FetchAll();
    if (FRows->rowCount() > 0) MoveTo(FRows->rowCount() - 1, true);
}

void TCustomDocumentsController::OnClick_Refresh() {
    if (Editing()) return;
    SearchStandingOn(DocumentView()->EditSearch->text(), ShownId());
}

void TCustomDocumentsController::OnClick_BtnGoSearch() {
    CloseLineForm();
    DocumentView()->ShowSearchPage();
}

void TCustomDocumentsController::OnClick_BtnGoEdition() {
    TDocumentView* view = DocumentView();
    view->ShowEditPage();
    view->TabControlDetails->setCurrentIndex(0);
    view->TreeViewLines->setFocus();
}

void TCustomDocumentsController::OnClick_BtnQuickNew() {
    if (BrowseOnly()) return;
    OnClick_BtnGoEdition();
    OnClick_New();
}

// Picker and Locate

void TCustomDocumentsController::LinkedWindowGone() {
    SetHookMethod(TConfirmSearchEvent());
    HookMethodChanged();
    DocumentView()->ShowMessage(LinkedWindowGoneText());
}

void TCustomDocumentsController::Locate(const QString&, const QVariant& KeyValues, TLocateOptions) {
    const QVariant first =
        KeyValues.typeId() == QMetaType::QVariantList ? KeyValues.toList().value(0) : KeyValues;
    const QString id = first.toString().trimmed();
    TDocumentView* view = DocumentView();
    if (id.isEmpty() || !view) return;
    const TIntlCommon texts(Setup().Language());
    if (view->Mode() != TMode::fmView) {
        view->ShowMessage(texts.TextMustNotBeInEditMode);
        return;
    }
    if (!view->EditSearch->text().trimmed().isEmpty()) {
        view->EditSearch->clear();
        Search(QString());
    }
    // A stored document is looked for in the list; any other is not read through it. One
    // stored since the list was read (a conversion's) is read by its key.
    TTransaction reading(*Setup().DBController());
    if (!DocumentExists(id)) {
        view->ShowMessage(texts.TextRecordNotFound);
        return;
    }
    if (!StandOn(id, true)) {
        ShowOutsideTheList(id);
        view->ShowMessage(texts.TextNoteNewItemOutOfSearch);
    }
    reading.Commit();
    if (view->IsSearchPageShown()) OnClick_BtnGoEdition();
}

// The edit cycle

bool TCustomDocumentsController::QueryProgramClose() {
    if (!Editing()) return true;
    DocumentView()->BringToFront();
    const int answer = TMessage::MessageFormRef(
        Text("A document is being edited. Do you want to cancel its changes and close the program?",
             "Se está editando un documento. ¿Desea cancelar sus cambios y cerrar el programa?"),
        TMessageType::mtConfirmation, mbSiNo, TDefaultBtn::dbSecond, DocumentView());
    if (answer != TModalResult::mrYes) return false;
    CloseLineForm();
    OnClick_Cancel();
    return true;
}

bool TCustomDocumentsController::RefuseWhenEmpty() {
    if (HasShownDocument()) return false;
    DocumentView()->ShowMessage(TIntlCommon(Setup().Language()).TextTheTableIsEmpty);
    return true;
}

bool TCustomDocumentsController::Allowed(TWFAction AAction) {
    try {
        FWorkflow->CheckAllowed(AAction, FShowDocument->Field(QStringLiteral("CD_DOC_STATE")).AsString());
        return true;
    } catch (const Exception& refusal) {
        DocumentView()->ShowMessage(refusal.Message());
        return false;
    }
}

void TCustomDocumentsController::StartEdit(std::unique_ptr<THeaderOrm> ADocument, TEditState AState,
                                           bool AReferenced) {
    TDocumentView* view = DocumentView();
    CloseLineForm();
    FEditDocument = std::move(ADocument);
    FLinesEditing = NewLinesEditing(*FEditDocument);
    FDocState = AState;
    if (QWidget* party = PartyEditor())
        view->ModeList().ChangeCurrentMode(party, AReferenced ? TMode::fmFixed : TMode::fmEdit);
    // The series and number of a stored document stay as they are; a new one's number
    // is typed only on a series with manual numbering.
    if (QWidget* number = NumberEditor())
        view->ModeList().ChangeCurrentMode(
            number, AState == TEditState::esAppend && NumberTyped() ? TMode::fmEdit : TMode::fmReadOnly);
    if (QWidget* series = SeriesButton())
        view->ModeList().ChangeCurrentMode(series,
                                           AState == TEditState::esEdit ? TMode::fmReadOnly : TMode::fmEdit);
    view->ShowEditPage();
    view->TabControlDetails->setCurrentIndex(0);
    view->SetFormMode(TMode::fmEdit);
    if (AReferenced && PartyEditor()) view->DeactivateComponent(PartyEditor());
    view->ListBoxFILES->setEnabled(AState == TEditState::esEdit);
    // A new document shows its own (empty) history and files, not the last one shown.
    if (AState == TEditState::esAppend) {
        view->EditDS_DOC_STATE->clear();
        PreviousStates_RefreshTreeView();
        RefreshFiles();
    }
    EditStarted(AState, AReferenced);
    ShowHeader();
    RefreshLines();
}

void TCustomDocumentsController::EndEdit() {
    TDocumentView* view = DocumentView();
    CloseLineForm();
    FLinesEditing.reset();
    FEditDocument.reset();
    FOriginId.clear();
    view->GroupBoxClone->hide();
    view->ListBoxFILES->setEnabled(true);
    view->SetFormMode(TMode::fmView);
    EditEnded();
    // What other screens made meanwhile, once whatever ends the edit is done.
    if (FListStale)
        QTimer::singleShot(0, this, [this] {
            Guard([this] {
                if (FListStale && DocumentView()) ListChangedElsewhere();
            });
        });
}

void TCustomDocumentsController::OnClick_New() {
    if (BrowseOnly()) return;
    FSerialModified = false;
    auto document = NewDocument();
    document->New();
    document->DisableCalcs();
    {
        const auto enable = qScopeGuard([&document] { document->EnableCalcs(); });
        SetDefaultValues(*document);
    }
    StartEdit(std::move(document), TEditState::esAppend, false);
    NewStarted();
}

void TCustomDocumentsController::OnClick_BtnSelectSerie() {
    TDocumentView* view = DocumentView();
    if (!FEditDocument || view->Mode() != TMode::fmEdit) return;
    TSelectASerie::Open(*view, *view->Pages, FSeries->Model(), FKind.Code(),
                        [this](const QString& ACode) { Guard([this, ACode] { ChooseSeries(ACode); }); });
}

void TCustomDocumentsController::ChooseSeries(const QString& ACode) {
    if (!FEditDocument || ACode.isEmpty()) return;
    ChangeHeader([this, &ACode](THeaderOrm& AHeader) { SetNewSerialNumber(AHeader, ACode); });
    FSerialModified = true;
    if (QWidget* number = NumberEditor()) {
        const bool typed = NumberTyped();
        DocumentView()->ModeList().ChangeCurrentMode(number, typed ? TMode::fmEdit : TMode::fmReadOnly);
        if (typed)
            DocumentView()->ActivateComponent(number);
        else
            DocumentView()->DeactivateComponent(number);
    }
}

bool TCustomDocumentsController::NumberTyped() const {
    if (!FEditDocument || FKind.Type->WholeNumberKey()) return true;
    const TOrmField* series = FEditDocument->FindField(QStringLiteral("CD_SERIES"));
    return series && FSeries->IsManual(series->AsString());
}

void TCustomDocumentsController::OnClick_Modify() {
    if (BrowseOnly()) return;
    FSerialModified = false;
    if (RefuseWhenEmpty() || !Allowed(TWFAction::waEdit)) return;
    const QString id = ShownId();
    const bool referenced = !ReferencingTable(id).isEmpty();
    auto document = NewDocument();
    LoadDocument(id, *document);
    document->Edit();
    StartEdit(std::move(document), TEditState::esEdit, referenced);
    if (QWidget* focus = referenced ? ReferencedFocus() : NumberEditor()) focus->setFocus();
}

void TCustomDocumentsController::OnClick_Delete() {
    if (BrowseOnly()) return;
    if (RefuseWhenEmpty() || !Allowed(TWFAction::waDelete)) return;
    TDocumentView* view = DocumentView();
    const QString id = ShownId();
    if (const QString refusal = DeleteRefusal(id); !refusal.isEmpty()) {
        view->ShowMessage(refusal);
        return;
    }
    if (const QString table = ReferencingTable(id); !table.isEmpty()) {
        view->ShowMessage(
            FormatText(TIntlCommon(Setup().Language()).TextReferencedValueCanBeDeleted, {table}));
        return;
    }
    ConfirmDelete([this, id] { DeleteConfirmed(id); });
}

void TCustomDocumentsController::ConfirmDelete(const std::function<void()>& AConfirmed) {
    const int answer =
        TMessage::MessageFormRef(Text("Do really want delete current selected element?",
                                      "¿Realmente desea eliminar el elemento seleccionado?"),
                                 TMessageType::mtConfirmation, mbSiNo, TDefaultBtn::dbSecond, DocumentView());
    if (answer == TModalResult::mrYes) AConfirmed();
}

void TCustomDocumentsController::DeleteConfirmed(const QString& AId) {
    TDocumentView* view = DocumentView();
    if (view->Mode() != TMode::fmView || ShownId() != AId) return;
    try {
        DeleteDocument(AId);
    } catch (const ESilentAbort&) {
        throw;
    } catch (const Exception& failure) {
        view->ShowMessage(failure.Message());
        return;
    }
    Search(view->EditSearch->text());
    if (FRows->rowCount() == 0) {
        CloseLineForm();
        FShowDocument.reset();
    }
    if (FRows->rowCount() == 0 || !KeepsPageAfterDelete()) OnClick_BtnGoSearch();
}

void TCustomDocumentsController::OnClick_Clone() {
    if (BrowseOnly()) return;
    if (!HasShownDocument() || DocumentView()->Mode() != TMode::fmView) return;
    if (!Allowed(TWFAction::waClone)) return;
    const int answer = TMessage::MessageFormRef(TIntlCommon(Setup().Language()).TextAskDuplicateCurrentDoc,
                                                TMessageType::mtConfirmation, mbAceptarCancelar,
                                                TDefaultBtn::dbSecond, DocumentView());
    if (answer != TModalResult::mrOk) return;
    CloneConfirmed();
}

void TCustomDocumentsController::CloneConfirmed() {
    const QString origin = ShownId();
    auto document = NewDocument();
    LoadDocument(origin, *document);
    // A kind keyed by a whole number takes the one the user types.
    const bool typedKey = FKind.Type->WholeNumberKey();
    const QString newId = typedKey ? QString() : TfwTools::GetNewDocID();
    document->DisableCalcs();
    {
        const auto enable = qScopeGuard([&document] { document->EnableCalcs(); });
        document->Edit();
        document->Field(QStringLiteral("CD_DOC_STATE")).SetAsString(FWorkflow->GetInitialState());
        if (typedKey) {
            document->Field(FKind.IdColumn()).Clear();
        } else {
            SetNewSerialNumber(*document, document->Field(QStringLiteral("CD_SERIES")).AsString());
            document->Field(FKind.IdColumn()).SetAsString(newId);
        }
        document->Field(QStringLiteral("DTE_") + FKind.Code())
            .SetAsDateTime(QDateTime(TClock::Current().Now().date(), QTime(0, 0)));
        for (qsizetype i = 0; i < document->LineCount(); ++i) {
            TCustomOrm& line = document->LineAt(i);
            line.Edit();
            if (!typedKey) line.Field(FKind.IdColumn()).SetAsString(newId);
            line.Post();
            line.LineState = rsNew;
        }
        CloneTaken(*document);
    }
    document->EditMode = emAppend;
    StartEdit(std::move(document), TEditState::esAppend, false);
    FOriginId = origin;
    DocumentView()->GroupBoxClone->show();
    if (QWidget* party = PartyEditor()) party->setFocus();
}

void TCustomDocumentsController::ChangeHeader(const std::function<void(THeaderOrm& AHeader)>& AChange) {
    if (!Editing() || !ReadBoundEdits(FBindings, *FEditDocument, *DocumentView())) return;
    AChange(*FEditDocument);
    FLinesEditing->DocumentCalculate();
    ShowHeader();
}

void TCustomDocumentsController::LinesChanged() {
    if (!Editing()) return;
    // A value typed into the header that is no number or date stays typed; the lines go on.
    ReadBoundEdits(FBindings, *FEditDocument, *DocumentView());
    FLinesEditing->DocumentCalculate();
    ShowHeader();
    RefreshLines();
}

bool TCustomDocumentsController::AcceptChecks() {
    TDocumentView* view = DocumentView();
    if (!view->Validate()) {
        if (view->Erroneous()) view->Erroneous()->setFocus();
        return false;
    }
    const QString id = FEditDocument->Field(FKind.IdColumn()).AsString();
    // The checks read in one transaction: on a database that waits for the disk every
    // transaction costs writes of its own.
    TTransaction reading(*Setup().DBController());
    if (FDocState == TEditState::esAppend && DocumentExists(id)) {
        if (QWidget* number = NumberEditor()) number->setFocus();
        QString text = TIntlCommon(Setup().Language()).TextPKProvidedExists;
        view->ShowMessage(
            text.replace(QStringLiteral("%S"), CodeLabel()).replace(QStringLiteral("%s"), CodeLabel()));
        return false;
    }
    const bool valid = BusinessRulesValidate(*FEditDocument);
    reading.Commit();
    return valid;
}

void TCustomDocumentsController::OnClick_Accept() {
    if (!Editing()) return;
    TDocumentView* view = DocumentView();
    if (LineFormOpen()) {
        // A new line nothing was typed into gives way; any other line is the user's to end.
        if (!FLineForm.GivesWay || !FLineForm.GivesWay()) {
            ShowMessage(Text("You must before Accept or Cancel the current line",
                             "Antes debe Aceptar o Cancelar la línea actual"));
            if (TFormCustomView* line = FLineForm.Window ? FLineForm.Window() : nullptr) line->BringToFront();
            return;
        }
        CloseLineForm();
    }
    try {
        if (!ReadBoundEdits(FBindings, *FEditDocument, *view)) return;
    } catch (const ESilentAbort&) {
        throw;
    } catch (const Exception& failure) {
        view->ShowMessage(failure.Message());
        return;
    }
    FLinesEditing->DocumentCalculate();
    if (!AcceptChecks()) return;
    const bool isNew = FDocState == TEditState::esAppend;
    const QString id = FEditDocument->Field(FKind.IdColumn()).AsString();
    FEditDocument->Post();
    QString numberMessage;
    try {
        numberMessage = SaveDocument(*FEditDocument, isNew, FSerialModified);
    } catch (const ESilentAbort&) {
        FEditDocument->Edit();
        throw;
    } catch (const EcvDocumentChangedByAnotherUser& changed) {
        ShowStoredStateAfter(changed.Message());
        return;
    } catch (const Exception& failure) {
        FEditDocument->Edit();
        view->ShowMessage(failure.Message());
        return;
    }
    if (!FOriginId.isEmpty() && view->GroupBoxClone->isVisible() && view->CheckBoxCloneDocuments->isChecked())
        CloneFiles(FOriginId, id);
    const TEditState state = FDocState;
    // The saved document, read as stored, takes the place of the one shown before, whose
    // lines are not drawn again meanwhile; the edited lines stay drawn until the saved
    // document's are drawn over them.
    CloseLineForm();
    FShowDocument.reset();
    {
        const QScopedValueRollback held(FLinesHeld, true);
        EndEdit();
    }
    const auto drawn = qScopeGuard([this, before = FLinesDrawn] {
        if (FLinesDrawn == before) RefreshLines();
    });
    FDocState = TEditState::esNone;
    // The list gains or updates the saved row alone; it is not searched again. Its reads and
    // the saved document's share one transaction.
    TTransaction reading(*Setup().DBController());
    const bool listed = StandOn(id, true);
    if (!listed) ShowOutsideTheList(id);
    reading.Commit();
    if (!numberMessage.isEmpty())
        view->ShowMessage(numberMessage);
    else if (state == TEditState::esAppend && (!listed || !view->EditSearch->text().trimmed().isEmpty()))
        view->ShowMessage(TIntlCommon(Setup().Language()).TextNoteNewItemOutOfSearch);
}

// Another user saved the document first: the edit ends and the document is shown as
// stored now, with the header values the user typed beside the refusal for re-entry.
void TCustomDocumentsController::ShowStoredStateAfter(const QString& ARefusal) {
    TDocumentView* view = DocumentView();
    const QString id = ShownId();
    auto found = NewDocument();
    if (FShowDocument) TCustomOrm::CustomClone(*FShowDocument, *found);
    QStringList typed = TypedEntryList(
        *FEditDocument, *found,
        [this](TCustomOrm& ARecord) {
            ShowBoundRecord(FBindings, &ARecord);
            ReadBoundEdits(FBindings, ARecord);
        },
        [this](const QString& AField) { return BoundCaption(FBindings, AField); });
    typed << LineEntries();
    const QString entries = TypedEntriesText(typed, Setup().Language());
    EndEdit();
    FDocState = TEditState::esNone;
    SearchStandingOn(view->EditSearch->text(), id);
    ShowRefusalWithEntries(*view, ARefusal, entries);
}

QString TCustomDocumentsController::LineFieldCaption(const QString& AField) const {
    static const QHash<QString, std::pair<const char*, const char*>> captions{
        {QStringLiteral("CD_ITEM"), {"Code", "Código"}},
        {QStringLiteral("DESCRIPTION"), {"Description", "Descripción"}},
        {QStringLiteral("QTY_QUANTITY"), {"Quantity", "Cantidad"}},
        {QStringLiteral("PRI_UNIT"), {"Price/u.", "Precio/u."}},
        {QStringLiteral("PRI_POINTS"), {"Points/u.", "Puntos/u"}},
        {QStringLiteral("PRI_WITH_TAX"), {"Tax incl./u.", "IVA Inc/u"}},
        {QStringLiteral("PRC_DISC"), {"% Disc.", "% Dto."}},
        {QStringLiteral("PRC_VARIATION"), {"%Inc/Dec", "%Inc/Dec"}},
        {QStringLiteral("CD_TAX"), {"Tax", "Impuesto"}},
        {QStringLiteral("DIM_X"), {"Dim. X", "Dim. X"}},
        {QStringLiteral("DIM_Y"), {"Dim. Y", "Dim. Y"}},
        {QStringLiteral("DIM_Z"), {"Dim. Z", "Dim. Z"}},
        {QStringLiteral("CD_COLOR"), {"Colour", "Color"}}};
    const auto found = captions.constFind(AField);
    return found == captions.constEnd() ? QString() : Text(found->first, found->second);
}

// What the user typed into the lines he changed, added or deleted since the edit began:
// "Line 2: Quantity: 5, % Disc.: 10".
QStringList TCustomDocumentsController::LineEntries() const {
    QStringList entries;
    if (!FEditDocument) return entries;
    const auto caption = [this](const QString& AField) { return LineFieldCaption(AField); };
    const auto shownLine = [this](qint64 ANumber) -> const TCustomOrm* {
        for (qsizetype i = 0; FShowDocument && i < FShowDocument->LineCount(); ++i)
            if (FShowDocument->LineAt(i).Field(FKind.LineNumberColumn).AsInteger() == ANumber)
                return &FShowDocument->LineAt(i);
        return nullptr;
    };
    for (qsizetype i = 0; i < FEditDocument->LineCount(); ++i) {
        const TCustomOrm& line = FEditDocument->LineAt(i);
        if (line.LineState == rsUnchanged || line.LineState == rsShallBeSaved) continue;
        const qint64 number = line.Field(FKind.LineNumberColumn).AsInteger();
        const QString name = number > 0 ? Text("Line", "Línea") + QStringLiteral(" %1").arg(number)
                                        : Text("New line", "Línea nueva");
        if (line.LineState == rsDeleted) {
            entries << name + QStringLiteral(": ") + Text("deleted", "eliminada");
            continue;
        }
        const TCustomOrm* before = line.LineState == rsNew ? nullptr : shownLine(number);
        const std::unique_ptr<TCustomOrm> blank = before ? nullptr : FEditDocument->NewLine();
        const QStringList typed = TypedEntryList(line, before ? *before : *blank, caption);
        if (!typed.isEmpty()) entries << name + QStringLiteral(": ") + typed.join(QStringLiteral(", "));
    }
    return entries;
}

void TCustomDocumentsController::OnClick_Cancel() {
    if (LineFormOpen()) {
        ShowMessage(Text("You must before Accept or Cancel the current line",
                         "Antes debe Aceptar o Cancelar la línea actual"));
        return;
    }
    if (FEditDocument) FEditDocument->Cancel();
    EndEdit();
    FDocState = TEditState::esNone;
    // The shown document's own lines, as stored.
    if (HasShownDocument()) LoadLines(ShownId(), *FShowDocument);
    ShowDocumentDetails();
}

// Lines

void TCustomDocumentsController::SetLineForm(TLineFormSeam ASeam) {
    FLineForm = std::move(ASeam);
    if (DocumentView())
        DocumentView()->ModeList().ChangeCurrentMode(DocumentView()->BtnNewLine,
                                                     FLineForm.Open ? TMode::fmEdit : TMode::fmDisabled);
}

TDocumentLinesHost TCustomDocumentsController::LinesHost() {
    TDocumentView* view = DocumentView();
    return {view,
            view->Pages,
            [this] { LinesChanged(); },
            [this] {
                if (TDocumentView* shown = DocumentView(); shown && shown->Mode() == TMode::fmEdit) {
                    shown->BringToFront();
                    shown->TreeViewLines->setFocus();
                }
            },
            {view->BtnAccept, view->BtnCancel}};
}

bool TCustomDocumentsController::LineFormOpen() const {
    return FLineForm.IsOpen && FLineForm.IsOpen();
}

// Also releases a form that is not shown, so it never outlives the edited document.
void TCustomDocumentsController::CloseLineForm() {
    if (FLineForm.Close) FLineForm.Close();
}

void TCustomDocumentsController::OpenLineForm(TLineFormAction AAction, int ALine) {
    if (!FLineForm.Open) return;
    if (Editing())
        FLineForm.Open(AAction, ALine);
    else if (AAction == TLineFormAction::lfModify && FShowDocument && ALine >= 0 &&
             ALine < FShowDocument->LineCount())
        FLineForm.Open(TLineFormAction::lfShow, ALine);
}

void TCustomDocumentsController::DeleteLine(int ALine) {
    if (!Editing()) return;
    if (LineFormOpen()) {
        DocumentView()->ShowMessage(QStringLiteral("Debe confirmar o cancelar los cambios en la línea"));
        return;
    }
    try {
        FLinesEditing->DeleteLine(ALine);
    } catch (const ESilentAbort&) {
        throw;
    } catch (const Exception& failure) {
        DocumentView()->ShowMessage(failure.Message());
        return;
    }
    LinesChanged();
}

void TCustomDocumentsController::RunLineAction(TDocumentLinesController& AWindow, TLineFormAction AAction,
                                               int ALine) {
    switch (AAction) {
    case TLineFormAction::lfShow:
        AWindow.ShowLine(ALine);
        break;
    case TLineFormAction::lfNew:
        AWindow.NewLine();
        break;
    case TLineFormAction::lfModify:
        AWindow.ModifyLine(ALine);
        break;
    case TLineFormAction::lfDuplicate:
        AWindow.DuplicateLine(ALine);
        break;
    }
}

QString TCustomDocumentsController::ReferencingTable(const QString& AId) {
    TDBIntegrity* integrity = DocumentModel().DBIntegrity();
    integrity->ClearOriginalValues();
    integrity->AddOriginalValue(AId);
    return integrity->IsReferenced() ? integrity->LastTableName() : QString();
}

// Header editors

QLineEdit* TCustomDocumentsController::AddHeaderEdit(const QString& ALabel, const QString& AName,
                                                     const QString& AField, int ARow, int AColumn,
                                                     TMode AMode, TValidations AValidations) {
    TDocumentView* view = DocumentView();
    auto* control = new QLineEdit(view->PanelHeader);
    view->AddHeaderEditor(ALabel, control, AName, ARow, AColumn);
    view->ModeListAdd(control, AMode, AValidations);
    Bind(control, AField);
    return control;
}

QPushButton* TCustomDocumentsController::AddSeriesCell(QLineEdit* ASeries) {
    TDocumentView* view = DocumentView();
    auto* button = NamedChild<QPushButton>(view->PanelHeader, QStringLiteral("BtnSelectSeries"));
    button->setText(QStringLiteral("..."));
    // The series field with its button in one cell.
    const int index = view->HeaderLayout->indexOf(ASeries);
    int row = 0;
    int column = 0;
    int rows = 1;
    int columns = 1;
    if (index >= 0) view->HeaderLayout->getItemPosition(index, &row, &column, &rows, &columns);
    view->HeaderLayout->removeWidget(ASeries);
    auto* cell = new QWidget(view->PanelHeader);
    auto* cellLayout = new QHBoxLayout(cell);
    cellLayout->setContentsMargins(0, 0, 0, 0);
    cellLayout->addWidget(ASeries, 1);
    cellLayout->addWidget(button);
    view->HeaderLayout->addWidget(cell, row, column);
    view->ModeListAdd(button, TMode::fmEdit);
    connect(button, &QPushButton::clicked, this, [this] { Guard([this] { OnClick_BtnSelectSerie(); }); });
    return button;
}

void TCustomDocumentsController::FillPartyCard(TDocumentCard& ACard, const THeaderOrm& ADocument,
                                               const QString& APartyCode, const QString& APartyName) const {
    const auto text = [&ADocument](const QString& AField) { return ADocument.Field(AField).DisplayText(); };
    ACard.SetText(QStringLiteral("textSERIE"), text(QStringLiteral("CD_SERIES")));
    ACard.SetText(QStringLiteral("textNUM_DOC"), text(FKind.NumberColumn()));
    ACard.SetText(QStringLiteral("textFECHA"), text(FKind.DateColumn()));
    ACard.SetText(QStringLiteral("textCD_CLIENTE"),
                  text(APartyCode) + QStringLiteral("     -     ") + text(APartyName));
    ACard.SetText(QStringLiteral("textNIF"), text(QStringLiteral("ID_FISCAL")));
    ACard.SetText(QStringLiteral("textTELEFONO"), text(QStringLiteral("PHONE_1")));
    ACard.SetText(QStringLiteral("textEMAIL"), text(QStringLiteral("EMAIL")));
    ACard.SetText(QStringLiteral("textIMP_NETO"), text(QStringLiteral("IMP_NET")));
    ACard.SetText(QStringLiteral("textIMP_TOTAL"), text(QStringLiteral("IMP_TOTAL")));
    ACard.SetText(QStringLiteral("textSTATE"), ShownStateDescription());
}

// The lists of documents of the kind ("BDG_SLS_REPORTS").
QString TCustomDocumentsController::ReportsGroup() const {
    if (!FKind.ReportsGroup.isEmpty()) return FKind.ReportsGroup;
    return FKind.Code() + QStringLiteral("_REPORTS");
}

void TCustomDocumentsController::OnClick_Report() {
    OpenReports(FReportList, ReportsGroup(), false, Caption());
}
