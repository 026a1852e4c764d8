#include "ControllerIssuingDlnSls.h"

#include "ControllerReporting.h"
#include "ControllerWorkflows.h"
#include "Corvelan.ConfigInvoicing.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.PopupPlacement.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.Savepoint.h"
#include "Corvelan.Setup.h"
#include "Corvelan.Utilities.h"
#include "DocumentTypes.h"
#include "IssuingDlnSlsBatch.h"
#include "ModelDeliveryNSls.h"
#include "ModelDocumentReports.h"
#include "ModelSeries.h"
#include "ORMSeries.h"
#include "ViewIssuingDlnSls.h"
#include "WorkflowsMenu.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const QString StateColumn = QStringLiteral("CD_DOC_STATE");
const QString DocumsGroup = QStringLiteral("DLN_SLS_DOCUMS");

// The user's printing of delivery notes: the report list, or a report and its copies.
struct TPrintSettings {
    bool ShowList = true; // without a configuration: the list
    QString Report;
    int Copies = 1;
};

QString ConfigText(const TCustomOrm* ARecord, const QString& AColumn) {
    const TOrmField* field = ARecord ? ARecord->FindField(AColumn) : nullptr;
    return field && !field->IsNull() ? field->AsString().trimmed() : QString();
}

TPrintSettings NotePrintSettings() {
    TPrintSettings settings;
    const TCustomOrm* config = AppConfig ? AppConfig->ConfigUser() : nullptr;
    if (!config) return settings;
    settings.ShowList = ConfigText(config, QStringLiteral("DLN_SLS_SHOW_REPORTS")) == QLatin1String("Y");
    settings.Report = ConfigText(config, QStringLiteral("DLN_SLS_CD_REPORT"));
    settings.Copies = std::max(ConfigText(config, QStringLiteral("DLN_SLS_NM_COPIES")).toInt(), 1);
    return settings;
}

} // namespace

TIssuingDlnSlsController::TIssuingDlnSlsController(TSetup& ASetup) : TViewController(ASetup) {
    CreateModuleMng(TAppModule::amIssuingDlnSls, TAppGroup::agInvoicing);
    FFilter = std::make_unique<TFilterIssuingDlnSlsOrm>(ASetup.DisplayFormats());
    FModel = std::make_unique<TIssuingDlnSlsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true);
    FModel->Language = ASetup.Language();
    FWorkflow = std::make_unique<TWorkflowsController>(ASetup);
    FWorkflow->SetDocumentType(DocumentTypes::DlnSls);
}

TIssuingDlnSlsController::~TIssuingDlnSlsController() = default;

TIssuingDlnSlsView* TIssuingDlnSlsController::IssuingView() const {
    return static_cast<TIssuingDlnSlsView*>(View());
}

TIssuingDlnSlsBatch& TIssuingDlnSlsController::Batch() {
    if (!FBatch) FBatch = std::make_unique<TIssuingDlnSlsBatch>(Setup(), *FWorkflow);
    return *FBatch;
}

void TIssuingDlnSlsController::Run() {
    auto* view = new TIssuingDlnSlsView;
    AttachView(view);
    FFilter->New();
    DefinePairs();
    WireView();
    FillStates();
    for (const TPair& pair : FPairs)
        FillPair(pair);
    CreateToolTips();
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->setWindowTitle(Caption);
    view->show();
    LoadViewLayout();
    view->Grid->setFocus();
}

void TIssuingDlnSlsController::DefinePairs() {
    using M = TIssuingDlnSlsModel;
    TIssuingDlnSlsView* view = IssuingView();
    FPairs = {{QStringLiteral("CD_SERIES"), QStringLiteral("TSeriesOrm"),
               QStringLiteral("TSeriesDlnSlsController"), view->ComboBoxCD_SERIES, view->ComboBoxDS_SERIES,
               &M::Series, &M::RefreshSeries},
              {QStringLiteral("CD_CUSTOMER"), QStringLiteral("TCustomerOrm"),
               QStringLiteral("TCustomersController"), view->ComboBoxCD_CUSTOMER, view->ComboBoxDS_CUSTOMER,
               &M::Customers, &M::RefreshCustomers},
              {QStringLiteral("CD_AGENT"), QStringLiteral("TAgentOrm"), QStringLiteral("TAgentsController"),
               view->ComboBoxCD_AGENT, view->ComboBoxDS_AGENT, &M::Agents, &M::RefreshAgents},
              {QStringLiteral("CD_PAYMENT_FORM"), QStringLiteral("TPaymentFormOrm"),
               QStringLiteral("TPaymentFormsController"), view->ComboBoxCD_PAYMENT_FORM,
               view->ComboBoxDS_PAYMENT_FORM, &M::PaymentForms, &M::RefreshPaymentForms}};
}

const TIssuingDlnSlsModel::TRows& TIssuingDlnSlsController::RowsOf(const TPair& APair) const {
    return (FModel.get()->*APair.Rows)();
}

void TIssuingDlnSlsController::WireView() {
    TIssuingDlnSlsView* view = IssuingView();
    view->TabControl->setCurrentWidget(view->TabItemRows);
    view->LayoutProgress->hide();
    view->RadioBtnGrouped->setChecked(true);
    for (QComboBox* combo : view->FilterCombos()) {
        view->ModeListAdd(combo, TMode::fmView);
        combo->installEventFilter(this);
    }
    for (QWidget* control :
         {static_cast<QWidget*>(view->BtnListSeries), static_cast<QWidget*>(view->BtnListCustomers),
          static_cast<QWidget*>(view->BtnListAgents), static_cast<QWidget*>(view->BtnListPaymentForms),
          static_cast<QWidget*>(view->BtnExecSelection)})
        view->ModeListAdd(control, TMode::fmView);
    for (QLineEdit* edit : view->FilterEdits()) {
        view->ModeListAdd(edit, TMode::fmView);
        edit->installEventFilter(this);
    }
    view->EditHIS_DOCUMENT->setMaxLength(FFilter->Field(QStringLiteral("HIS_DOCUMENT")).Size());
    view->EditNM_DOC_SINCE->setMaxLength(10);
    for (QWidget* control :
         {static_cast<QWidget*>(view->Grid), static_cast<QWidget*>(view->BtnNextState),
          static_cast<QWidget*>(view->BtnPrint), static_cast<QWidget*>(view->BtnInvoicing),
          static_cast<QWidget*>(view->GroupBoxGrouping), static_cast<QWidget*>(view->BtnSelectAll),
          static_cast<QWidget*>(view->BtnDeselectAll), static_cast<QWidget*>(view->BtnSwitchSelection),
          static_cast<QWidget*>(view->BtnCountSelected), static_cast<QWidget*>(view->BtnCancel)})
        view->ModeListAdd(control, TMode::fmEdit);
    view->installEventFilter(this);
    view->Grid->installEventFilter(this);

    const auto wire = [this](QAbstractButton* AButton, auto AHandler) {
        connect(AButton, &QAbstractButton::clicked, this,
                [this, AHandler] { Guard([this, AHandler] { AHandler(); }); });
    };
    wire(view->ImageHelp, [this] { ShowHelp(); });
    wire(view->BtnExecSelection, [this] { OnClick_ExecSelection(); });
    wire(view->BtnCancel, [this] { OnClick_Cancel(); });
    wire(view->BtnNextState, [this] { OnClick_NextState(); });
    wire(view->BtnPrint, [this] { OnClick_Print(); });
    wire(view->BtnInvoicing, [this] { OnClick_Invoicing(); });
    wire(view->BtnSelectAll, [this] { OnClick_SelectAll(); });
    wire(view->BtnDeselectAll, [this] { OnClick_DeselectAll(); });
    wire(view->BtnSwitchSelection, [this] { OnClick_SwitchSelection(); });
    wire(view->BtnCountSelected, [this] { OnClick_CountSelected(); });
    const QList<QToolButton*> pickers{view->BtnListSeries, view->BtnListCustomers, view->BtnListAgents,
                                      view->BtnListPaymentForms};
    for (size_t i = 0; i < FPairs.size(); ++i) {
        wire(pickers.at(static_cast<qsizetype>(i)), [this, i] { OpenPicker(FPairs.at(i)); });
        for (QComboBox* combo : {FPairs.at(i).Code, FPairs.at(i).Name})
            connect(combo, &QComboBox::activated, this, [this, i](int AIndex) {
                Guard([this, i, AIndex] { ChoosePairEntry(FPairs.at(i), AIndex); });
            });
    }
    connect(view->ComboBoxDS_DOC_STATE, &QComboBox::activated, this, [this](int AIndex) {
        Guard([this, AIndex] { SetFilterText(StateColumn, FModel->GetSelectedCD_DOC_STATE(AIndex)); });
    });
}

void TIssuingDlnSlsController::BringToFront() {
    TViewController::BringToFront();
    if (IssuingView()) IssuingView()->Grid->setFocus();
}

bool TIssuingDlnSlsController::QueryProgramClose() {
    if (IssuingView() && IssuingView()->Mode() == TMode::fmEdit) OnClick_Cancel();
    return true;
}

void TIssuingDlnSlsController::ViewClosing() {
    FNotes.clear();
}

// Choice lists

void TIssuingDlnSlsController::FillStates() {
    QComboBox* combo = IssuingView()->ComboBoxDS_DOC_STATE;
    const QString chosen = FFilter->Field(StateColumn).AsString().trimmed();
    combo->clear();
    int current = -1;
    for (const TIssuingDlnSlsModel::TDocState& state : FModel->DocStates()) {
        if (state.Code == chosen) current = combo->count();
        combo->addItem(state.Text());
    }
    combo->setCurrentIndex(current);
}

void TIssuingDlnSlsController::FillPair(const TPair& APair) {
    const QString code = FFilter->Field(APair.Column).AsString().trimmed();
    const QSignalBlocker codes(APair.Code);
    const QSignalBlocker names(APair.Name);
    APair.Code->clear();
    APair.Name->clear();
    int current = -1;
    for (const auto& [rowCode, rowName] : RowsOf(APair)) {
        if (rowCode == code) current = APair.Code->count();
        APair.Code->addItem(rowCode);
        APair.Name->addItem(rowName);
    }
    APair.Code->setCurrentIndex(current);
    APair.Name->setCurrentIndex(current);
}

void TIssuingDlnSlsController::SetFilterText(const QString& AColumn, const QString& AText) {
    TOrmField& field = FFilter->Field(AColumn);
    AText.trimmed().isEmpty() ? field.Clear() : field.SetAsString(AText.trimmed());
}

void TIssuingDlnSlsController::ApplyToPair(const TPair& APair, const QString& ACode,
                                           const QString& ADescription) {
    (FModel.get()->*APair.Refresh)();
    FillPair(APair);
    APair.Code->setCurrentIndex(
        APair.Code->findText(ACode.trimmed(), Qt::MatchFixedString | Qt::MatchCaseSensitive));
    APair.Name->setCurrentIndex(
        ADescription.isEmpty()
            ? -1
            : APair.Name->findText(ADescription, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    SetFilterText(APair.Column, ACode);
}

void TIssuingDlnSlsController::ClearPair(const TPair& APair) {
    FFilter->Field(APair.Column).Clear();
    APair.Code->setCurrentIndex(-1);
    APair.Name->setCurrentIndex(-1);
}

void TIssuingDlnSlsController::ChoosePairEntry(const TPair& APair, int AIndex) {
    const TIssuingDlnSlsModel::TRows& rows = RowsOf(APair);
    if (AIndex < 0 || AIndex >= rows.size()) return;
    APair.Code->setCurrentIndex(AIndex);
    APair.Name->setCurrentIndex(AIndex);
    SetFilterText(APair.Column, rows.at(AIndex).first);
}

const TIssuingDlnSlsController::TPair* TIssuingDlnSlsController::PairOf(const QObject* ACombo) const {
    for (const TPair& pair : FPairs)
        if (pair.Code == ACombo || pair.Name == ACombo) return &pair;
    return nullptr;
}

// Pickers and drops

void TIssuingDlnSlsController::OpenPicker(const TPair& APair) {
    TControllersManager* manager = CallerManager();
    if (!manager || !TControllerClass::IsRegistered(APair.Screen)) return;
    const QString column = APair.Column;
    // The answer is handed back through a guarded pointer: nothing happens once this screen is gone.
    const TConfirmSearchEvent pick(this, [this, column](TCustomController&, TCustomOrm* ARecord) {
        for (const TPair& pair : FPairs)
            if (pair.Column == column) Guard([&] { OnClick_OK(pair, ARecord); });
    });
    manager->Instantiate(TControllerClass::Named(APair.Screen), pick, Setup(), TfwTools::IsShiftKeyPressed());
}

void TIssuingDlnSlsController::OnClick_OK(const TPair& APair, TCustomOrm* ARecord) {
    // An answer arriving once the results are shown changes nothing.
    if (!ARecord || !IssuingView() || IssuingView()->Mode() != TMode::fmView) return;
    const TOrmField* code = ARecord->FindField(APair.Column);
    if (!code) return;
    const TOrmField* name = ARecord->FindField(QStringLiteral("DS_") + APair.Column.mid(3));
    ApplyToPair(APair, code->AsString(), name ? name->AsString() : QString());
    BringToFront();
}

bool TIssuingDlnSlsController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    TIssuingDlnSlsView* view = IssuingView();
    if (!view) return TViewController::eventFilter(AWatched, AEvent);
    if (const TPair* pair = PairOf(AWatched)) {
        const bool handled = RecordMime::FilterDrop(
            AEvent,
            [view, pair](const QString& AClass, const QString&, const QPoint&) {
                return view->Mode() == TMode::fmView && AClass == pair->RecordClass;
            },
            [this, pair](const QString&, const QString& AKey) {
                Guard([&] {
                    QString name;
                    for (const auto& [code, description] : RowsOf(*pair))
                        if (code == AKey.trimmed()) name = description;
                    ApplyToPair(*pair, AKey, name);
                });
            });
        if (handled) return true;
    }
    if (AEvent->type() != QEvent::KeyPress) return TViewController::eventFilter(AWatched, AEvent);
    const int key = static_cast<QKeyEvent*>(AEvent)->key();
    if (key == Qt::Key_Delete && view->Mode() == TMode::fmView) {
        if (const TPair* pair = PairOf(AWatched)) {
            Guard([&] { ClearPair(*pair); });
            return true;
        }
    }
    if (key == Qt::Key_F9 && view->BtnExecSelection->isEnabled()) {
        view->BtnExecSelection->setFocus();
        Guard([this] { OnClick_ExecSelection(); });
        return true;
    }
    return TViewController::eventFilter(AWatched, AEvent);
}

// Selection

bool TIssuingDlnSlsController::TakeTypedValues() {
    TIssuingDlnSlsView* view = IssuingView();
    const QString number = view->EditNM_DOC_SINCE->text().trimmed();
    if (number.isEmpty()) {
        FFilter->Field(QStringLiteral("NM_DOC_SINCE")).Clear();
    } else {
        bool ok = false;
        const int value = number.toInt(&ok);
        if (!ok) {
            view->ShowMessage(QStringLiteral("Número no válido: ") + number);
            return false;
        }
        FFilter->Field(QStringLiteral("NM_DOC_SINCE")).SetAsInteger(value);
    }
    SetFilterText(QStringLiteral("HIS_DOCUMENT"), view->EditHIS_DOCUMENT->text());
    for (const auto& [edit, column] : {std::pair{view->EditDTE_SINCE, QStringLiteral("DTE_SINCE")},
                                       std::pair{view->EditDTE_HIS_DATE, QStringLiteral("DTE_HIS_DATE")}}) {
        const QString text = edit->text().trimmed();
        TOrmField& field = FFilter->Field(column);
        try {
            text.isEmpty() ? field.Clear() : field.SetAsString(text);
        } catch (const Exception&) {
            view->ShowMessage(TIntlCommon(Setup().Language()).TextNotValidDate);
            edit->setFocus();
            return false;
        }
    }
    return true;
}

void TIssuingDlnSlsController::EnableInvoicing(bool AEnabled) {
    TIssuingDlnSlsView* view = IssuingView();
    FInvoicingAllowed = AEnabled;
    view->ModeList().ChangeCurrentMode(view->BtnInvoicing, AEnabled ? TMode::fmEdit : TMode::fmDisabled);
    view->BtnInvoicing->setEnabled(AEnabled && view->Mode() == TMode::fmEdit);
}

void TIssuingDlnSlsController::OnClick_ExecSelection() {
    TIssuingDlnSlsView* view = IssuingView();
    if (!view || view->Mode() != TMode::fmView || !CallerManager()) return;
    if (!TakeTypedValues()) return;
    FFilter->Post();
    const auto keepEditing = qScopeGuard([this] {
        if (FFilter->State() != dsEdit) FFilter->Edit();
    });
    FCurrentState = FModel->GetSelectedCD_DOC_STATE(view->ComboBoxDS_DOC_STATE->currentIndex());
    const QString ready = FWorkflow->GetCD_STATE_DLN_SLS_READY_FOR_INVOICE();
    const bool readyState = !DocStates::IsUnset(ready) && FCurrentState == ready.trimmed();
    EnableInvoicing(readyState);
    if (!readyState)
        view->ShowMessage(TextNotReady +
                          (DocStates::IsUnset(ready) ? QString() : FWorkflow->GetDS_DOC_STATE(ready)) + u'.');
    if (FFilter->Field(StateColumn).IsNull()) {
        view->ShowMessage(TextNoState);
        return;
    }
    FFenceClosed = true;
    view->setUpdatesEnabled(false);
    const auto resume = qScopeGuard([this, view] {
        view->setUpdatesEnabled(true);
        FFenceClosed = false;
    });
    FNotes = FModel->GetDocuments(*FFilter, Setup(), *CallerManager());
    view->ShowNotes(FNotes);
    view->TextCounter->clear();
    QCoreApplication::processEvents();
    if (view->GridRowCount() > 1) {
        view->SetFormMode(TMode::fmEdit);
        EnableInvoicing(FInvoicingAllowed);
    } else if (!FModel->Canceled()) {
        view->ShowMessage(QStringLiteral("No hay albaranes que cumplan las condiciones"));
    }
    view->TabControl->setCurrentWidget(view->TabItemRows);
}

void TIssuingDlnSlsController::OnClick_Cancel() {
    TIssuingDlnSlsView* view = IssuingView();
    if (!view) return;
    view->SetFormMode(TMode::fmView);
    view->LayoutProgress->hide();
    view->TextCounter->clear();
}

// Choice of rows

int TIssuingDlnSlsController::ChosenCount() const {
    int chosen = 0;
    for (int i = 0; IssuingView() && i + 1 < IssuingView()->GridRowCount(); ++i)
        if (IssuingView()->RowChosen(i)) ++chosen;
    return chosen;
}

void TIssuingDlnSlsController::SetMarks(const std::function<bool(bool)>& AMark) {
    TIssuingDlnSlsView* view = IssuingView();
    for (int i = 0; i + 1 < view->GridRowCount(); ++i)
        view->SetRowChosen(i, AMark(view->RowChosen(i)));
    OnClick_CountSelected();
}

void TIssuingDlnSlsController::OnClick_SelectAll() {
    SetMarks([](bool) { return true; });
}

void TIssuingDlnSlsController::OnClick_DeselectAll() {
    SetMarks([](bool) { return false; });
}

void TIssuingDlnSlsController::OnClick_SwitchSelection() {
    SetMarks([](bool AChosen) { return !AChosen; });
}

void TIssuingDlnSlsController::OnClick_CountSelected() {
    IssuingView()->TextCounter->setText(QString::number(ChosenCount()));
}

// Progress and results

void TIssuingDlnSlsController::SetMax(int AMax) {
    TIssuingDlnSlsView* view = IssuingView();
    view->LayoutProgress->show();
    FProgress.Start(*view->ProgressBar, AMax);
}

void TIssuingDlnSlsController::SetCurrentProcedure(const QString& AText) {
    IssuingView()->TextCurrentProc->setText(AText);
}

void TIssuingDlnSlsController::StepUp(const QString& AText) {
    TIssuingDlnSlsView* view = IssuingView();
    // The closing step, without a text, is always shown.
    if (!FProgress.Step(*view->ProgressBar, AText.isEmpty())) return;
    SetCurrentProcedure(AText);
    // The progress alone: the whole window painted again takes longer than a step.
    view->LayoutProgress->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TIssuingDlnSlsController::AddResult(const QString& ALine) {
    IssuingView()->MemoResults->appendPlainText(ALine);
}

void TIssuingDlnSlsController::ProcessChosen(
    const std::function<TIssuingOutcome(const TIssuingDlnSlsOrm&)>& AWork) {
    TIssuingDlnSlsView* view = IssuingView();
    std::vector<int> done;
    const auto leave = qScopeGuard([this, view, &done] {
        for (auto row = done.rbegin(); row != done.rend(); ++row) {
            view->RemoveRow(*row);
            FNotes.erase(FNotes.begin() + *row);
        }
    });
    // The notes of the group not committed yet: their results count once it is.
    std::vector<std::pair<int, TIssuingOutcome>> group;
    const auto committed = [this, &group, &done] {
        for (const auto& [row, outcome] : group) {
            AddResult(outcome.Line);
            if (outcome.Done || outcome.Leaves) done.push_back(row);
        }
        group.clear();
    };
    TGroupedTransaction notes(*Setup().DBController());
    try {
        for (int i = 0; i + 1 < view->GridRowCount() && i < static_cast<int>(FNotes.size()); ++i) {
            if (!view->RowChosen(i)) continue;
            const TIssuingDlnSlsOrm& note = *FNotes.at(static_cast<size_t>(i));
            TIssuingOutcome outcome;
            notes.Run([&] { return (outcome = AWork(note)).Done; });
            group.emplace_back(i, outcome);
            if (notes.CommitWhenDue()) committed();
            StepUp(TIssuingDlnSlsBatch::NoteText(note));
        }
        notes.Commit();
        committed();
    } catch (const ESilentAbort&) {
        throw;
    } catch (const Exception& failure) {
        // A group the engine refused to commit: none of its notes was done.
        for (const auto& [row, outcome] : group)
            AddResult(TIssuingDlnSlsBatch::NoteText(*FNotes.at(static_cast<size_t>(row))) +
                      QStringLiteral(": ") + failure.Message());
    }
}

void TIssuingDlnSlsController::EndBatch() {
    TIssuingDlnSlsView* view = IssuingView();
    // The open lists of delivery notes and invoices show what the batch made and moved.
    BroadcastMessage(static_cast<int>(TAppModule::amDeliveryNSls), TControllersManager::MsgRowChanged);
    BroadcastMessage(static_cast<int>(TAppModule::amInvoicesSls), TControllersManager::MsgRowChanged);
    FModel->RefreshDocStates();
    FillStates();
    view->LayoutProgress->hide();
    if (view->GridRowCount() == 1) OnClick_Cancel();
}

// Batch change of state

void TIssuingDlnSlsController::OnClick_NextState() {
    TIssuingDlnSlsView* view = IssuingView();
    if (view->Mode() != TMode::fmEdit) return;
    QMenu* menu = view->PopupMenuNextState;
    FillNextStatesMenu(*menu, *FWorkflow, FCurrentState, this, [this](const QString& AState) {
        Guard([this, &AState] { OnClick_ChangeState(AState); });
    });
    if (view->BtnNextState->isVisible()) PopupBesideButton(*menu, *view->BtnNextState);
}

void TIssuingDlnSlsController::OnClick_ChangeState(const QString& ANewState) {
    TIssuingDlnSlsView* view = IssuingView();
    if (!view || view->GridRowCount() < 2) return;
    view->MemoResults->clear();
    view->TabControl->setCurrentWidget(view->TabItemResults);
    SetMax(ChosenCount());
    const auto end = qScopeGuard([this] { EndBatch(); });
    ProcessChosen(
        [this, &ANewState](const TIssuingDlnSlsOrm& ANote) { return Batch().ChangeState(ANote, ANewState); });
    StepUp(QString());
    AddResult(TextEndOfStates);
}

// Invoicing

void TIssuingDlnSlsController::OnClick_Invoicing() {
    TIssuingDlnSlsView* view = IssuingView();
    if (!view || view->GridRowCount() < 2 || !FInvoicingAllowed) return;
    view->MemoResults->clear();
    view->TabControl->setCurrentWidget(view->TabItemResults);
    SetMax(ChosenCount());
    const auto end = qScopeGuard([this] { EndBatch(); });
    {
        TIssuingDlnSlsBatch::TInvoicingRun run;
        run.Grouped = view->RadioBtnGrouped->isChecked();
        const auto step = qScopeGuard([this] { StepUp(QString()); });
        ProcessChosen([this, &run](const TIssuingDlnSlsOrm& ANote) { return Batch().Invoice(ANote, run); });
    }
    AddResult(TextEndOfInvoicing);
}

// Printing

TDocumentReportsModel& TIssuingDlnSlsController::PrintData() {
    if (!FPrintData) {
        FNoteModel = std::make_unique<TDlnSlsModel>(*Setup().DBController(), Setup().DisplayFormats(), true);
        FPrintData = std::make_unique<TDocumentReportsModel>(
            *Setup().DBController(), Setup().DisplayFormats(), DlnSlsKind(), FNoteModel->ReportLookups());
    }
    return *FPrintData;
}

void TIssuingDlnSlsController::OnClick_Print() {
    TIssuingDlnSlsView* view = IssuingView();
    if (IsAReportWindowActive()) {
        view->ShowMessage(TIntlCommon(Setup().Language()).TextOnlyAReportFormAllowed);
        return;
    }
    if (view->GridRowCount() < 2) {
        view->ShowMessage(TextNoLines);
        return;
    }
    if (ChosenCount() == 0) {
        view->ShowMessage(TextNoneChosen);
        return;
    }
    TPrintSettings settings = NotePrintSettings();
    if (!settings.ShowList) {
        TSeriesModel series(*Setup().DBController(), Setup().DisplayFormats(), true);
        std::unique_ptr<TSeriesOrm> row;
        if (series.AreThereSpecialDesignsForDeliveryNSls()) {
            const TOrmField& code = FFilter->Field(QStringLiteral("CD_SERIES"));
            if (code.IsNull()) {
                view->ShowMessage(TextSeriesDesign);
                return;
            }
            if (!series.Locate(QStringLiteral("CD_SERIES"), code.AsString())) {
                view->ShowMessage(QStringLiteral("Serie ") + code.AsString() +
                                  QStringLiteral(" No encontrada."));
                return;
            }
            row = series.GetCurrent();
        }
        if (row && !row->FCD_REPORT->IsNull() && !row->FCD_REPORT->AsString().trimmed().isEmpty()) {
            settings.Report = row->FCD_REPORT->AsString().trimmed();
            settings.Copies = static_cast<int>(std::max<qint64>(row->FNCOPIES->AsInteger(), 1));
        }
    }
    FDocums = std::make_unique<TReportingController>(Setup(), &PrintData(), DocumsGroup);
    FDocums->SetIsDocuments(true);
    // Without a default report the user chooses one.
    if (!settings.ShowList && !settings.Report.isEmpty()) {
        PrintAllSelected(settings.Report, settings.Copies);
        return;
    }
    // The list starts on the enterprise's default number of copies; its preview reads the
    // first chosen note.
    TDocumentReportsModel& data = PrintData();
    for (int i = 0; i + 1 < view->GridRowCount() && i < static_cast<int>(FNotes.size()); ++i)
        if (view->RowChosen(i)) {
            data.SetDocument(
                FNotes.at(static_cast<size_t>(i))->Field(QStringLiteral("ID_DLN_SLS")).AsString());
            break;
        }
    data.InitializeReports();
    FDocums->SetOnlyGetReport(true);
    FDocums->SetOnResult([this](QObject*, int AResult) {
        QTimer::singleShot(0, this,
                           [this, AResult] { Guard([this, AResult] { ResultOfDocumsList(AResult); }); });
    });
    view->LayoutRoot->setEnabled(false);
    if (!FDocums->ShowReports(QStringLiteral("Albaranes de Venta"))) {
        view->LayoutRoot->setEnabled(true);
        data.CustomFinalizeReports();
    }
}

void TIssuingDlnSlsController::ResultOfDocumsList(int AResult) {
    const auto enable = qScopeGuard([this] {
        if (IssuingView()) IssuingView()->LayoutRoot->setEnabled(true);
        PrintData().CustomFinalizeReports();
    });
    if (AResult != TReportingController::ResultChosen || !FDocums || !FDocums->SelectedReport()) return;
    const QString report = FDocums->SelectedReport()->FCD_REPORT->AsString();
    PrintAllSelected(report, FDocums->CurRepNCopies());
}

void TIssuingDlnSlsController::PrintAllSelected(const QString& AReport, int ACopies) {
    TIssuingDlnSlsView* view = IssuingView();
    TDocumentReportsModel& data = PrintData();
    const auto release = qScopeGuard([this, &data] {
        data.CustomFinalizeReports();
        FDocums.reset();
    });
    FDocums->PrepareContinuosPDF(AReport, ACopies);
    try {
        for (int i = 0; i + 1 < view->GridRowCount() && i < static_cast<int>(FNotes.size()); ++i) {
            if (!view->RowChosen(i)) continue;
            data.SetDocument(
                FNotes.at(static_cast<size_t>(i))->Field(QStringLiteral("ID_DLN_SLS")).AsString());
            data.InitializeReports();
            FDocums->AddToContinuosPDF(&data);
        }
    } catch (...) {
        // The notes added so far are still written and opened.
        try {
            FDocums->FinishContinuosPDF();
        } catch (...) {
        }
        throw;
    }
    FDocums->FinishContinuosPDF();
}

void RegisterIssuingDlnSlsController() {
    TControllerClass::Register<TIssuingDlnSlsController>(TIssuingDlnSlsController::ClassName);
}
