#include "ControllerMasterData.h"

#include "ControllerReporting.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.SaveRefusal.h"
#include "Corvelan.SettingsView.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TextFormat.h"
#include "Corvelan.Tools.h"
#include "Corvelan.TypedEntries.h"
#include "Corvelan.Utilities.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

// A value as the session's language writes it: with the field's display format, or as
// a bare number where the row's line puts its own unit after it (" % ").
QString ShownValue(const TOrmField& AField, const TMasterRowLine& ALine) {
    return ALine.Suffix.isEmpty() ? AField.DisplayText() : AField.EditText();
}

// The rows read at a time: more than a grid shows at once.
constexpr int FetchedRows = 256;

std::unique_ptr<TCustomOrm> CopyOf(const TMasterDataModel& AModel, const TCustomOrm& ASource) {
    auto copy = AModel.NewRecord();
    TCustomOrm::CustomClone(ASource, *copy);
    return copy;
}

} // namespace

// TMasterDataController

TMasterDataController::TMasterDataController(TSetup& ASetup, TAppModule AModule, TAppGroup AGroup)
    : TModuleController(ASetup), FModule(AModule) {
    CreateModuleMng(AModule, AGroup);
}

TMasterDataController::~TMasterDataController() {
    // Whichever screen took the design command last, it goes with this one.
    if (FTookDesignCommand) Setup().SetOnInvReportDesign({});
    for (auto* reports : {&FReportList, &FReportDesign})
        if (*reports) (*reports)->CloseView();
}

TFormModuleView* TMasterDataController::CreateModuleView() {
    TMasterDataView* view = CreateMasterView();
    FRows = new TMasterListModel(FListItems, view);
    FRows->SetFetching([this] { return FListItems.HasMore(); }, [this] { FetchRows(FetchedRows); });
    view->GridMain->setModel(FRows);
    const TMasterRowStyle style = RowStyle();
    FDelegate = new TMasterRowDelegate(
        style,
        [this](TMasterRowWidget& ARow, int AIndex) {
            if (AIndex < 0 || AIndex >= FListItems.Count()) return;
            FillRow(ARow, FListItems.Record(*FModel, AIndex));
            ARow.SetSortedField(FModel->OrderBy().isEmpty() ? QString()
                                                            : FModel->OrderBy().first().FieldName);
        },
        [this](const QString& AField) {
            QTimer::singleShot(0, this, [this, AField] { Guard([this, AField] { OrderBy(AField); }); });
        },
        view);
    view->GridMain->setItemDelegate(FDelegate);
    if (const QString dragClass = DragClass(); !dragClass.isEmpty()) {
        FRows->SetDragClass(dragClass);
        view->GridMain->setDragEnabled(true);
        view->GridMain->setDragDropMode(QAbstractItemView::DragOnly);
    }
    view->GridMain->verticalHeader()->setDefaultSectionSize(style.RowHeight);
    if (TakesReportDesignCommand()) view->installEventFilter(this);
    FModel->SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    WireView(*view);
    return view;
}

void TMasterDataController::WireView(TMasterDataView& AView) {
    GuardedConnect(AView.BtnFirst, &QAbstractButton::clicked, [this] { SelectRow(0); });
    GuardedConnect(AView.BtnLast, &QAbstractButton::clicked, [this] { SelectRow(ListCount() - 1); });
    GuardedConnect(AView.BtnPrior, &QAbstractButton::clicked,
                   [this] { SelectRow(qMax(0, SelectedRow() - 1)); });
    GuardedConnect(AView.BtnNext, &QAbstractButton::clicked, [this] {
        ReadRowsUpTo(SelectedRow() + 2);
        SelectRow(qMin(FListItems.Count() - 1, SelectedRow() + 1));
    });
    GuardedConnect(AView.ImageClone, &QAbstractButton::clicked, [this] { OnClick_Clone(); });
    GuardedConnect(AView.ImageRefresh, &QAbstractButton::clicked, [this] { OnClick_Refresh(); });
    GuardedConnect(AView.ImageRefreshRow, &QAbstractButton::clicked, [this] { OnClick_Refresh(); });
    GuardedConnect(AView.BtnDsgReports, &QAbstractButton::clicked, [this] { OnClick_ReportsDesign(); });
    GuardedConnect(AView.BtnQuickNew, &QAbstractButton::clicked, [this] { OnClick_BtnQuickNew(); });
    GuardedConnect(AView.BtnGoSearch, &QAbstractButton::clicked, [this] { MasterView()->ShowSearchPage(); });
    GuardedConnect(AView.BtnGoEdition, &QAbstractButton::clicked, [this] { MasterView()->ShowEditPage(); });
    GuardedConnect(AView.ImageHelpSearch, &QAbstractButton::clicked, [this] { ShowHelp(); });
    GuardedConnect(AView.ImageHelpEdit, &QAbstractButton::clicked, [this] { ShowHelp(); });
    connect(AView.GridMain->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { Guard([this] { SyncTreeView(); }); });
    connect(AView.GridMain, &QTableView::doubleClicked, this, [this] {
        Guard([this] { HookMethod().IsAssigned() ? ConfirmChoice() : MasterView()->ShowEditPage(); });
    });
}

bool TMasterDataController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (AWatched == View() && AEvent->type() == QEvent::Show && TakesReportDesignCommand()) {
        Setup().SetOnInvReportDesign([this](TSetup&) { OnClick_ReportsDesign(); });
        FTookDesignCommand = true;
    }
    return TModuleController::eventFilter(AWatched, AEvent);
}

void TMasterDataController::RegisterControls() {
    TMasterDataView* view = MasterView();
    view->ModeListAdd(view->BtnDsgReports, ProfileStatus(QStringLiteral("AllowReportDesign"), TMode::fmView));
    for (QWidget* control :
         std::initializer_list<QWidget*>{view->BtnFirst, view->BtnPrior, view->BtnNext, view->BtnLast,
                                         view->BtnGoSearch, view->ImageRefreshRow, view->ImageClone})
        view->ModeListAdd(control, TMode::fmView);
    RegisterEditors();
    view->ModeListAdd(view->GridMain, TMode::fmView);
    LimitBoundLengths(FBindings, *FModel->NewRecord());
}

void TMasterDataController::SetIntlViewTexts() {
    TModuleController::SetIntlViewTexts();
    MasterView()->setWindowTitle(Caption());
    MasterView()->BtnDsgReports->setText(TIntlCommon(Setup().Language()).CaptionInvReportDesign);
    SetLabelTexts();
    MasterView()->GridMain->viewport()->update();
}

void TMasterDataController::MessageListener(int ASenderID, int AMessageID) {
    TModuleController::MessageListener(ASenderID, AMessageID);
    if (AMessageID == TControllersManager::MsgRowChanged && MasterView())
        for (const TCatalogueLookup& catalogue : FCatalogues)
            if (ASenderID == static_cast<int>(catalogue.Module)) RefreshCatalogue(catalogue);
    if (AMessageID != TControllersManager::MsgLanguageChanged || !MasterView()) return;
    if (MasterView()->Mode() != TMode::fmView) return;
    const QString code = ShownCode();
    Search(MasterView()->EditSearch->text());
    SelectCode(code);
}

// The list

void TMasterDataController::Search(const QString& AText) {
    TMasterDataView* view = MasterView();
    view->setUpdatesEnabled(false);
    const auto endUpdate = qScopeGuard([view] { view->setUpdatesEnabled(true); });
    // The rows not read yet are of the list being replaced.
    FListItems.Stop();
    FModel->DetachListReader();
    // A search the database fails keeps the rows read.
    bool found = false;
    SearchTellingFailure(
        Setup().Language(), [&] { found = FModel->ExecuteSearch(AText); },
        [view](const QString& ATold) { view->ShowMessage(ATold); });
    if (!found) return;
    RefreshTreeView();
    SelectRow(0);
}

void TMasterDataController::RefreshTreeView() {
    FRows->BeginReset();
    const auto endReset = qScopeGuard([this] { FRows->EndReset(); });
    FShowItem = nullptr;
    // The search has just opened the list on its first row: running it again would
    // double the time of every search. Any other use of the list first reads it to its end.
    FListItems.Start(FModel->AttachListReader([this] { FetchRows(-1); }), FModel->KeyField());
    FListItems.Append(FListItems.Read(FetchedRows));
    if (!FListItems.HasMore()) FModel->DetachListReader();
}

void TMasterDataController::FetchRows(int ARows) const {
    if (ARows == 0 || !FListItems.HasMore()) return;
    auto rows = FListItems.Read(ARows);
    if (!FListItems.HasMore()) FModel->DetachListReader();
    const auto append = [&] { FListItems.Append(std::move(rows)); };
    // The list may be read to its end for the model after the window has gone.
    if (FRows)
        FRows->Append(static_cast<int>(rows.size()), append);
    else
        append();
}

void TMasterDataController::ReadRowsUpTo(int ACount) const {
    if (ACount > FListItems.Count()) FetchRows(ACount - FListItems.Count());
}

int TMasterDataController::ListCount() const {
    FetchRows(-1);
    return FListItems.Count();
}

void TMasterDataController::FillRow(TMasterRowWidget& ARow, const TCustomOrm& ARecord) const {
    for (const TMasterRowBlock& block : ARow.Style().Blocks)
        for (const TMasterRowLine& line : block.Lines)
            if (line.IsValue()) ARow.SetValue(line.Name, ShownValue(ARecord.Field(line.Field), line));
}

TMasterRowWidget& TMasterDataController::RowWidget(int ARow) const {
    QTableView* grid = MasterView()->GridMain;
    return FDelegate->RowWidget(ARow, grid->visualRect(FRows->index(ARow)).size());
}

int TMasterDataController::SelectedRow() const {
    const QModelIndex current = MasterView()->GridMain->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TMasterDataController::SelectRow(int ARow) {
    ReadRowsUpTo(ARow + 1);
    if (ARow < 0 || ARow >= FListItems.Count()) {
        SyncTreeView();
        return;
    }
    QTableView* grid = MasterView()->GridMain;
    grid->setCurrentIndex(FRows->index(ARow));
    grid->selectRow(ARow);
    SyncTreeView();
}

int TMasterDataController::RowOfCode(const QString& ACode) const {
    if (const int row = FListItems.RowOfCode(ACode); row >= 0 || !FListItems.HasMore()) return row;
    FetchRows(-1);
    return FListItems.RowOfCode(ACode);
}

void TMasterDataController::SelectCode(const QString& ACode) {
    if (const int row = RowOfCode(ACode); row >= 0) SelectRow(row);
}

// The shown record follows the selected row while nothing is edited.
void TMasterDataController::SyncTreeView() {
    if (MasterView()->Mode() != TMode::fmView) return;
    const int row = SelectedRow();
    FShowItem = row >= 0 && row < FListItems.Count() ? &FListItems.Record(*FModel, row) : nullptr;
    ShowRecord(FShowItem);
}

QString TMasterDataController::ShownCode() const {
    return FShowItem ? FShowItem->Field(FModel->KeyField()).AsString() : QString();
}

void TMasterDataController::OnClick_Refresh() {
    const QString code = ShownCode();
    Search(MasterView()->EditSearch->text());
    SelectCode(code);
}

void TMasterDataController::OrderBy(const QString& AField) {
    if (!MasterView() || MasterView()->Mode() != TMode::fmView) return;
    FModel->OrderBy() = {TOrderField{AField, FModel->NewRecord()->Field(AField).Kind()}};
    Search(MasterView()->EditSearch->text());
    MasterView()->ShowMessage(OrderMessage(AField));
}

QString TMasterDataController::OrderMessage(const QString& AField) const {
    return FormatText(TIntlCommon(Setup().Language()).TextOrderBy, {OrderLabel(AField)});
}

// Editors

void TMasterDataController::ShowRecord(const TCustomOrm* ARecord) {
    ShowBoundRecord(FBindings, ARecord);
    RecordShown(ARecord);
}

void TMasterDataController::ReadEdits(TCustomOrm& ARecord) const {
    ReadBoundEdits(FBindings, ARecord);
}

void TMasterDataController::BindNullable(QCheckBox* ABox, const QString& AField) {
    ABox->setProperty(NullUntilClicked, true);
    connect(ABox, &QCheckBox::clicked, ABox, [ABox] { ABox->setProperty(NullUntilClicked, false); });
    Bind(ABox, AField);
}

// Editing

void TMasterDataController::StartEditing(std::unique_ptr<TCustomOrm> AItem, TEditState AState,
                                         bool ACodeEditable) {
    FEditItem = std::move(AItem);
    FState = AState;
    MasterView()->SetCodeEditable(CodeEditor(), ACodeEditable);
    ShowRecord(FEditItem.get());
    MasterView()->ShowEditPage();
    MasterView()->SetFormMode(TMode::fmEdit);
    (ACodeEditable ? CodeEditor() : DescriptionEditor())->setFocus();
}

void TMasterDataController::EndEditing() {
    FEditItem.reset();
    MasterView()->SetFormMode(TMode::fmView);
}

bool TMasterDataController::RefuseWhenEmpty() {
    if (FShowItem && !FModel->TableIsEmpty()) return false;
    MasterView()->ShowMessage(TIntlCommon(Setup().Language()).TextTheTableIsEmpty);
    return true;
}

void TMasterDataController::OnClick_New() {
    auto item = FModel->NewRecord();
    item->New();
    item->DisableCalcs();
    FModel->SetDefaultValues(*item);
    item->EnableCalcs();
    FOriginalCode.clear();
    StartEditing(std::move(item), TEditState::esAppend, true);
}

void TMasterDataController::OnClick_BtnQuickNew() {
    MasterView()->ShowEditPage();
    OnClick_New();
}

// With nothing shown there is nothing to copy.
void TMasterDataController::OnClick_Clone() {
    if (!CloneReportsEmptyTable() && (!FShowItem || FModel->TableIsEmpty())) return;
    if (RefuseWhenEmpty()) return;
    auto item = CopyOf(*FModel, *FShowItem);
    item->Edit();
    item->Field(FModel->KeyField()).Clear();
    FOriginalCode.clear();
    Cloned(*FShowItem);
    StartEditing(std::move(item), TEditState::esAppend, true);
}

void TMasterDataController::OnClick_Modify() {
    if (RefuseWhenEmpty()) return;
    const bool referenced = FModel->CodeFixed(ShownCode());
    auto item = CopyOf(*FModel, *FShowItem);
    item->Edit();
    FOriginalCode = ShownCode();
    StartEditing(std::move(item), TEditState::esEdit, !referenced);
}

bool TMasterDataController::ValidateEdited() {
    TMasterDataView* view = MasterView();
    const TIntlCommon texts(Setup().Language());
    try {
        ReadEdits(*FEditItem);
    } catch (const Exception& failure) {
        view->ShowMessage(failure.Message());
        return false;
    }
    if (!view->Validate()) {
        if (view->Erroneous()) view->Erroneous()->setFocus();
        return false;
    }
    const QString code = FEditItem->Field(FModel->KeyField()).AsString();
    const bool sameCode =
        FState == TEditState::esEdit && code.compare(FOriginalCode, Qt::CaseInsensitive) == 0;
    if (!sameCode && FModel->CodeExists(code, FState == TEditState::esEdit ? FOriginalCode : QString())) {
        CodeEditor()->setFocus();
        view->ShowMessage(FormatText(texts.TextPKProvidedExists, {OrderLabel(FModel->KeyField())}));
        return false;
    }
    const bool valid = FModel->BusinessRulesValidate(*FEditItem);
    ShowRecord(FEditItem.get());
    return valid;
}

bool TMasterDataController::RequiredFieldsFilled() {
    for (const TEditorBinding& binding : FBindings) {
        const TOrmField& field = FEditItem->Field(binding.Field);
        if (!field.Required() || !field.IsNull()) continue;
        binding.Editor->setFocus();
        MasterView()->ShowMessage(MasterView()->GetTextMandatoryField());
        return false;
    }
    return true;
}

void TMasterDataController::Save(TCustomOrm& AEdited, TEditState AState) {
    if (AState == TEditState::esEdit)
        FModel->Update(AEdited, *FShowItem);
    else
        FModel->Insert(AEdited);
}

bool TMasterDataController::StoreShowingRefusal(const std::function<void()>& AStore) {
    const TIntlCommon texts(Setup().Language());
    // A refusal of the database is told in its words.
    const auto told = [this](const std::exception& AFailure, const QString& AOtherwise) {
        const QString text = SaveRefusalText(
            Setup().Language(), FModel->DBController().DBConnection(), AFailure, FEditItem.get(),
            [this](const QString& AField) { return BoundCaption(FBindings, AField); });
        return text.isEmpty() ? AOtherwise : text;
    };
    QString refusal;
    try {
        AStore();
        return true;
    } catch (const ESilentAbort&) {
        throw;
    } catch (const EcvRecordChangedByAnotherUser&) {
        throw; // the edit ends: OnClick_Accept shows the stored state
    } catch (const EcvModelInsertImpossible& refused) {
        refusal = told(refused, texts.TextExceptionImpossibleInsert);
    } catch (const EcvModelUpdateImpossible& refused) {
        refusal = told(refused, texts.TextExceptionImpossibleUpdate);
    } catch (const EcvModelRecordNotFound&) {
        refusal = texts.TextExceptionRecordNotFound;
    } catch (const Exception& failure) {
        refusal = told(failure, failure.Message());
    }
    MasterView()->ShowMessage(refusal);
    return false;
}

void TMasterDataController::SaveShowingRefusal(TCustomOrm& AEdited, TEditState AState) {
    if (!StoreShowingRefusal([&] { TMasterDataController::Save(AEdited, AState); })) throw ESilentAbort();
}

bool TMasterDataController::StoreEdited() {
    if (!ShowsSaveFailures()) {
        Save(*FEditItem, FState);
        return true;
    }
    return StoreShowingRefusal([this] { Save(*FEditItem, FState); });
}

QString TMasterDataController::RefreshFailureText(const QString& AFailure) const {
    return FormatText(
        IsSpanishLanguage(Setup().Language())
            ? QStringLiteral("Los cambios se guardaron, pero la lista no pudo leerse de nuevo: %s")
            : QStringLiteral("The changes were saved, but the list could not be read again: %s"),
        {AFailure});
}

void TMasterDataController::RefreshAfterChange(const std::function<void()>& ARefresh) {
    try {
        ARefresh();
    } catch (const ESilentAbort&) {
        throw;
    } catch (const Exception& failure) {
        MasterView()->ShowMessage(RefreshFailureText(failure.Message()));
    } catch (const std::exception& failure) {
        MasterView()->ShowMessage(RefreshFailureText(QString::fromLocal8Bit(failure.what())));
    }
}

void TMasterDataController::OnClick_Accept() {
    if (!FEditItem || !ValidateEdited() || !RequiredFieldsFilled()) return;
    TMasterDataView* view = MasterView();
    try {
        FEditItem->Post();
    } catch (const Exception&) {
        // A required column emptied by a list's Delete key.
        view->ShowMessage(view->GetTextMandatoryField());
        return;
    }
    auto editAgain = qScopeGuard([this] { FEditItem->Edit(); });
    const QString code = FEditItem->Field(FModel->KeyField()).AsString();
    try {
        if (!StoreEdited()) return;
    } catch (const EcvRecordChangedByAnotherUser& changed) {
        editAgain.dismiss();
        ShowStoredStateAfter(changed.Message());
        return;
    }
    editAgain.dismiss();
    BroadcastMessage(static_cast<int>(FModule), TControllersManager::MsgRowChanged);
    const TEditState state = FState;
    EndEditing();
    const QString searchText = view->EditSearch->text();
    RefreshAfterChange([&] {
        Search(searchText);
        SelectCode(code);
        if (FListItems.Count() > 0 && !searchText.trimmed().isEmpty() && state == TEditState::esAppend)
            view->ShowMessage(TIntlCommon(Setup().Language()).TextNoteNewItemOutOfSearch);
    });
}

// Another user saved the row first: the edit ends and the row is shown as stored now,
// with what the user typed beside the refusal for re-entry.
void TMasterDataController::ShowStoredStateAfter(const QString& ARefusal) {
    auto found = CopyOf(*FModel, *FShowItem);
    const QString entries = TypedEntriesText(
        *FEditItem, *found,
        [this](TCustomOrm& ARecord) {
            ShowRecord(&ARecord);
            ReadEdits(ARecord);
        },
        [this](const QString& AField) { return BoundCaption(FBindings, AField); }, Setup().Language());
    EndEditing();
    FState = TEditState::esNone;
    Cancelled();
    const QString searchText = MasterView()->EditSearch->text();
    RefreshAfterChange([&] {
        Search(searchText);
        SelectCode(FOriginalCode);
    });
    ShowRefusalWithEntries(*MasterView(), ARefusal, entries);
}

void TMasterDataController::OnClick_Cancel() {
    if (FEditItem) FEditItem->Cancel();
    EndEditing();
    FState = TEditState::esNone;
    Cancelled();
    ShowRecord(FShowItem);
}

void TMasterDataController::OnClick_Delete() {
    if (RefuseWhenEmpty()) return;
    TMasterDataView* view = MasterView();
    const QString code = ShownCode();
    if (FModel->IsReferenced(code)) {
        view->ShowMessage(ReferencedMessage(code, FModel->DBIntegrity()->LastTableName()));
        return;
    }
    const int answer = TMessage::MessageFormRef(DeleteQuestion(), TMessageType::mtConfirmation,
                                                DeleteQuestionButtons(), TDefaultBtn::dbSecond, view);
    if (answer != TModalResult::mrOk && answer != TModalResult::mrYes) return;
    DeleteConfirmed(code);
}

// The list may have been rebuilt while the question was open: the row is found again by
// the code it showed, and nothing happens when it has gone.
void TMasterDataController::DeleteConfirmed(const QString& ACode) {
    TMasterDataView* view = MasterView();
    const int position = RowOfCode(ACode);
    if (position < 0 || view->Mode() != TMode::fmView) return;
    const int count = ListCount();
    const auto remove = [&] { FModel->Delete(FListItems.Record(*FModel, position)); };
    if (const QString raised = DeleteFailureText(); !raised.isEmpty()) {
        try {
            remove();
        } catch (const ESilentAbort&) {
            throw;
        } catch (const std::exception&) {
            throw EDatabaseError(raised, QString());
        }
    } else if (!DeleteShowingRefusal(remove))
        return;
    BroadcastMessage(static_cast<int>(FModule), TControllersManager::MsgRowChanged);
    RefreshAfterChange([&] {
        Search(view->EditSearch->text());
        if (count == 1)
            view->ShowSearchPage();
        else
            SelectRow(qMax(0, position - 1));
    });
}

QString TMasterDataController::ReferencedMessage(const QString& ACode, const QString& ATable) const {
    return FormatText(TIntlCommon(Setup().Language()).TextReferencedInTable, {ACode, ATable});
}

TMsgButtons TMasterDataController::DeleteQuestionButtons() const {
    return mbAceptarCancelar;
}

QString TMasterDataController::DeleteQuestion() const {
    return TIntlCommon(Setup().Language()).TextAskForDelete;
}

// Picker

bool TMasterDataController::LocateCode(const QString& ACode) {
    return LocateInList(
        ACode, [this](const QString& code) { return RowOfCode(code); }, [this](int row) { SelectRow(row); });
}

// Reports

void TMasterDataController::OpenReportWindow(bool ADesign) {
    OpenModuleReports(Setup(), *FModel, ModuleMng()->ModuleName(), *MasterView(),
                      ADesign ? FReportDesign : FReportList, ADesign, ReportCaption());
}

void OpenModuleReports(TSetup& ASetup, TDBCustomModel& AModel, const QString& AModuleName,
                       TFormModuleView& AView, std::unique_ptr<TReportingController>& AController,
                       bool ADesign, const QString& ACaption, int ADocumentCopies,
                       std::function<void()> AClosed) {
    OpenModuleReports(ASetup, AModel, AModuleName, AView, *AView.Pages, AController, ADesign, ACaption,
                      ADocumentCopies, std::move(AClosed));
}

void OpenModuleReports(TSetup& ASetup, TDBCustomModel& AModel, const QString& AModuleName,
                       TFormCustomView& AView, QWidget& ARoot,
                       std::unique_ptr<TReportingController>& AController, bool ADesign,
                       const QString& ACaption, int ADocumentCopies, std::function<void()> AClosed) {
    if (IsAReportWindowActive()) {
        AView.ShowMessage(TIntlCommon(ASetup.Language()).TextOnlyAReportFormAllowed);
        return;
    }
    AController = std::make_unique<TReportingController>(ASetup, &AModel, AModuleName);
    AController->SetIsDocuments(ADocumentCopies > 0 || ADocumentCopies == EnterpriseCopies);
    AController->SetCopies(std::max(ADocumentCopies, 0));
    QPointer<QWidget> root(&ARoot);
    const auto done = [&AModel, root, &AController, AClosed] {
        AModel.CustomFinalizeReports();
        if (root) root->setEnabled(true);
        AController.release()->deleteLater();
        if (AClosed) AClosed();
    };
    AController->SetOnResult([done](QObject*, int) { done(); });
    ARoot.setEnabled(false);
    AModel.InitializeReports();
    const bool shown = ADesign ? AController->Run(ACaption) : AController->ShowReports(ACaption);
    if (!shown) done();
}

// Catalogues

void TMasterDataController::AddCatalogueLookups(std::vector<TCatalogueLookup> ALookups) {
    FCatalogues = std::move(ALookups);
    for (const TCatalogueLookup& catalogue : FCatalogues) {
        for (QWidget* control : std::initializer_list<QWidget*>{
                 catalogue.Row->Pair->Codes, catalogue.Row->Pair->Descriptions, catalogue.Row->BtnList})
            MasterView()->ModeListAdd(control, TMode::fmEdit);
        Bind(catalogue.Row->Pair, catalogue.Column);
        RefreshCatalogue(catalogue);
        WireCatalogue(catalogue);
    }
}

void TMasterDataController::WireCatalogue(const TCatalogueLookup& ACatalogue) {
    TComboPair* pair = ACatalogue.Row->Pair;
    const TCatalogueLookup* catalogue = &ACatalogue;
    connect(pair, &TComboPair::DeletePressed, this, [this, pair] {
        Guard([this, pair] {
            if (Editing()) pair->SetCode(QString());
        });
    });
    pair->SetDropClass(ACatalogue.RecordClass);
    connect(pair, &TComboPair::RecordDropped, this, [this, catalogue](const QString& AKey) {
        Guard([this, catalogue, AKey] { SetCatalogueCode(catalogue->Column, AKey); });
    });
    connect(ACatalogue.Row->BtnList, &QPushButton::clicked, this,
            [this, catalogue] { Guard([this, catalogue] { OpenCataloguePicker(*catalogue); }); });
}

void TMasterDataController::RefreshCatalogue(const TCatalogueLookup& ACatalogue) {
    ACatalogue.Refresh();
    TComboPair::TRows rows;
    for (TQuery& list = *ACatalogue.List; !list.Eof(); list.Next())
        rows.append({list.AsString(ACatalogue.Column), list.AsString(ACatalogue.DescriptionField)});
    ACatalogue.Row->Pair->SetRows(rows);
}

// The picker shows the edited code selected.
void TMasterDataController::OpenCataloguePicker(const TCatalogueLookup& ACatalogue) {
    if (!CallerManager() || !TControllerClass::IsRegistered(ACatalogue.PickerClass)) return;
    const QString column = ACatalogue.Column;
    const TConfirmSearchEvent pick(this, [this, column](TCustomController&, TCustomOrm* ARecord) {
        if (ARecord) SetCatalogueCode(column, ARecord->Field(column).AsString());
    });
    CallerManager()->Instantiate(TControllerClass::Named(ACatalogue.PickerClass), pick, column,
                                 ACatalogue.Row->Pair->Code(), TLocateOptions(), Setup(),
                                 TfwTools::IsShiftKeyPressed());
}

void TMasterDataController::SetCatalogueCode(const QString& AColumn, const QString& ACode) {
    if (!Editing()) return;
    for (const TCatalogueLookup& catalogue : FCatalogues)
        if (catalogue.Column == AColumn) {
            RefreshCatalogue(catalogue);
            catalogue.Row->Pair->SetCode(ACode);
        }
}

void TMasterDataController::DisableUnregisteredPickers() {
    for (const TCatalogueLookup& catalogue : FCatalogues)
        if (!TControllerClass::IsRegistered(catalogue.PickerClass)) catalogue.Row->BtnList->setEnabled(false);
}

bool TMasterDataController::Editing() const {
    return MasterView() && MasterView()->Mode() == TMode::fmEdit && EditItem();
}
