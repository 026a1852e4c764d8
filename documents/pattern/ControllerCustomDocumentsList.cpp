// The list and search of the document screen: the order-by and filter panels, the list
// searched and stood on, the shown document and its details, navigation, picker and Locate.
#include "ControllerCustomDocuments.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.FittedColumns.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.SaveRefusal.h"
#include "Corvelan.Setup.h"
#include "DocumentListSearch.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The number the list is ordered by: the key itself for a kind keyed by its whole number.
QString ListNumberColumn(const TDocumentKind& AKind) {
    return AKind.NumberColumn().isEmpty() ? AKind.IdColumn() : AKind.NumberColumn();
}

} // namespace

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

QList<QPair<QRadioButton*, QString>> TCustomDocumentsController::OrderChoices() const {
    if (!FOrderByPanel) return {};
    return {{FOrderByPanel->RadioBtnOrderByDTE_DOCUMENT, DateColumn()},
            {FOrderByPanel->RadioBtnOrderByNM_DOCUMENT, ListNumberColumn(FKind)},
            {FOrderByPanel->RadioBtnOrderByCD_SERIES, QStringLiteral("CD_SERIES")},
            {FOrderByPanel->RadioBtnOrderByCD_DOC_STATE, QStringLiteral("CD_DOC_STATE")},
            {FOrderByPanel->PartyChoice(), FOrderByPanel->PartyColumn()}};
}

void TCustomDocumentsController::Search(const QString& AText) {
    SearchStandingOn(AText, QString());
}

// The grid stands on the document of that identifier when the new list holds it, else on
// the first row, so that the shown document is read once.
void TCustomDocumentsController::SearchStandingOn(const QString& AText, const QString& AId) {
    TDocumentView* view = DocumentView();
    // A search the database fails keeps the rows read.
    TQuery* searched = nullptr;
    SearchTellingFailure(
        Setup().Language(), [&] { searched = &SearchList(AText); },
        [view](const QString& ATold) { view->ShowMessage(ATold); });
    TQuery& list = *searched;
    FListStale = false;
    FDeleteAllowed.clear();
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

// A move onto the row already shown, or on an empty list, says where the list ends.
void TCustomDocumentsController::MoveTo(int ARow, bool ATowardsEnd) {
    if (RefuseWhenEmpty()) return;
    if (ARow == CurrentRow()) {
        DocumentView()->ShowMessage(ATowardsEnd ? QStringLiteral("Ya está en el último documento")
                                                : QStringLiteral("Ya está en el primer documento"));
        return;
    }
    SelectRow(ARow);
}

void TCustomDocumentsController::OnClick_First() {
    MoveTo(0, false);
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
    MoveTo(FRows->rowCount() - 1, true);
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
