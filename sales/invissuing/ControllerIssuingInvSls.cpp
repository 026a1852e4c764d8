#include "ControllerIssuingInvSls.h"

#include "ControllerIssuingInvSlsPrinting.h"
#include "ControllerReporting.h"
#include "ControllerWorkflows.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.ProgressMonitor.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.Setup.h"
#include "Corvelan.Utilities.h"
#include "DocumentPrintSettings.h"
#include "ORMHeader.h"
#include "ViewIssuingInvSls.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QTreeWidget>

TIssuingInvSlsController::TIssuingInvSlsController(TSetup& ASetup)
    : TViewController(ASetup), FTexts(TIntlIssuingInvSls::ScreenLanguage),
      FModel(std::make_unique<TIssuingInvSlsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true)),
      FWorkflow(std::make_unique<TWorkflowsController>(ASetup)),
      FFilter(*FModel, ASetup.DisplayFormats(), FFence),
      FPrinting(std::make_unique<TIssuingInvSlsPrinting>(*this)) {
    CreateModuleMng(TAppModule::amIssuingInvSls, TAppGroup::agInvoicing);
    FWorkflow->SetDocumentType(DocType);
}

TIssuingInvSlsController::~TIssuingInvSlsController() {
    FPrinting->Close();
}

TIssuingInvSlsView* TIssuingInvSlsController::IssuingView() const {
    return static_cast<TIssuingInvSlsView*>(View());
}

TReportingController* TIssuingInvSlsController::ReportList() const {
    return FPrinting->ReportList();
}

TIssuingInvSlsReport TIssuingInvSlsController::Report() {
    TIssuingInvSlsReport report;
    report.Step = [this](const QString& AText) { FProgress.Step(IssuingView(), AText); };
    report.Result = [this](const QString& AText) { AddResult(AText); };
    report.Message = [this](const QString& AText) { ShowMessage(AText); };
    report.Left = [this](int ARow) { RemoveRow(ARow); };
    return report;
}

void TIssuingInvSlsController::Run() {
    auto* view = new TIssuingInvSlsView(FTexts);
    AttachView(view);
    FFilter.SetView(view);
    SetUpView();
    WireView();
    CreateToolTips();
    FModel->SetShowMessage([this](const QString& AText) { ShowMessage(AText); });
    FWorkflow->SetOnShowMessage([this](const QString& AText) { ShowMessage(AText); });
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->setWindowTitle(FTexts.Caption);
    FFilter.FillStates();
    FFilter.Show();
    view->show();
    LoadViewLayout();
    view->ListDocuments->setFocus();
}

void TIssuingInvSlsController::SetUpView() {
    TIssuingInvSlsView* view = IssuingView();
    view->Pages->setCurrentWidget(view->TabSelection);
    view->PanelProgress->hide();
    QList<QWidget*> selection{view->ComboDocStates, view->EditNM_DOC_SINCE, view->EditDTE_SINCE,
                              view->EditDTE_UNTIL,  view->EditHIS_DOCUMENT, view->BtnQuery};
    for (const TIssuingInvSlsView::TPair& pair : view->Pairs())
        selection << pair.Codes << pair.Descriptions << pair.Picker;
    for (QWidget* control : selection)
        view->ModeListAdd(control, TMode::fmView);
    for (QWidget* control :
         QList<QWidget*>{view->BtnSelectAll, view->BtnUnselectAll, view->BtnSwapSelection, view->BtnPrint,
                         view->BtnNextState, view->BtnGenerateEvents, view->BtnGenerateBookEntries,
                         view->BtnCancel, view->ListDocuments})
        view->ModeListAdd(control, TMode::fmEdit);
    view->EditNM_DOC_SINCE->setMaxLength(10);
    view->EditDTE_SINCE->setMaxLength(10);
    view->EditDTE_UNTIL->setMaxLength(10);
    view->EditHIS_DOCUMENT->setMaxLength(Filter().Field(QStringLiteral("HIS_DOCUMENT")).Size());
}

void TIssuingInvSlsController::WireView() {
    TIssuingInvSlsView* view = IssuingView();
    const auto wire = [this](QAbstractButton* AButton, auto AHandler) {
        connect(AButton, &QAbstractButton::clicked, this,
                [this, AHandler] { Guard([this, AHandler] { AHandler(); }); });
    };
    wire(view->ImageHelp, [this] { ShowHelp(); });
    wire(view->BtnQuery, [this] { OnClick_Query(); });
    wire(view->BtnCancel, [this] { OnClick_Cancel(); });
    wire(view->BtnSelectAll, [this] { MarkAll(1); });
    wire(view->BtnUnselectAll, [this] { MarkAll(0); });
    wire(view->BtnSwapSelection, [this] { MarkAll(-1); });
    wire(view->BtnNextState, [this] { OnClick_NextState(); });
    wire(view->BtnPrint, [this] { OnClick_Print(); });
    wire(view->BtnGenerateEvents, [this] { OnClick_GenerateEvents(); });
    wire(view->BtnGenerateBookEntries, [this] { OnClick_GenerateBookEntries(); });
    const QList<TIssuingInvSlsView::TPair> pairs = view->Pairs();
    for (int i = 0; i < pairs.size(); ++i) {
        const TIssuingInvSlsView::TPair& pair = pairs.at(i);
        wire(pair.Picker, [this, i] { OpenPicker(i, TfwTools::IsShiftKeyPressed()); });
        connect(pair.Codes, &QComboBox::activated, this, [this, i](int AIndex) {
            Guard([this, i, AIndex] { FFilter.ChoosePair(i, false, AIndex); });
        });
        connect(pair.Descriptions, &QComboBox::activated, this,
                [this, i](int AIndex) { Guard([this, i, AIndex] { FFilter.ChoosePair(i, true, AIndex); }); });
        for (QComboBox* list : {pair.Codes, pair.Descriptions}) {
            list->setAcceptDrops(true);
            list->installEventFilter(this);
        }
    }
    connect(view->ComboDocStates, &QComboBox::activated, this,
            [this](int AIndex) { Guard([this, AIndex] { FFilter.ChooseState(AIndex); }); });
    connect(view->ListDocuments, &QTreeWidget::itemChanged, this,
            [this, view](QTreeWidgetItem* AItem, int AColumn) {
                if (FFence || AColumn != 0) return;
                const int row = view->ListDocuments->indexOfTopLevelItem(AItem);
                if (row >= 0 && row < DocumentCount()) FSelection.SetMarked(row, view->RowMarked(row));
            });
    view->BindKey(TFormKey::fkAccept, view->BtnQuery);
    view->installEventFilter(this);
}

void TIssuingInvSlsController::BringToFront() {
    TViewController::BringToFront();
    if (IssuingView()) IssuingView()->ListDocuments->setFocus();
}

void TIssuingInvSlsController::ViewClosing() {
    FPrinting->Close();
    FSelection.Clear();
}

bool TIssuingInvSlsController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    TIssuingInvSlsView* view = IssuingView();
    // Back in the tool after working elsewhere (an invoice moved on its own screen): the
    // states' counts are read again.
    if (view && AWatched == view && AEvent->type() == QEvent::WindowActivate && !FFence) {
        Guard([this] { RefreshStates(); });
        return false;
    }
    const int pair = view ? FFilter.PairOf(AWatched) : -1;
    if (pair < 0) return TViewController::eventFilter(AWatched, AEvent);
    // A record of the pair's class dropped in selection copies its code into the filter.
    if (RecordMime::FilterDrop(
            AEvent,
            [view, pair](const QString& AClass, const QString&, const QPoint&) {
                return view->Mode() == TMode::fmView &&
                       AClass == TIssuingInvSlsFilterPanel::RecordClass(pair);
            },
            [this, pair](const QString&, const QString& AKey) {
                Guard([&] { FFilter.ApplyCode(pair, AKey.trimmed()); });
            }))
        return true;
    if (AEvent->type() != QEvent::KeyPress) return TViewController::eventFilter(AWatched, AEvent);
    const auto* key = static_cast<QKeyEvent*>(AEvent);
    if (key->key() == Qt::Key_Delete && view->Mode() == TMode::fmView) {
        Guard([this, pair] { FFilter.ApplyCode(pair, QString()); });
        return true;
    }
    return TViewController::eventFilter(AWatched, AEvent);
}

void TIssuingInvSlsController::ShowMessage(const QString& AText) {
    if (View()) View()->ShowMessage(AText);
}

void TIssuingInvSlsController::AddResult(const QString& AText) {
    if (IssuingView()) IssuingView()->MemoResults->appendPlainText(AText);
}

void TIssuingInvSlsController::RefreshStates() {
    FModel->RefreshDocStates();
    FFilter.FillStates();
}

void TIssuingInvSlsController::OpenPicker(int APair, bool AForceNew) {
    if (!CallerManager() || !View() || View()->Mode() != TMode::fmView) return;
    const QPointer<TIssuingInvSlsController> self(this);
    const TConfirmSearchEvent answer(this, [self, APair](TCustomController&, TCustomOrm* ARecord) {
        if (!self || !ARecord || !self->View() || self->View()->Mode() != TMode::fmView) return;
        self->Guard([&] { self->FFilter.ApplyPicked(APair, ARecord); });
    });
    CallerManager()->Instantiate(TControllerClass::Named(TIssuingInvSlsFilterPanel::PickerClass(APair)),
                                 answer, Setup(), AForceNew);
}

void TIssuingInvSlsController::ApplyReadyChecks() {
    TIssuingInvSlsView* view = IssuingView();
    const auto check = [this, view](QWidget* AButton, const QString& AReady, const QString& AText) {
        const bool ready = !DocStates::IsUnset(AReady) && AReady.trimmed() == FCurrentState;
        view->ModeList().ChangeCurrentMode(AButton, ready ? TMode::fmEdit : TMode::fmReadOnly);
        if (!ready) ShowMessage(AText + FWorkflow->GetDS_DOC_STATE(AReady.trimmed()) + QStringLiteral("."));
    };
    check(view->BtnGenerateEvents, FWorkflow->GetCD_STATE_INV_SLS_READY_FOR_EVENT(),
          FTexts.TextEventsNeedState);
    check(view->BtnGenerateBookEntries, FWorkflow->GetCD_STATE_INV_SLS_READY_FOR_BOOK_ENTRY(),
          FTexts.TextBookEntriesNeedState);
}

void TIssuingInvSlsController::OnClick_Query() {
    TIssuingInvSlsView* view = IssuingView();
    if (!view || view->Mode() != TMode::fmView) return;
    FFilter.TakeEdits();
    RefreshStates();
    FCurrentState = FModel->GetSelectedCD_DOC_STATE(view->ComboDocStates->currentIndex());
    ApplyReadyChecks();
    if (FFilter.State().isEmpty()) {
        ShowMessage(FTexts.TextNoState);
        return;
    }
    FCurrentState = FFilter.State();
    view->setUpdatesEnabled(false);
    FFence = true;
    const auto done = qScopeGuard([this, view] {
        view->setUpdatesEnabled(true);
        FFence = false;
        view->Pages->setCurrentWidget(view->TabSelection);
    });
    FSelection.Clear();
    {
        const std::unique_ptr<TCancellableProgress> progress =
            TIssuingInvSlsProgress::Window(CallerManager(), Setup(), TIssuingInvSlsModel::ProgressTitle, 0);
        FSelection.Assign(FModel->GetDocuments(Filter(), Setup(), *progress));
    }
    FQueried = true;
    ShowDocuments();
    if (!FSelection.Empty()) view->SetFormMode(TMode::fmEdit);
}

void TIssuingInvSlsController::ShowDocuments() {
    TIssuingInvSlsView* view = IssuingView();
    if (!view) return;
    QList<const TIssuingInvSlsOrm*> documents;
    QList<bool> marks;
    for (int row = 0; row < FSelection.Count(); ++row) {
        documents << &FSelection.Document(row);
        marks << FSelection.Marked(row);
    }
    const bool fence = FFence;
    FFence = true;
    view->ShowDocuments(documents, marks);
    FFence = fence;
}

void TIssuingInvSlsController::RemoveRow(int ARow) {
    if (!IssuingView()) return;
    FFence = true;
    IssuingView()->RemoveRow(ARow);
    FFence = false;
}

void TIssuingInvSlsController::OnClick_Cancel() {
    TIssuingInvSlsView* view = IssuingView();
    if (!view) return;
    view->PanelProgress->hide();
    view->SetFormMode(TMode::fmView);
}

void TIssuingInvSlsController::SetMark(int ARow, bool AMarked) {
    if (ARow < 0 || ARow >= DocumentCount()) return;
    FSelection.SetMarked(ARow, AMarked);
    if (!IssuingView()) return;
    FFence = true;
    IssuingView()->ShowMark(ARow, AMarked);
    FFence = false;
}

void TIssuingInvSlsController::MarkAll(int AHow) {
    for (int row = 0; row < DocumentCount(); ++row)
        SetMark(row, AHow < 0 ? !Marked(row) : AHow > 0);
}

void TIssuingInvSlsController::EndRun() {
    TIssuingInvSlsView* view = IssuingView();
    if (!view) return;
    // The open lists of invoices and receivables show what the run made and moved.
    BroadcastMessage(static_cast<int>(TAppModule::amInvoicesSls), TControllersManager::MsgRowChanged);
    BroadcastMessage(static_cast<int>(TAppModule::amEventsCollection), TControllersManager::MsgRowChanged);
    RefreshStates();
    view->PanelProgress->hide();
    if (FSelection.Empty()) view->SetFormMode(TMode::fmView);
}
