#include "ControllerReporting.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.InputDialogs.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.ProfileRights.h"
#include "Corvelan.ReportExportDialog.h"
#include "Corvelan.ReportPreview.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TextFormat.h"
#include "Corvelan.Utilities.h"
#include "Corvelan.XPlatformTools.h"
#include "ViewReportDesigner.h"
#include "ViewReportSelect.h"
#include "ViewReporting.h"
#include "ViewSelectUsers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

const QString ManagerStyle = QStringLiteral("ListOfReportsStyle");
const QString SelectionStyle = QStringLiteral("SelectReportStyle");
const QString DesignRight = QStringLiteral("AllowReportDesign");
const QString ShareRight = QStringLiteral("AllowReportShare");
const QString ImportFilter = QStringLiteral("Fast Report files (*.fr3 *.FR3);;Any file (*)");
const QString DropFilter = QStringLiteral("Reports (*.fr3)|*.FR3");

// The output methods of the selection window, by entry.
constexpr TPrintMethod SelectionMethods[] = {TPrintMethod::pmPDF, TPrintMethod::pmHTML, TPrintMethod::pmRTF,
                                             TPrintMethod::pmBMP, TPrintMethod::pmJPG,  TPrintMethod::pmTIFF,
                                             TPrintMethod::pmTXT, TPrintMethod::pmCSV};

} // namespace

namespace {

std::unique_ptr<TReportingModel> OpenReports(TSetup& ASetup, const QString& AReportGroup) {
    if (!ASetup.DBController())
        throw Exception(QStringLiteral("Reporting needs an open enterprise connection"));
    auto model = std::make_unique<TReportingModel>(*ASetup.DBController(), ASetup.DisplayFormats(), false);
    model->Language = ASetup.Language();
    model->SetReportGroup(AReportGroup);
    model->SetReportUser(ASetup.UserLogged() ? ASetup.UserLogged()->FCD_USER->AsString() : QString());
    model->SetSetup(&ASetup);
    return model;
}

} // namespace

TReportingController::TReportingController(TSetup& ASetup, const TDBCustomModel* ADM,
                                           const QString& AReportGroup)
    : TReportingController(ASetup, OpenReports(ASetup, AReportGroup),
                           [ADM] { return ADM ? ReportDataOf(*ADM) : TReportDataRegistry(); }) {
    FReports = static_cast<TReportingModel*>(FStore.get());
    FReports->DoInitialize();
}

TReportingController::TReportingController(TSetup& ASetup, std::unique_ptr<TReportStore> AStore,
                                           TReportDataProvider AData)
    : TCustomController(ASetup), FIntl(std::make_unique<TIntlFramework>(ASetup.Language())),
      FData(std::move(AData)), FStore(std::move(AStore)), FWindows(FStore->Windows()) {
    FStore->StoreModel().SetShowMessage([this](const QString& AText) { ShowText(AText); });
    FStore->SetDesigner([this](TReportEngine& AEngine) { OpenDesigner(AEngine); });
    FStore->Output().SetFileOpener([this](const QString& APath) { OpenWritten(APath); });
    FStore->Output().SetOptionsDialog(
        [this](TReportExportFormat AFormat, int APages, TReportExportOptions& AOptions) {
            QWidget* parent = FView ? static_cast<QWidget*>(FView) : FViewSelectReport;
            return AskReportExportOptions(parent, AFormat, APages, AOptions,
                                          TReportExportDialogTexts::ForLanguage(Setup().Language()));
        });
}

TReportingController::~TReportingController() {
    for (QWidget* window : std::initializer_list<QWidget*>{FViewSelectUsers, FView, FViewSelectReport}) {
        if (!window) continue;
        window->disconnect(this);
        window->hide();
        window->deleteLater();
    }
}

// Windows

TReportingView* TReportingController::View() const {
    return FView;
}

TReportSelectView* TReportingController::ViewSelectReport() const {
    return FViewSelectReport;
}

TSelectUsersView* TReportingController::ViewSelectUsers() const {
    return FViewSelectUsers;
}

bool TReportingController::RefuseSecondWindow() {
    if (!IsAReportWindowActive()) return false;
    TMessage::Information(TIntlCommon(Setup().Language()).TextOnlyAReportFormAllowed);
    return true;
}

bool TReportingController::Run(const QString& ASpecificCaption) {
    if (RefuseSecondWindow()) return false;
    FView = new TReportingView;
    FView->setAttribute(Qt::WA_DeleteOnClose);
    FView->SetCloseHandledByOwner(true);
    FView->DropFilter = DropFilter;
    FCaption = ASpecificCaption;
    SetManagerTexts();
    WireManager();
    // The designer's list holds the templates of every language.
    FStore->ListEveryLanguage(true);
    BuildTree();
    FView->ApplyCommonAspects();
    FView->SetFormMode(TMode::fmView);
    FView->show();
    if (!FRows.empty()) SelectRow(0);
    return true;
}

void TReportingController::WireManager() {
    TReportingView* view = FView;
    const TMode design = TProfileRights::Current().GetOptionStatus(DesignRight, TMode::fmView);
    view->ModeListAdd(view->BtnNew, design);
    view->ModeListAdd(view->BtnImportReport, design);
    view->ModeListAdd(view->TreeView, TMode::fmView);
    // The list keeps the stored order; the ordering buttons have nothing to do.
    for (QWidget* button :
         std::initializer_list<QWidget*>{view->BtnTop, view->BtnUp, view->BtnDown, view->BtnBottom})
        view->ModeListAdd(button, TMode::fmDisabled);
    // A store without drops keeps the area's text and takes no file.
    if (!FWindows.Drops) view->DropNewReport->setEnabled(false);
    view->TextHelpCreateNewReports->setVisible(FWindows.HelpLinks);
    view->TextBuyANewReport->setVisible(FWindows.HelpLinks);
    view->BindKey(TFormKey::fkNew, view->BtnNew);
    GuardedConnect(view->BtnNew, &QPushButton::clicked, [this] { NewReport(); });
    GuardedConnect(view->BtnImportReport, &QPushButton::clicked, [this] { ImportReport(); });
    GuardedConnect(view->DropNewReport, &TDropTarget::FilesDropped,
                   [this](const QStringList& APaths) { DropFiles(APaths); });
    GuardedConnect(view->ImageHelpSearch, &QToolButton::clicked,
                   [this] { ShowHelp(TAppGroup::agReporting, TAppModule::amReporting); });
    GuardedConnect(view, &TFormCustomView::HelpRequested,
                   [this] { ShowHelp(TAppGroup::agInvoicing, TAppModule::amReporting); });
    GuardedConnect(view->TextHelpCreateNewReports, &QPushButton::clicked,
                   [this] { ShowHelp(TAppGroup::agReporting, TAppModule::amHowToCreateNewReports); });
    GuardedConnect(view->TextBuyANewReport, &QPushButton::clicked,
                   [this] { ShowHelp(TAppGroup::agNotSet, TAppModule::amBuyACustomReport); });
    GuardedConnect(view->TreeView, &QTreeWidget::currentItemChanged, [this] { FollowSelection(); });
    GuardedConnect(view, &TFormCustomView::Closing, [this, view] { WindowClosed(view); });
}

bool TReportingController::ShowReports(const QString& ASpecificCaption) {
    if (RefuseSecondWindow()) return false;
    FViewSelectReport = new TReportSelectView;
    FViewSelectReport->setAttribute(Qt::WA_DeleteOnClose);
    FViewSelectReport->SetCloseHandledByOwner(true);
    FCaption = ASpecificCaption;
    int copies = FCopies;
    if (copies < 1 && FIsDocuments)
        copies = std::max(1, FStore->Parameters().Values().value(QStringLiteral("NCOPIES_DEFAULT")).toInt());
    copies = std::max(copies, 1);
    FViewSelectReport->SpinBoxNCopias->setValue(copies);
    SetSelectionTexts();
    WireSelection();
    FStore->ListEveryLanguage(false);
    BuildTree();
    FViewSelectReport->ApplyCommonAspects();
    FViewSelectReport->SetFormMode(TMode::fmView);
    FViewSelectReport->SetActiveControl(FViewSelectReport->TreeView);
    FViewSelectReport->show();
    if (StartingRow() >= 0) SelectRow(StartingRow());
    return true;
}

void TReportingController::SelectDefaultReport(const QString& AName) {
    SetDefaultReport(AName);
    if (FViewSelectReport && StartingRow() >= 0) SelectRow(StartingRow());
}

int TReportingController::StartingRow() const {
    if (FRows.empty()) return -1;
    for (int i = 0; i < int(FRows.size()); ++i)
        if (FRows[i]->FCD_REPORT->AsString().compare(FDefaultReport, Qt::CaseInsensitive) == 0) return i;
    return 0;
}

void TReportingController::WireSelection() {
    TReportSelectView* view = FViewSelectReport;
    for (QWidget* control :
         std::initializer_list<QWidget*>{view->BtnCancel, view->BtnPreview, view->BtnPrint, view->TreeView})
        view->ModeListAdd(control, TMode::fmView);
    view->BtnPreview->setVisible(FWindows.SelectionPreview);
    GuardedConnect(view->BtnPreview, &QPushButton::clicked, [this] { PreviewSelected(); });
    GuardedConnect(view->BtnPrint, &QPushButton::clicked, [this] { PrintReport(); });
    GuardedConnect(view->BtnCancel, &QPushButton::clicked, [this] { CancelSelection(); });
    GuardedConnect(view->ImageSelectHelp, &QToolButton::clicked,
                   [this] { ShowHelp(TAppGroup::agReporting, TAppModule::amReportDesign); });
    GuardedConnect(view->TreeView, &QTreeWidget::currentItemChanged, [this] { FollowSelection(); });
    GuardedConnect(view, &TFormCustomView::Closing, [this, view] { WindowClosed(view); });
}

void TReportingController::WindowClosed(QObject* AWindow) {
    FRows.clear();
    CloseShareWindow();
    const int result = FResultState;
    // The caller may free the controller in its handler: call it once this handler is over.
    QTimer::singleShot(0, this, [this, AWindow, result] {
        if (FOnResult) FOnResult(AWindow, result);
    });
}

void TReportingController::CloseView() {
    if (FView) FView->close();
}

void TReportingController::CloseViewList() {
    if (FViewSelectReport) FViewSelectReport->close();
}

void TReportingController::BringToFront() {
    if (!FView) return;
    FView->BringToFront();
    FView->AnimationActivate(FView->LayoutRoot);
}

void TReportingController::MessageListener(int ASenderID, int AMessageID) {
    if (AMessageID != 2) return;
    FIntl = std::make_unique<TIntlFramework>(Setup().Language());
    FStore->StoreModel().Language = Setup().Language();
    if (FView) {
        SetManagerTexts();
        BuildTree();
    } else if (FViewSelectUsers) {
        SetShareTexts();
    } else if (FViewSelectReport) {
        // The print list follows the language at once.
        SetSelectionTexts();
        BuildTree();
        if (StartingRow() >= 0) SelectRow(StartingRow());
    }
}

void TReportingController::ShowHelp(TAppGroup AGroup, TAppModule AModule) {
    TXPlatform::CallWebHelp(Setup().GetRootHelpPath() +
                            TModuleMng::AssemblesHelpURL(Setup().Language(), AGroup, AModule));
}

void TReportingController::ShowText(const QString& AText) {
    if (FView)
        FView->ShowMessage(AText);
    else if (FViewSelectReport)
        FViewSelectReport->ShowMessage(AText);
    else
        TMessage::Information(AText);
}

void TReportingController::SetManagerTexts() {
    TReportingView* view = FView;
    // Without a caption the window keeps its own, "Reports".
    if (!FCaption.isEmpty()) view->setWindowTitle(FormatText(FIntl->CaptionReportDesign, {FCaption}));
    view->BtnNew->setText(FIntl->BtnNew);
    view->BtnImportReport->setText(FIntl->BtnImport);
    view->TextDropNewReport->setText(FIntl->TextDropNewReport);
    view->TextHelpCreateNewReports->setText(FIntl->TextHelpCreateNewReports);
    view->TextBuyANewReport->setText(FIntl->TextBuyANewReport);
    view->SetTextMandatoryField(FIntl->TextMandatoryField);
    view->SetTextAtLessOfThisLength(FIntl->TextAtLessOfThisLength);
    view->SetTextEditWindowCantClose(FIntl->TextEditWindowCantClose);
}

void TReportingController::SetSelectionTexts() {
    TReportSelectView* view = FViewSelectReport;
    view->setWindowTitle(FormatText(FIntl->CaptionReportSelection, {FCaption}));
    view->TextCopies->setText(FIntl->TextCopies);
    view->BtnPreview->setText(FIntl->BtnPreview);
    view->BtnPrint->setText(FIntl->BtnPrint);
    view->BtnCancel->setText(FIntl->BtnCancel);
    view->CheckShowDialogOptions->setText(FIntl->CheckShowDialogOptions);
    view->CheckOpenAfterExport->setText(FIntl->CheckOpenAfterExport);
    const int chosen = std::max(0, view->PopupBoxPrintMethod->currentIndex());
    view->PopupBoxPrintMethod->clear();
    view->PopupBoxPrintMethod->addItems({FIntl->TextItemPDF, FIntl->TextItemHTML, FIntl->TextItemRTF,
                                         FIntl->TextItemBMP, FIntl->TextItemJPG, FIntl->TextItemTIFF,
                                         FIntl->TextItemTXT, FIntl->TextItemCSV});
    view->PopupBoxPrintMethod->setCurrentIndex(chosen);
}

void TReportingController::SetShareTexts() {
    TSelectUsersView* view = FViewSelectUsers;
    view->setWindowTitle(FIntl->CaptionReportShare);
    view->TextHeader->setText(FIntl->TextHeaderShareUsers);
    view->BtnShare->setText(FIntl->BtnShareUsers);
    view->BtnCancel->setText(FIntl->BtnCancel);
}

// The tree

QTreeWidget* TReportingController::OpenTree() const {
    if (FView) return FView->TreeView;
    return FViewSelectReport ? FViewSelectReport->TreeView : nullptr;
}

void TReportingController::BuildTree() {
    QTreeWidget* tree = OpenTree();
    if (!tree) return;
    const bool manager = FView != nullptr;
    const QSignalBlocker quiet(tree);
    tree->clear();
    FRows.clear();
    for (FStore->Refresh(); !FStore->Eof(); FStore->Next()) {
        auto record = FStore->CurrentReport();
        if (!manager && !record->HasTemplate()) continue;
        const int index = int(FRows.size());
        record->InViewIndex = index;
        TReportItemView* row = ReportTree::AddItem(tree, record->FCD_REPORT->AsString(),
                                                   manager ? ManagerStyle : SelectionStyle);
        FillRow(*row, *record, index);
        if (manager) WireRowButtons(*row, index);
        FRows.push_back(std::move(record));
    }
    if (manager) FitRowsInView();
}

// The report list widens, as far as the screen allows, until every row shows its name and
// design time whole beside its buttons.
void TReportingController::FitRowsInView() {
    // The rows take their final size once they are shown.
    QTimer::singleShot(0, this, [this] {
        if (FView && FView->isVisible()) FitShownRows();
    });
}

void TReportingController::FitShownRows() {
    QTreeWidget* tree = FView->TreeView;
    int widest = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (TReportItemView* row = ReportTree::RowOf(tree, i))
            widest = std::max(widest, row->sizeHint().width());
    const int missing = tree->columnWidth(0) + widest + tree->verticalScrollBar()->sizeHint().width() -
                        tree->viewport()->width();
    if (missing <= 0) return;
    const int room =
        FView->screen() ? FView->screen()->availableGeometry().width() : FView->width() + missing;
    FView->resize(std::min(FView->width() + missing, room), FView->height());
    FView->KeepOnScreen();
}

void TReportingController::FillRow(TReportItemView& ARow, const TReportOrm& ARecord, int AIndex) {
    ARow.textDESCRIPTION->setText(FStore->RowName(ARecord, FView != nullptr));
    ARow.textVERSION->setText(FStore->RowDetail(ARecord));
    if (ARow.BtnDownloadReport)
        ARow.BtnDownloadReport->setVisible(FWindows.Sharing && !ARecord.HasTemplate());
    if (ARow.BtnShareReport && !FWindows.Sharing) ARow.BtnShareReport->hide();
    const std::pair<QPushButton*, const QString*> captions[] = {
        {ARow.BtnVisualizeReport, &FIntl->BtnPreview}, {ARow.BtnDesignReport, &FIntl->BtnDesign},
        {ARow.BtnExportReport, &FIntl->BtnExport},     {ARow.BtnDuplicateReport, &FIntl->BtnDuplicate},
        {ARow.BtnShareReport, &FIntl->BtnShare},       {ARow.BtnDownloadReport, &FIntl->BtnDownload},
        {ARow.BtnDeleteReport, &FIntl->BtnDelete}};
    for (const auto& [button, caption] : captions)
        if (button) button->setText(*caption);
}

void TReportingController::WireRowButtons(TReportItemView& ARow, int AIndex) {
    const std::pair<QPushButton*, void (TReportingController::*)(int)> commands[] = {
        {ARow.BtnDeleteReport, &TReportingController::DeleteReport},
        {ARow.BtnVisualizeReport, &TReportingController::PreviewReport},
        {ARow.BtnExportReport, &TReportingController::ExportReport},
        {ARow.BtnDesignReport, &TReportingController::DesignReport},
        {ARow.BtnDuplicateReport, &TReportingController::DuplicateReport},
        {ARow.BtnShareReport, &TReportingController::ShareReport},
        {ARow.BtnDownloadReport, &TReportingController::DownloadReport}};
    for (const auto& [button, command] : commands)
        GuardedConnect(button, &QPushButton::clicked, [this, command, AIndex] { (this->*command)(AIndex); });
}

void TReportingController::FollowSelection() {
    QTreeWidget* tree = OpenTree();
    const int index = tree && tree->currentItem() ? tree->indexOfTopLevelItem(tree->currentItem()) : -1;
    if (index >= 0 && index < int(FRows.size())) FCurrentItem = FRows[index]->Clone();
}

void TReportingController::SelectRow(int AIndex) {
    QTreeWidget* tree = OpenTree();
    if (!tree || AIndex < 0 || AIndex >= tree->topLevelItemCount()) return;
    tree->setCurrentItem(tree->topLevelItem(AIndex));
    FollowSelection();
}

TReportOrm* TReportingController::RowRecord(int ARow) {
    QTreeWidget* tree = OpenTree();
    if (ARow < 0 && tree && tree->currentItem()) ARow = tree->indexOfTopLevelItem(tree->currentItem());
    if (ARow < 0 || ARow >= int(FRows.size())) return nullptr;
    SelectRow(ARow);
    return FRows[ARow].get();
}

TReportOrm* TReportingController::ItemCommandRecord(int ARow) {
    if (FStore->TableIsEmpty()) {
        ShowText(FIntl->TextTheTableIsEmpty);
        return nullptr;
    }
    TReportOrm* record = RowRecord(ARow);
    if (!record) ShowText(FIntl->TextMustSelectADocument);
    return record;
}

bool TReportingController::RightGranted(const QString& AOption) {
    if (TProfileRights::Current().IsAllowed(AOption)) return true;
    ShowText(FIntl->TextOperationImpossible);
    return false;
}

// Commands

void TReportingController::NewReport() {
    if (!RightGranted(DesignRight)) return;
    QString name;
    if (!TInputDialogs::Current().InputText(FView, FIntl->TextAssingNameToNewReport, FIntl->TextDescription,
                                            name) ||
        name.trimmed().isEmpty()) {
        ShowText(FIntl->TextCreationCanceled);
        return;
    }
    name = name.trimmed();
    if (const QString refusal = FStore->NameRefusal(name); !refusal.isEmpty()) {
        ShowText(refusal);
        return;
    }
    const QString fileName = QFileInfo(name).fileName();
    if (FStore->ReportExistsPreviously(fileName)) {
        ShowText(FIntl->TextThisReportExists);
        return;
    }
    if (FStore->ReportExistsForOthers(fileName)) {
        ShowText(FIntl->TextOwnedByOtherUser);
        return;
    }
    TReportOrm record(Setup().DisplayFormats());
    record.New();
    FStore->SetDefaultValues(record);
    record.FCD_REPORT->SetAsString(name);
    record.FDS_REPORT->SetAsString(name);
    record.FVERSION->SetAsString(QStringLiteral("01.00"));
    record.Post();
    FStore->Insert(record);
    BuildTree();
    SelectRow(int(FRows.size()) - 1);
}

void TReportingController::InsertFromFile(const QString& APath) {
    const QFileInfo file(APath);
    FStore->Engine().LoadFromFile(APath);
    TReportOrm record(Setup().DisplayFormats());
    record.New();
    FStore->SetDefaultValues(record);
    record.FCD_REPORT->SetAsString(file.fileName());
    record.FDS_REPORT->SetAsString(file.completeBaseName());
    record.FDTT_MODIFY->SetAsDateTime(file.lastModified());
    record.FREPORT->SetAsBytes(FStore->Engine().SaveTemplate());
    record.Post();
    FStore->Insert(record);
}

void TReportingController::ImportReport() {
    if (!RightGranted(DesignRight)) return;
    const QString path = TInputDialogs::Current().OpenFileName(FView, FIntl->TextOpenDialogTitle,
                                                               Setup().GetAppFolder(), ImportFilter);
    if (path.isEmpty()) return;
    if (!ImportUnderName(QFileInfo(path).fileName(), [this, path] { InsertFromFile(path); })) return;
    BuildTree();
}

bool TReportingController::ImportUnderName(const QString& AName, const std::function<void()>& AInsert) {
    if (FStore->ReportExistsPreviously(AName)) {
        if (TMessage::Confirmation(FView, FormatText(FIntl->TextAskForReplacement, {AName}),
                                   TBtnMessage::mbNo) != TModalResult::mrYes) {
            ShowText(FIntl->TextImportCanceled);
            return false;
        }
        FStore->ReplaceReport(AName, AInsert);
    } else if (FStore->ReportExistsForOthers(AName)) {
        TMessage::Information(FView, FIntl->TextOwnedByOtherUser);
        return false;
    } else {
        AInsert();
    }
    return true;
}

void TReportingController::ImportDropped(const QString& AName, const QString& APath) {
    FStore->ImportAReport(AName, APath);
}

void TReportingController::DropFiles(const QStringList& APaths) {
    if (!RightGranted(DesignRight)) return;
    int imported = 0;
    for (const QString& path : APaths) {
        const QString name = QFileInfo(path).fileName();
        if (!TfwTools::ccMatchesMask(name, DropFilter)) continue;
        try {
            if (!ImportUnderName(name, [this, name, path] { ImportDropped(name, path); })) return;
        } catch (const ESilentAbort&) {
            throw;
        } catch (const Exception& e) {
            // The drop stops at the first file that fails; the ones before it stay.
            TMessage::Error(FView, name + QStringLiteral(": ") + e.Message());
            return;
        }
        ++imported;
    }
    BuildTree();
    if (imported != APaths.size())
        TMessage::Information(FView, FormatText(FIntl->TextTotalImportedFiles,
                                                {QString::number(imported), QString::number(APaths.size())}));
    else
        ShowText(FormatText(FIntl->TextFilesImported, {QString::number(imported)}));
}

void TReportingController::LoadWithData(const TReportOrm& ARecord) {
    FStore->LoadReport(ARecord);
    FStore->AssignDataToReport(&Setup(), FData ? FData() : TReportDataRegistry());
}

void TReportingController::WithProgress(const std::function<void()>& AOutput) {
    QWidget* parent = FView ? static_cast<QWidget*>(FView) : FViewSelectReport;
    TReportProgressWindow progress(parent, TReportExportDialogTexts::ForLanguage(Setup().Language()));
    FStore->Output().SetProgress([&progress](int ADone, int ATotal) { return progress.Step(ADone, ATotal); });
    const auto detach = qScopeGuard([this] {
        FStore->Output().SetProgress({});
        FStore->Engine().SetProgress({});
    });
    AOutput();
}

bool TReportingController::OutputWithData(const TReportOrm& ARecord, const std::function<void()>& AOutput) {
    try {
        LoadWithData(ARecord);
        AOutput();
        return true;
    } catch (const EReportTemplateError& e) {
        TellDamaged(ARecord, e.Message());
        return false;
    }
}

void TReportingController::TellDamaged(const TReportOrm& ARecord, const QString& AReason) {
    const QString name = ARecord.FCD_REPORT->AsString();
    QString description = ARecord.FDS_REPORT->AsString();
    // A report named by the caller carries no description of its own: the list's.
    for (const auto& row : FRows)
        if (row->FCD_REPORT->AsString() == name) description = row->FDS_REPORT->AsString();
    TMessage::Error(OpenWindow(), FormatText(FIntl->TextReportDamaged, {name, description}) +
                                      QStringLiteral("\n\n") + AReason);
}

QWidget* TReportingController::OpenWindow() const {
    return FView ? static_cast<QWidget*>(FView) : FViewSelectReport;
}

void TReportingController::ShowPreview() {
    std::shared_ptr<const TPreparedReport> pages;
    WithProgress([this, &pages] { pages = FStore->Output().PreparePages(1); });
    OpenReportPreview(pages, OpenWindow(),
                      IsSpanishLanguage(Setup().Language()) ? TReportPreviewTexts::Spanish()
                                                            : TReportPreviewTexts(),
                      ExportFolder());
}

// The user's documents, or his home while he has no such folder.
QString TReportingController::ExportFolder() const {
    const QString documents = Setup().GetDocumentFolder();
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

void TReportingController::OpenWritten(const QString& APath) {
    // The opener may tell only once it has ended, when this controller may be gone.
    QPointer<TReportingController> self(this);
    TXPlatform::OpenDocument(APath, [self, APath] {
        if (self) self->Guard([self, APath] { self->OfferCopy(APath); });
    });
}

void TReportingController::OfferCopy(const QString& APath) {
    // The box is as wide as its longest line: the text is broken into lines, the path kept whole.
    const QString path = QDir::toNativeSeparators(APath);
    const QString whole(path.size(), QChar(0xE000));
    const QString text = WrapText(FormatText(FIntl->TextNoViewer, {whole}), 80).replace(whole, path) +
                         QStringLiteral("\n\n") + FIntl->TextAskSaveCopy;
    if (TMessage::Confirmation(OpenWindow(), text, TBtnMessage::mbNo) != TModalResult::mrYes) return;
    const QFileInfo written(APath);
    const QString target = TInputDialogs::Current().SaveFileName(
        OpenWindow(), FIntl->TextSaveCopyTitle, ExportFolder(), written.fileName(),
        written.suffix().toUpper() + QStringLiteral(" (*.") + written.suffix() + u')');
    if (target.isEmpty() || QFileInfo(target) == written) return;
    QFile::remove(target);
    QFile source(APath);
    if (!source.copy(target))
        TMessage::Error(OpenWindow(), FormatText(FIntl->TextCopyNotSaved,
                                                 {QDir::toNativeSeparators(target), source.errorString()}));
}

void TReportingController::PreviewReport(int ARow) {
    TReportOrm* record = ItemCommandRecord(ARow);
    if (!record) return;
    if (FWindows.PreviewToFile) {
        OutputWithData(*record, [this] {
            WithProgress([this] { FStore->ShowReport(TPrintMethod::pmPDF, false, true, 1); });
        });
        return;
    }
    OutputWithData(*record, [this] { ShowPreview(); });
}

void TReportingController::ExportReport(int ARow) {
    TReportOrm* record = ItemCommandRecord(ARow);
    if (!record) return;
    FStore->LoadReport(*record);
    // The report's name comes from data: it may propose a file name, never a folder.
    QString proposed = FStore->GetCurrentReportName(*record).replace(u'/', u'_').replace(u'\\', u'_');
    if (!proposed.endsWith(QStringLiteral(".fr3"), Qt::CaseInsensitive)) proposed += QStringLiteral(".fr3");
    const QString path = TInputDialogs::Current().SaveFileName(
        FView, FIntl->TextSaveDialogTitle, Setup().GetAppFolder(), proposed, ImportFilter);
    if (!path.isEmpty()) FStore->SaveToFile(path);
}

void TReportingController::SaveDesign(TReportOrm& ARecord) {
    ARecord.Edit();
    ARecord.FDTT_MODIFY->SetAsDateTime(QDateTime::currentDateTime());
    ARecord.Post();
    FStore->SaveReport(ARecord);
}

void TReportingController::DesignReport(int ARow) {
    TReportOrm* record = ItemCommandRecord(ARow);
    if (!record || !RightGranted(DesignRight)) return;
    const int row = record->InViewIndex;
    auto designed = record->Clone();
    if (!OutputWithData(*designed, [] {})) return;
    FDesigned = designed.get();
    const auto forget = qScopeGuard([this] { FDesigned = nullptr; });
    FStore->DesignReport();
    SaveDesign(*designed);
    BuildTree();
    SelectRow(row);
}

void TReportingController::OpenDesigner(TReportEngine& AEngine) {
    DesignReportTemplate(
        AEngine, FView,
        [this] {
            if (FDesigned) SaveDesign(*FDesigned);
        },
        Setup().Language());
}

void TReportingController::DuplicateReport(int ARow) {
    if (!ItemCommandRecord(ARow)) return;
    TMessage::Information(FView,
                          QStringLiteral("This feature is not still implemented. Review the source code."));
}

void TReportingController::ShareReport(int ARow) {
    TReportOrm* record = ItemCommandRecord(ARow);
    if (!record || !TProfileRights::Current().IsAllowed(ShareRight)) return;
    try {
        OpenShareWindow(*record);
    } catch (const Exception& e) {
        CloseShareWindow();
        ShowText(e.Message().trimmed());
    }
}

void TReportingController::OpenShareWindow(const TReportOrm& ARecord) {
    CloseShareWindow();
    FViewSelectUsers = new TSelectUsersView;
    FViewSelectUsers->setAttribute(Qt::WA_DeleteOnClose);
    FViewSelectUsers->SetCloseHandledByOwner(true);
    connect(FViewSelectUsers, &TFormCustomView::Closing, this, [this] {
        if (FView) FView->LayoutRoot->setEnabled(true);
    });
    SetShareTexts();
    const QString name = ARecord.FCD_REPORT->AsString();
    for (const QString& user : Setup().EntUserList()) {
        auto* item = new QListWidgetItem(user, FViewSelectUsers->ListBox);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(FReports->ReportIsActiveForThisUser(name, user) ? Qt::Checked : Qt::Unchecked);
    }
    GuardedConnect(FViewSelectUsers->BtnShare, &QPushButton::clicked, [this, name] { ApplySharing(name); });
    GuardedConnect(FViewSelectUsers->BtnCancel, &QPushButton::clicked, [this] { CloseShareWindow(); });
    FViewSelectUsers->SetFormMode(TMode::fmView);
    if (FView) FView->LayoutRoot->setEnabled(false);
    FViewSelectUsers->show();
    if (FView) FView->SnapToRight(FViewSelectUsers);
}

void TReportingController::ApplySharing(const QString& AReportName) {
    const auto closeAfter = qScopeGuard([this] { CloseShareWindow(); });
    QListWidget* list = FViewSelectUsers->ListBox;
    for (int i = 0; i < list->count(); ++i) {
        const QString user = list->item(i)->text();
        if (list->item(i)->checkState() == Qt::Checked)
            FReports->ActivateReportForThisUser(AReportName, user);
        else
            FReports->DesactivateReportForThisUser(AReportName, user);
    }
}

void TReportingController::CloseShareWindow() {
    if (FViewSelectUsers) FViewSelectUsers->close();
    FViewSelectUsers = nullptr;
    if (FView) FView->LayoutRoot->setEnabled(true);
}

void TReportingController::DownloadReport(int ARow) {
    TReportOrm* record = ItemCommandRecord(ARow);
    if (!record) return;
    if (!FReports->RemoteConnect()) {
        TMessage::Information(
            FView, QStringLiteral("It was not possible to connect to remote server to get this report."));
        return;
    }
    const int row = record->InViewIndex;
    if (!FReports->ReportExistsOnRemote(*record)) {
        if (TMessage::Confirmation(
                FView,
                QStringLiteral("The report does not exists in remote server ¿Eliminate reference "
                               "from local?"),
                TBtnMessage::mbNo) == TModalResult::mrYes)
            DeleteReport(row);
        return;
    }
    FReports->DownloadRemoteReport(*record);
    FReports->Refresh();
    if (!FReports->Locate(record->FCD_REPORTGROUP->AsString(), record->FCD_REPORT->AsString())) return;
    FRows[row] = FStore->CurrentReport();
    FRows[row]->InViewIndex = row;
    FillRow(*ReportTree::RowOf(OpenTree(), row), *FRows[row], row);
    FCurrentItem = FRows[row]->Clone();
}

void TReportingController::DeleteReport(int ARow) {
    if (!RightGranted(DesignRight)) return;
    TReportOrm* record = RowRecord(ARow);
    if (!record) {
        ShowText(FIntl->TextMustSelectADocument);
        return;
    }
    AskForDeletion(*record, record->InViewIndex);
}

void TReportingController::AskForDeletion(TReportOrm& ARecord, int ARow) {
    const QString text = FStore->ReportExistsForOthers(ARecord.FCD_REPORT->AsString())
                             ? FIntl->TextAskForDeleteOtherUsers
                             : FIntl->TextAskForDelete;
    if (TMessage::Confirmation(FView, text, TBtnMessage::mbNo) != TModalResult::mrYes) return;
    const int count = int(FRows.size());
    try {
        FStore->Delete(ARecord);
    } catch (const Exception& e) {
        throw EcvModelDeleteImpossible(FIntl->TextExceptionImpossibleDelete, e.Message());
    }
    BuildTree();
    if (count >= 2)
        SelectRow(std::max(ARow - 1, 0));
    else
        FCurrentItem.reset();
}

// The selection window

TReportOrm* TReportingController::ChosenReport() {
    if (FStore->TableIsEmpty() || FRows.empty()) {
        ShowText(FIntl->TextTheTableIsEmpty);
        return nullptr;
    }
    TReportOrm* record = RowRecord(-1);
    if (!record) ShowText(FIntl->TextMustSelectADocument);
    return record;
}

void TReportingController::PrintReport() {
    TReportOrm* record = ChosenReport();
    if (!record) return;
    TReportSelectView* view = FViewSelectReport;
    if (FOnlyGetReport) {
        FStore->LoadReport(*record);
        FSelectedReport = record->Clone();
        FCurRepNCopies = view->SpinBoxNCopias->value();
        FResultState = ResultChosen;
        view->close();
        return;
    }
    const int entry = view->PopupBoxPrintMethod->currentIndex();
    const TPrintMethod method = entry >= 0 && entry < int(std::size(SelectionMethods))
                                    ? SelectionMethods[entry]
                                    : TPrintMethod::pmError;
    OutputWithData(*record, [this, method, view] {
        WithProgress([this, method, view] {
            FStore->ShowReport(method, view->CheckShowDialogOptions->isChecked(),
                               view->CheckOpenAfterExport->isChecked(), view->SpinBoxNCopias->value());
        });
    });
}

void TReportingController::PreviewSelected() {
    if (TReportOrm* record = ChosenReport()) OutputWithData(*record, [this] { ShowPreview(); });
}

void TReportingController::CancelSelection() {
    FResultState = ResultCancelled;
    if (FViewSelectReport) FViewSelectReport->close();
}

// Without a window

void TReportingController::RunReport(const QString& AReportName, int ANumCopies) {
    if (FStore->TableIsEmpty()) {
        FStore->StoreModel().ShowMessage(FIntl->TextTheTableIsEmpty);
        return;
    }
    const auto record = FStore->NamedReport(AReportName);
    OutputWithData(*record, [this, ANumCopies] {
        WithProgress(
            [this, ANumCopies] { FStore->ShowReport(TPrintMethod::pmPDF, false, true, ANumCopies); });
    });
}

std::unique_ptr<TReportOrm> TReportingController::GetReport(const QString& AReportName) {
    auto record = FStore->NamedReport(AReportName);
    FStore->LoadReport(*record);
    return record;
}

void TReportingController::PrepareContinuosPDF(const QString& AReportName, int ANumCopies) {
    FStore->LoadReport(*FStore->NamedReport(AReportName));
    FStore->PrepareContinuosPDF(ANumCopies);
    FStore->AssignDataToReport(&Setup(), FData ? FData() : TReportDataRegistry());
}

void TReportingController::AddToContinuosPDF(const TDBCustomModel* ADM) {
    AddToContinuosPDF(ADM ? ReportDataOf(*ADM) : TReportDataRegistry());
}

void TReportingController::AddToContinuosPDF(const TReportDataRegistry& AData) {
    FStore->AssignDataToReport(&Setup(), AData);
    WithProgress([this] { FStore->AddToContinuosPDF(); });
}

QString TReportingController::FinishContinuosPDF() {
    QString path;
    WithProgress([this, &path] { path = FStore->FinishContinuosPDF(); });
    return path;
}
