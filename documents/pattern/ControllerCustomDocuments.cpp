#include "ControllerCustomDocuments.h"

#include "ControllerReporting.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.FittedColumns.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.Setup.h"
#include "DMCustomDocuments.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>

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
