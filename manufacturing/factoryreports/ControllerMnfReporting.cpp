#include "ControllerMnfReporting.h"

#include "Corvelan.Exceptions.h"
#include "Corvelan.FormControls.h"
#include "Corvelan.InputDialogs.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.OwnMessages.h"
#include "Corvelan.ReportExportDialog.h"
#include "Corvelan.Setup.h"
#include "Corvelan.TextFormat.h"
#include "Corvelan.XPlatformTools.h"
#include "ViewReportDesigner.h"
#include "ViewReportSelect.h"
#include "ViewReporting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const QString ManagerStyle = QStringLiteral("ListOfReportsStyle");
const QString SelectionStyle = QStringLiteral("SelectReportStyle");
const QString FileFilter = QStringLiteral("Fast Report files (*.fr3 *.FR3);;Any file (*)");

constexpr TPrintMethod SelectionMethods[] = {TPrintMethod::pmPDF, TPrintMethod::pmHTML, TPrintMethod::pmRTF,
                                             TPrintMethod::pmBMP, TPrintMethod::pmJPG,  TPrintMethod::pmTIFF,
                                             TPrintMethod::pmTXT, TPrintMethod::pmCSV};

} // namespace

TMnfReportingController::TMnfReportingController(TSetup& ASetup, TDataProvider AData, const QString& AStation)
    : TCustomController(ASetup), FIntl(std::make_unique<TIntlFramework>(ASetup.Language())),
      FData(std::move(AData)) {
    if (!ASetup.DBController())
        throw Exception(QStringLiteral("Reporting needs an open enterprise connection"));
    FModel = std::make_unique<TMnfReportingModel>(*ASetup.DBController(), ASetup.DisplayFormats(), false);
    FModel->Language = ASetup.Language();
    FModel->SetMnfStation(AStation);
    FModel->SetSetup(&ASetup);
    FModel->SetShowMessage([this](const QString& AText) { ShowText(AText); });
    FModel->SetDesigner([this](TReportEngine& AEngine) {
        DesignReportTemplate(
            AEngine, FView, [] {}, Setup().Language());
    });
    FModel->Output().SetFileOpener([this](const QString& APath) { OpenWritten(APath); });
    FModel->Output().SetOptionsDialog(
        [this](TReportExportFormat AFormat, int APages, TReportExportOptions& AOptions) {
            QWidget* parent = FView ? static_cast<QWidget*>(FView) : FViewSelectReport;
            return AskReportExportOptions(parent, AFormat, APages, AOptions,
                                          TReportExportDialogTexts::ForLanguage(Setup().Language()));
        });
    FModel->DoInitialize();
}

TMnfReportingController::~TMnfReportingController() {
    for (QWidget* window : std::initializer_list<QWidget*>{FView, FViewSelectReport}) {
        if (!window) continue;
        window->disconnect(this);
        window->hide();
        window->deleteLater();
    }
}

TReportingView* TMnfReportingController::View() const {
    return FView;
}

TReportSelectView* TMnfReportingController::ViewSelectReport() const {
    return FViewSelectReport;
}

// Windows

void TMnfReportingController::Run() {
    Run(QString());
}

void TMnfReportingController::Run(const QString& ACaption) {
    FView = new TReportingView;
    FView->setAttribute(Qt::WA_DeleteOnClose);
    FView->SetCloseHandledByOwner(true);
    FView->DropFilter = QStringLiteral("Reports (*.fr3)|*.FR3");
    FCaption = ACaption;
    SetManagerTexts();
    TReportingView* view = FView;
    view->ModeListAdd(view->BtnNew, TMode::fmView);
    view->ModeListAdd(view->BtnImportReport, TMode::fmView);
    view->ModeListAdd(view->TreeView, TMode::fmView);
    // The list keeps the stored order; the ordering buttons and the drop area take nothing.
    for (QWidget* control : std::initializer_list<QWidget*>{view->BtnTop, view->BtnUp, view->BtnDown,
                                                            view->BtnBottom, view->DropNewReport})
        view->ModeListAdd(control, TMode::fmDisabled);
    view->TextHelpCreateNewReports->hide();
    view->TextBuyANewReport->hide();
    view->BindKey(TFormKey::fkNew, view->BtnNew);
    GuardedConnect(view->BtnNew, &QPushButton::clicked, [this] { NewReport(); });
    GuardedConnect(view->BtnImportReport, &QPushButton::clicked, [this] { ImportReport(); });
    GuardedConnect(view->ImageHelpSearch, &QToolButton::clicked, [this] {
        TXPlatform::CallWebHelp(Setup().GetRootHelpPath() +
                                TModuleMng::AssemblesHelpURL(Setup().Language(), TAppGroup::agReporting,
                                                             TAppModule::amReporting));
    });
    GuardedConnect(view, &TFormCustomView::HelpRequested, [this] {
        TXPlatform::CallWebHelp(Setup().GetRootHelpPath() +
                                TModuleMng::AssemblesHelpURL(Setup().Language(), TAppGroup::agInvoicing,
                                                             TAppModule::amReporting));
    });
    GuardedConnect(view->TreeView, &QTreeWidget::currentItemChanged, [this] { FollowSelection(); });
    GuardedConnect(view, &TFormCustomView::Closing, [this, view] { WindowClosed(view); });
    BuildTree();
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->show();
    SelectRow(0);
}

void TMnfReportingController::ShowReports(const QString& ACaption) {
    FViewSelectReport = new TReportSelectView;
    FViewSelectReport->setAttribute(Qt::WA_DeleteOnClose);
    FViewSelectReport->SetCloseHandledByOwner(true);
    FCaption = ACaption;
    TReportSelectView* view = FViewSelectReport;
    view->SpinBoxNCopias->setValue(1);
    view->CheckOpenAfterExport->setChecked(true);
    view->CheckShowDialogOptions->setChecked(false);
    SetSelectionTexts();
    for (QWidget* control :
         std::initializer_list<QWidget*>{view->BtnCancel, view->BtnPreview, view->BtnPrint, view->TreeView})
        view->ModeListAdd(control, TMode::fmView);
    view->BtnPreview->hide();
    GuardedConnect(view->BtnPrint, &QPushButton::clicked, [this] { PrintReport(); });
    GuardedConnect(view->BtnCancel, &QPushButton::clicked, [this] { CancelSelection(); });
    GuardedConnect(view->ImageSelectHelp, &QToolButton::clicked, [this] {
        TXPlatform::CallWebHelp(Setup().GetRootHelpPath() +
                                TModuleMng::AssemblesHelpURL(Setup().Language(), TAppGroup::agReporting,
                                                             TAppModule::amReportDesign));
    });
    GuardedConnect(view->TreeView, &QTreeWidget::currentItemChanged, [this] { FollowSelection(); });
    GuardedConnect(view, &TFormCustomView::Closing, [this, view] { WindowClosed(view); });
    BuildTree();
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->SetActiveControl(view->TreeView);
    view->show();
    SelectRow(0);
}

void TMnfReportingController::WindowClosed(QObject* AWindow) {
    FRows.clear();
    const int result = FResultState;
    // The caller may free the controller in its handler: call it once this handler is over.
    QTimer::singleShot(0, this, [this, AWindow, result] {
        if (FOnResult) FOnResult(AWindow, result);
    });
}

void TMnfReportingController::CloseView() {
    if (FView) FView->close();
}

void TMnfReportingController::CloseViewList() {
    if (FViewSelectReport) FViewSelectReport->close();
}

void TMnfReportingController::BringToFront() {
    if (FView) FView->BringToFront();
}

void TMnfReportingController::MessageListener(int, int AMessageID) {
    if (AMessageID != 2) return;
    FIntl = std::make_unique<TIntlFramework>(Setup().Language());
    FModel->Language = Setup().Language();
    if (FView) {
        SetManagerTexts();
        BuildTree();
    } else if (FViewSelectReport) {
        SetSelectionTexts();
    }
}

void TMnfReportingController::ShowText(const QString& AText) {
    if (FView)
        FView->ShowMessage(AText);
    else if (FViewSelectReport)
        FViewSelectReport->ShowMessage(AText);
    else
        TMessage::Information(AText);
}

void TMnfReportingController::SetManagerTexts() {
    TReportingView* view = FView;
    if (!FCaption.isEmpty()) view->setWindowTitle(FormatText(FIntl->CaptionReportDesign, {FCaption}));
    view->BtnNew->setText(FIntl->BtnNew);
    view->BtnImportReport->setText(FIntl->BtnImport);
    view->TextDropNewReport->setText(FIntl->TextDropNewReport);
}

void TMnfReportingController::SetSelectionTexts() {
    TReportSelectView* view = FViewSelectReport;
    view->setWindowTitle(FormatText(FIntl->CaptionReportSelection, {FCaption}));
    view->TextCopies->setText(FIntl->TextCopies);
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

// The list

QTreeWidget* TMnfReportingController::OpenTree() const {
    if (FView) return FView->TreeView;
    return FViewSelectReport ? FViewSelectReport->TreeView : nullptr;
}

void TMnfReportingController::BuildTree() {
    QTreeWidget* tree = OpenTree();
    if (!tree) return;
    const bool manager = FView != nullptr;
    const QSignalBlocker quiet(tree);
    tree->clear();
    FRows.clear();
    const QLocale locale = QLocale::system();
    for (FModel->Refresh(); !FModel->Eof(); FModel->Next()) {
        auto record = FModel->GetCurrent();
        const int index = int(FRows.size());
        record->InViewIndex = index;
        TReportItemView* row = ReportTree::AddItem(tree, record->FCD_REPORT->AsString(),
                                                   manager ? ManagerStyle : SelectionStyle);
        row->textDESCRIPTION->setText(manager ? record->FCD_REPORT->AsString()
                                              : record->FDS_REPORT->AsString());
        const QDateTime modified = record->FDTT_MODIFY->AsDateTime();
        row->textVERSION->setText(modified.isValid()
                                      ? locale.toString(modified, QStringLiteral("dddd dd MMMM yyyy   hh:mm"))
                                      : QString());
        if (manager) {
            const std::pair<QPushButton*, void (TMnfReportingController::*)(int)> commands[] = {
                {row->BtnDeleteReport, &TMnfReportingController::DeleteReport},
                {row->BtnVisualizeReport, &TMnfReportingController::PreviewReport},
                {row->BtnExportReport, &TMnfReportingController::ExportReport},
                {row->BtnDesignReport, &TMnfReportingController::DesignReport},
                {row->BtnDuplicateReport, &TMnfReportingController::DuplicateReport}};
            const std::pair<QPushButton*, const QString*> captions[] = {
                {row->BtnDeleteReport, &FIntl->BtnDelete},
                {row->BtnVisualizeReport, &FIntl->BtnPreview},
                {row->BtnExportReport, &FIntl->BtnExport},
                {row->BtnDesignReport, &FIntl->BtnDesign},
                {row->BtnDuplicateReport, &FIntl->BtnDuplicate}};
            for (const auto& [button, caption] : captions)
                if (button) button->setText(*caption);
            for (const auto& [button, command] : commands)
                if (button)
                    GuardedConnect(button, &QPushButton::clicked,
                                   [this, command, index] { (this->*command)(index); });
            // Templates of a station are not shared among users nor kept on a reports server.
            for (QPushButton* hidden : {row->BtnShareReport, row->BtnDownloadReport})
                if (hidden) hidden->hide();
        }
        FRows.push_back(std::move(record));
    }
}

void TMnfReportingController::FollowSelection() {
    QTreeWidget* tree = OpenTree();
    const int index = tree && tree->currentItem() ? tree->indexOfTopLevelItem(tree->currentItem()) : -1;
    if (index >= 0 && index < int(FRows.size()))
        FCurrentReport = FRows[index]->Clone();
    else
        FCurrentReport.reset();
}

void TMnfReportingController::SelectRow(int AIndex) {
    QTreeWidget* tree = OpenTree();
    if (!tree || AIndex < 0 || AIndex >= tree->topLevelItemCount()) {
        FCurrentReport.reset();
        return;
    }
    tree->setCurrentItem(tree->topLevelItem(AIndex));
    FollowSelection();
}

TMnfReportOrm* TMnfReportingController::ItemCommandRecord(int ARow) {
    if (FModel->TableIsEmpty()) {
        ShowText(FIntl->TextTheTableIsEmpty);
        return nullptr;
    }
    QTreeWidget* tree = OpenTree();
    if (ARow < 0 && tree && tree->currentItem()) ARow = tree->indexOfTopLevelItem(tree->currentItem());
    if (ARow < 0 || ARow >= int(FRows.size())) {
        ShowText(FIntl->TextMustSelectADocument);
        return nullptr;
    }
    SelectRow(ARow);
    return FRows[ARow].get();
}

void TMnfReportingController::LoadWithData(const TMnfReportOrm& ARecord) {
    FModel->LoadReport(ARecord);
    FModel->AssignDataToReport(&Setup(), FData ? FData() : TReportDataRegistry());
}

void TMnfReportingController::OpenWritten(const QString& APath) {
    const QString text = FormatText(FIntl->TextNoViewer, {QDir::toNativeSeparators(APath)});
    TXPlatform::OpenDocument(APath, [text] { TMessage::Information(text); });
}

// Commands

void TMnfReportingController::NewReport() {
    QString name;
    if (!TInputDialogs::Current().InputText(FView, FIntl->TextAssingNameToNewReport, FIntl->TextDescription,
                                            name))
        name.clear();
    if (!FModel->CreateReport(name)) return;
    BuildTree();
    SelectRow(int(FRows.size()) - 1);
}

void TMnfReportingController::ImportReport() {
    const QString path = TInputDialogs::Current().OpenFileName(FView, FIntl->TextOpenDialogTitle,
                                                               Setup().GetAppFolder(), FileFilter);
    if (path.isEmpty()) return;
    const QString name = QFileInfo(path).fileName();
    const bool replace = FModel->ReportExistsPreviously(name);
    if (replace && TMessage::Confirmation(FView, FormatText(FIntl->TextAskForReplacement, {name}),
                                          TBtnMessage::mbNo) != TModalResult::mrYes) {
        ShowText(FIntl->TextImportCanceled);
        return;
    }
    FModel->ImportReport(path, replace);
    BuildTree();
}

void TMnfReportingController::PreviewReport(int ARow) {
    TMnfReportOrm* record = ItemCommandRecord(ARow);
    if (!record) return;
    LoadWithData(*record);
    FModel->ShowReport(TPrintMethod::pmPDF, false, true, 1);
}

void TMnfReportingController::ExportReport(int ARow) {
    TMnfReportOrm* record = ItemCommandRecord(ARow);
    if (!record) return;
    FModel->LoadReport(*record);
    // The report's name comes from data: it may propose a file name, never a folder.
    QString proposed = FModel->GetCurrentReportName(*record).replace(u'/', u'_').replace(u'\\', u'_');
    if (!proposed.endsWith(QStringLiteral(".fr3"), Qt::CaseInsensitive)) proposed += QStringLiteral(".fr3");
    const QString path = TInputDialogs::Current().SaveFileName(FView, FIntl->TextSaveDialogTitle,
                                                               Setup().GetAppFolder(), proposed, FileFilter);
    if (!path.isEmpty()) FModel->SaveToFile(path);
}

void TMnfReportingController::DesignReport(int ARow) {
    TMnfReportOrm* record = ItemCommandRecord(ARow);
    if (!record) return;
    auto designed = record->Clone();
    LoadWithData(*designed);
    FModel->DesignReport();
    designed->Edit();
    designed->FDTT_MODIFY->SetAsDateTime(QDateTime::currentDateTime());
    designed->Post();
    FModel->SaveReport(*designed);
    if (FCurrentReport && FCurrentReport->FCD_REPORT->AsString() == designed->FCD_REPORT->AsString())
        FCurrentReport = designed->Clone();
}

void TMnfReportingController::DuplicateReport(int ARow) {
    if (!ItemCommandRecord(ARow)) return;
    TMessage::Information(FView,
                          QStringLiteral("This feature is not still implemented. Review the source code."));
    BuildTree();
}

void TMnfReportingController::DeleteReport(int ARow) {
    if (ARow < 0 || ARow >= int(FRows.size())) {
        ShowText(FIntl->TextMustSelectADocument);
        return;
    }
    if (TMessage::Confirmation(FView, FIntl->TextAskForDelete, TBtnMessage::mbNo) != TModalResult::mrYes)
        return;
    const int count = int(FRows.size());
    try {
        FModel->Delete(*FRows[ARow]);
    } catch (const Exception& e) {
        throw EcvModelDeleteImpossible(FIntl->TextExceptionImpossibleDelete, e.Message());
    }
    BuildTree();
    SelectRow(TMnfReportingModel::SelectionAfterDelete(count, ARow));
}

void TMnfReportingController::PrintReport() {
    TReportSelectView* view = FViewSelectReport;
    if (!view) return;
    TMnfReportOrm* record = ItemCommandRecord(-1);
    if (!record) return;
    const int entry = view->PopupBoxPrintMethod->currentIndex();
    const TPrintMethod method = entry >= 0 && entry < int(std::size(SelectionMethods))
                                    ? SelectionMethods[entry]
                                    : TPrintMethod::pmError;
    LoadWithData(*record);
    FModel->ShowReport(method, view->CheckShowDialogOptions->isChecked(),
                       view->CheckOpenAfterExport->isChecked(), view->SpinBoxNCopias->value());
}

void TMnfReportingController::CancelSelection() {
    FResultState = ResultCancelled;
    if (FViewSelectReport) FViewSelectReport->close();
}

// Without a window

std::unique_ptr<TMnfReportOrm> TMnfReportingController::NamedReport(const QString& AReportName) const {
    auto record = std::make_unique<TMnfReportOrm>(Setup().DisplayFormats());
    record->New();
    record->FCD_MNF_STATION->SetAsString(FModel->MnfStation());
    record->FCD_REPORT->SetAsString(AReportName);
    record->FDS_REPORT->SetAsString(AReportName);
    record->FVERSION->SetAsString(QStringLiteral("00.00"));
    record->FORDER_POSITION->SetAsInteger(-1);
    record->Post();
    return record;
}

void TMnfReportingController::RunReport(const QString& AReportName, int ANumCopies) {
    if (FModel->TableIsEmpty()) {
        FModel->ShowMessage(FIntl->TextTheTableIsEmpty);
        return;
    }
    LoadWithData(*NamedReport(AReportName));
    FModel->ShowReport(TPrintMethod::pmPDF, false, true, ANumCopies);
}

std::unique_ptr<TMnfReportOrm> TMnfReportingController::GetReport(const QString& AReportName) {
    auto record = NamedReport(AReportName);
    FModel->LoadReport(*record);
    return record;
}

void TMnfReportingController::PrepareContinuosPDF(const QString& AReportName, int ANumCopies) {
    LoadWithData(*NamedReport(AReportName));
    FModel->PrepareContinuosPDF(ANumCopies);
}

void TMnfReportingController::AddToContinuosPDF(const TReportDataRegistry& AData) {
    FModel->AssignDataToReport(&Setup(), AData);
    FModel->AddToContinuosPDF();
}

QString TMnfReportingController::FinishContinuosPDF() {
    return FModel->FinishContinuosPDF();
}
