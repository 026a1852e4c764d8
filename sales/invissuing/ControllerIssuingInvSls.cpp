#include "ControllerIssuingInvSls.h"

#include "ControllerLargeProcessMonitor.h"
#include "ControllerReporting.h"
#include "ControllerWorkflows.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.DBController.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.ModuleMng.h"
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

#include <algorithm>

namespace {

// The filter's pairs of lists, in the view's order: the filter's column, the picker's class.
struct TPairColumn {
    const char* Column;
    const char* Picker;
    const char* Record; // the class of the records dropped on the pair
};
constexpr TPairColumn PairColumns[] = {{"CD_SERIES", "TSeriesInvSlsController", "TSeriesOrm"},
                                       {"CD_CUSTOMER", "TCustomersController", "TCustomerOrm"},
                                       {"CD_AGENT", "TAgentsController", "TAgentOrm"},
                                       {"CD_PAYMENT_FORM", "TPaymentFormsController", "TPaymentFormOrm"}};

// A progress with nowhere to show itself, for a tool opened without a manager.
class TSilentProgress final : public TCancellableProgress {
public:
    void SetMax(int) override {}
    void StepUp(const QString&) override {}
    bool CancelRequested() const override { return false; }
};

QString Text(const TCustomOrm& ARecord, const QString& AColumn) {
    return TrimmedColumnText(&ARecord, AColumn);
}

} // namespace

TIssuingInvSlsController::TIssuingInvSlsController(TSetup& ASetup) : TViewController(ASetup) {
    FFilter = std::make_unique<TFilterIssuingInvSlsOrm>(ASetup.DisplayFormats());
    FFilter->New();
    FFilter->Post();
    CreateModuleMng(TAppModule::amIssuingInvSls, TAppGroup::agInvoicing);
    FModel = std::make_unique<TIssuingInvSlsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true);
    FWorkflow = std::make_unique<TWorkflowsController>(ASetup);
    FWorkflow->SetDocumentType(DocType);
}

TIssuingInvSlsController::~TIssuingInvSlsController() {
    if (FReports) FReports->CloseView();
}

TIssuingInvSlsView* TIssuingInvSlsController::IssuingView() const {
    return static_cast<TIssuingInvSlsView*>(View());
}

int TIssuingInvSlsController::MarkedCount() const {
    return static_cast<int>(
        std::count_if(FRows.begin(), FRows.end(), [](const TRow& ARow) { return ARow.Marked; }));
}

void TIssuingInvSlsController::Run() {
    auto* view = new TIssuingInvSlsView;
    AttachView(view);
    SetUpView();
    WireView();
    CreateToolTips();
    FModel->SetShowMessage([this](const QString& AText) { ShowMessage(AText); });
    FWorkflow->SetOnShowMessage([this](const QString& AText) { ShowMessage(AText); });
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->setWindowTitle(Caption);
    FillStates();
    ShowFilter();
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
    view->EditHIS_DOCUMENT->setMaxLength(FFilter->Field(QStringLiteral("HIS_DOCUMENT")).Size());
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
    wire(view->BtnSelectAll, [this] { OnClick_SelectAll(); });
    wire(view->BtnUnselectAll, [this] { OnClick_UnselectAll(); });
    wire(view->BtnSwapSelection, [this] { OnClick_SwapSelection(); });
    wire(view->BtnNextState, [this] { OnClick_NextState(); });
    wire(view->BtnPrint, [this] { OnClick_Print(); });
    wire(view->BtnGenerateEvents, [this] { OnClick_GenerateEvents(); });
    wire(view->BtnGenerateBookEntries, [this] { OnClick_GenerateBookEntries(); });
    const QList<TIssuingInvSlsView::TPair> pairs = view->Pairs();
    for (int i = 0; i < pairs.size(); ++i) {
        const TIssuingInvSlsView::TPair& pair = pairs.at(i);
        wire(pair.Picker, [this, i] { OpenPicker(i, TfwTools::IsShiftKeyPressed()); });
        connect(pair.Codes, &QComboBox::activated, this,
                [this, i](int AIndex) { Guard([this, i, AIndex] { OnPairChosen(i, false, AIndex); }); });
        connect(pair.Descriptions, &QComboBox::activated, this,
                [this, i](int AIndex) { Guard([this, i, AIndex] { OnPairChosen(i, true, AIndex); }); });
        for (QComboBox* list : {pair.Codes, pair.Descriptions}) {
            list->setAcceptDrops(true);
            list->installEventFilter(this);
        }
    }
    connect(view->ComboDocStates, &QComboBox::activated, this, [this](int AIndex) {
        Guard([this, AIndex] {
            if (FFence) return;
            WriteInEdit(*FFilter, [this, AIndex] {
                FFilter->Field(QStringLiteral("CD_DOC_STATE"))
                    .SetAsString(FModel->GetSelectedCD_DOC_STATE(AIndex));
            });
        });
    });
    connect(view->ListDocuments, &QTreeWidget::itemChanged, this,
            [this, view](QTreeWidgetItem* AItem, int AColumn) {
                if (FFence || AColumn != 0) return;
                const int row = view->ListDocuments->indexOfTopLevelItem(AItem);
                if (row >= 0 && row < DocumentCount())
                    FRows.at(static_cast<size_t>(row)).Marked = view->RowMarked(row);
            });
    view->BindKey(TFormKey::fkAccept, view->BtnQuery);
    view->installEventFilter(this);
}

void TIssuingInvSlsController::BringToFront() {
    TViewController::BringToFront();
    if (IssuingView()) IssuingView()->ListDocuments->setFocus();
}

void TIssuingInvSlsController::ViewClosing() {
    if (FReports) FReports->CloseView();
    FReports.reset();
    FRows.clear();
}

bool TIssuingInvSlsController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    TIssuingInvSlsView* view = IssuingView();
    // Back in the tool after working elsewhere (an invoice moved on its own screen): the
    // states' counts are read again.
    if (view && AWatched == view && AEvent->type() == QEvent::WindowActivate && !FFence) {
        Guard([this] { RefreshStates(); });
        return false;
    }
    const int pair = view ? PairOf(AWatched) : -1;
    if (pair < 0) return TViewController::eventFilter(AWatched, AEvent);
    // A record of the pair's class dropped in selection copies its code into the filter.
    if (RecordMime::FilterDrop(
            AEvent,
            [view, pair](const QString& AClass, const QString&, const QPoint&) {
                return view->Mode() == TMode::fmView && AClass == QLatin1String(PairColumns[pair].Record);
            },
            [this, pair](const QString&, const QString& AKey) {
                Guard([&] { ApplyCode(pair, AKey.trimmed()); });
            }))
        return true;
    if (AEvent->type() != QEvent::KeyPress) return TViewController::eventFilter(AWatched, AEvent);
    const auto* key = static_cast<QKeyEvent*>(AEvent);
    if (key->key() == Qt::Key_Delete && view->Mode() == TMode::fmView) {
        Guard([this, pair] { ApplyCode(pair, QString()); });
        return true;
    }
    return TViewController::eventFilter(AWatched, AEvent);
}

int TIssuingInvSlsController::PairOf(const QObject* AWatched) const {
    const QList<TIssuingInvSlsView::TPair> pairs = IssuingView()->Pairs();
    for (int i = 0; i < pairs.size(); ++i)
        if (AWatched == pairs.at(i).Codes || AWatched == pairs.at(i).Descriptions) return i;
    return -1;
}

void TIssuingInvSlsController::ShowMessage(const QString& AText) {
    if (View()) View()->ShowMessage(AText);
}

void TIssuingInvSlsController::AddResult(const QString& AText) {
    if (IssuingView()) IssuingView()->MemoResults->appendPlainText(AText);
}

void TIssuingInvSlsController::RefreshStates() {
    FModel->RefreshDocStates();
    FillStates();
}

void TIssuingInvSlsController::FillStates() {
    TIssuingInvSlsView* view = IssuingView();
    if (!view) return;
    FFence = true;
    const auto done = qScopeGuard([this] { FFence = false; });
    const QString chosen = Text(*FFilter, QStringLiteral("CD_DOC_STATE"));
    view->ComboDocStates->clear();
    int index = -1;
    const TIssuingInvSlsModel::TRows& states = FModel->DocStates();
    for (int i = 0; i < states.size(); ++i) {
        view->ComboDocStates->addItem(states.at(i).second, states.at(i).first);
        if (states.at(i).first == chosen) index = i;
    }
    view->ComboDocStates->setCurrentIndex(index);
}

void TIssuingInvSlsController::FillPair(int APair, const QString& ACode) {
    TIssuingInvSlsView* view = IssuingView();
    if (!view) return;
    const TIssuingInvSlsView::TPair pair = view->Pairs().at(APair);
    const TIssuingInvSlsModel::TRows& rows = APair == 0   ? FModel->Series()
                                             : APair == 1 ? FModel->Customers()
                                             : APair == 2 ? FModel->Agents()
                                                          : FModel->PaymentForms();
    FFence = true;
    const auto done = qScopeGuard([this] { FFence = false; });
    pair.Codes->clear();
    pair.Descriptions->clear();
    // The first entry stands for no condition.
    pair.Codes->addItem(QString());
    pair.Descriptions->addItem(QString());
    int index = 0;
    for (int i = 0; i < rows.size(); ++i) {
        pair.Codes->addItem(rows.at(i).first, rows.at(i).first);
        pair.Descriptions->addItem(rows.at(i).second, rows.at(i).first);
        if (!ACode.isEmpty() && rows.at(i).first == ACode) index = i + 1;
    }
    pair.Codes->setCurrentIndex(index);
    pair.Descriptions->setCurrentIndex(index);
}

void TIssuingInvSlsController::ShowFilter() {
    TIssuingInvSlsView* view = IssuingView();
    if (!view) return;
    view->setUpdatesEnabled(false);
    FFence = true;
    const auto done = qScopeGuard([this, view] {
        FFence = false;
        view->setUpdatesEnabled(true);
    });
    for (int i = 0; i < 4; ++i)
        FillPair(i, Text(*FFilter, QLatin1String(PairColumns[i].Column)));
    FFence = true;
    const QString state = Text(*FFilter, QStringLiteral("CD_DOC_STATE"));
    view->ComboDocStates->setCurrentIndex(state.isEmpty() ? -1 : view->ComboDocStates->findData(state));
    view->EditNM_DOC_SINCE->setText(FFilter->Field(QStringLiteral("NM_DOC_SINCE")).EditText());
    view->EditDTE_SINCE->setText(FFilter->Field(QStringLiteral("DTE_SINCE")).EditText());
    view->EditDTE_UNTIL->setText(FFilter->Field(QStringLiteral("DTE_UNTIL")).EditText());
    view->EditHIS_DOCUMENT->setText(FFilter->Field(QStringLiteral("HIS_DOCUMENT")).AsString());
}

void TIssuingInvSlsController::SetFilter(std::unique_ptr<TFilterIssuingInvSlsOrm> AFilter) {
    if (!AFilter) return;
    FFilter = std::move(AFilter);
    ShowFilter();
}

void TIssuingInvSlsController::OnPairChosen(int APair, bool AFromDescriptions, int AIndex) {
    if (FFence || !IssuingView()) return;
    const TIssuingInvSlsView::TPair pair = IssuingView()->Pairs().at(APair);
    const QString code = (AFromDescriptions ? pair.Descriptions : pair.Codes)->itemData(AIndex).toString();
    FFence = true;
    (AFromDescriptions ? pair.Codes : pair.Descriptions)->setCurrentIndex(AIndex);
    FFence = false;
    WriteInEdit(*FFilter, [this, APair, &code] {
        TOrmField& field = FFilter->Field(QLatin1String(PairColumns[APair].Column));
        if (code.isEmpty())
            field.Clear();
        else
            field.SetAsString(code);
    });
}

void TIssuingInvSlsController::ApplyPicked(int APair, const TCustomOrm* ARecord) {
    ApplyCode(APair, ARecord ? Text(*ARecord, QLatin1String(PairColumns[APair].Column)) : QString());
}

void TIssuingInvSlsController::ApplyCode(int APair, const QString& ACode) {
    const QString column = QLatin1String(PairColumns[APair].Column);
    if (APair == 0) FModel->RefreshSeries();
    if (APair == 1) FModel->RefreshCustomers();
    if (APair == 2) FModel->RefreshAgents();
    if (APair == 3) FModel->RefreshPaymentForms();
    WriteInEdit(*FFilter, [this, &column, &ACode] {
        if (ACode.isEmpty())
            FFilter->Field(column).Clear();
        else
            FFilter->Field(column).SetAsString(ACode);
    });
    FillPair(APair, ACode);
}

void TIssuingInvSlsController::SetSeries(const TCustomOrm& ASeries) {
    ApplyPicked(0, &ASeries);
}

void TIssuingInvSlsController::SetCustomer(const TCustomOrm& ACustomer) {
    ApplyPicked(1, &ACustomer);
}

void TIssuingInvSlsController::SetAgent(const TCustomOrm& AAgent) {
    ApplyPicked(2, &AAgent);
}

void TIssuingInvSlsController::SetPaymentForm(const TCustomOrm& APaymentForm) {
    ApplyPicked(3, &APaymentForm);
}

void TIssuingInvSlsController::OpenPicker(int APair, bool AForceNew) {
    if (!CallerManager() || !View() || View()->Mode() != TMode::fmView) return;
    const QPointer<TIssuingInvSlsController> self(this);
    const TConfirmSearchEvent answer(this, [self, APair](TCustomController&, TCustomOrm* ARecord) {
        if (!self || !ARecord || !self->View() || self->View()->Mode() != TMode::fmView) return;
        self->Guard([&] { self->ApplyPicked(APair, ARecord); });
    });
    CallerManager()->Instantiate(TControllerClass::Named(QLatin1String(PairColumns[APair].Picker)), answer,
                                 Setup(), AForceNew);
}

void TIssuingInvSlsController::TakeEditsIntoFilter() {
    TIssuingInvSlsView* view = IssuingView();
    const auto take = [this](const char* AColumn, const QLineEdit* AEdit) {
        TOrmField& field = FFilter->Field(QLatin1String(AColumn));
        const QString text = AEdit->text();
        if (text.trimmed().isEmpty())
            field.Clear();
        else
            field.SetEditText(AColumn == QLatin1String("HIS_DOCUMENT") ? text : text.trimmed());
    };
    WriteInEdit(*FFilter, [view, &take] {
        take("NM_DOC_SINCE", view->EditNM_DOC_SINCE);
        take("DTE_SINCE", view->EditDTE_SINCE);
        take("DTE_UNTIL", view->EditDTE_UNTIL);
        take("HIS_DOCUMENT", view->EditHIS_DOCUMENT);
    });
}

std::unique_ptr<TCancellableProgress> TIssuingInvSlsController::OpenProgressWindow(const QString& ATitle,
                                                                                   int AMax) {
    if (!CallerManager()) return std::make_unique<TSilentProgress>();
    return std::make_unique<TLargeProcessProgress>(*CallerManager(), Setup(), ATitle, AMax);
}

void TIssuingInvSlsController::ApplyReadyChecks() {
    TIssuingInvSlsView* view = IssuingView();
    const auto check = [this, view](QWidget* AButton, const QString& AReady, const QString& AText) {
        const bool ready = !DocStates::IsUnset(AReady) && AReady.trimmed() == FCurrentState;
        view->ModeList().ChangeCurrentMode(AButton, ready ? TMode::fmEdit : TMode::fmReadOnly);
        if (!ready) ShowMessage(AText + FWorkflow->GetDS_DOC_STATE(AReady.trimmed()) + QStringLiteral("."));
    };
    check(view->BtnGenerateEvents, FWorkflow->GetCD_STATE_INV_SLS_READY_FOR_EVENT(),
          QStringLiteral("Para generar EVENTOS DE COBRO el estado debe ser "));
    check(view->BtnGenerateBookEntries, FWorkflow->GetCD_STATE_INV_SLS_READY_FOR_BOOK_ENTRY(),
          QStringLiteral("Para generar APUNTES CONTABLES estado debe ser "));
}

void TIssuingInvSlsController::OnClick_Query() {
    TIssuingInvSlsView* view = IssuingView();
    if (!view || view->Mode() != TMode::fmView) return;
    TakeEditsIntoFilter();
    RefreshStates();
    FCurrentState = FModel->GetSelectedCD_DOC_STATE(view->ComboDocStates->currentIndex());
    ApplyReadyChecks();
    if (Text(*FFilter, QStringLiteral("CD_DOC_STATE")).isEmpty()) {
        ShowMessage(QStringLiteral("Debe indicar al menos un Estado para seleccionar documentos"));
        return;
    }
    FCurrentState = Text(*FFilter, QStringLiteral("CD_DOC_STATE"));
    view->setUpdatesEnabled(false);
    FFence = true;
    const auto done = qScopeGuard([this, view] {
        view->setUpdatesEnabled(true);
        FFence = false;
        view->Pages->setCurrentWidget(view->TabSelection);
    });
    FRows.clear();
    {
        const std::unique_ptr<TCancellableProgress> progress =
            OpenProgressWindow(TIssuingInvSlsModel::ProgressTitle, 0);
        TIssuingInvSlsList documents = FModel->GetDocuments(*FFilter, Setup(), *progress);
        for (auto& document : documents)
            FRows.push_back({std::move(document), false});
    }
    FQueried = true;
    ShowDocuments();
    if (!FRows.empty()) view->SetFormMode(TMode::fmEdit);
}

void TIssuingInvSlsController::ShowDocuments() {
    TIssuingInvSlsView* view = IssuingView();
    if (!view) return;
    QList<const TIssuingInvSlsOrm*> documents;
    QList<bool> marks;
    for (const TRow& row : FRows) {
        documents << row.Document.get();
        marks << row.Marked;
    }
    const bool fence = FFence;
    FFence = true;
    view->ShowDocuments(documents, marks);
    FFence = fence;
}

void TIssuingInvSlsController::RemoveRow(int ARow) {
    FRows.erase(FRows.begin() + ARow);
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
    FRows.at(static_cast<size_t>(ARow)).Marked = AMarked;
    if (!IssuingView()) return;
    FFence = true;
    IssuingView()->ShowMark(ARow, AMarked);
    FFence = false;
}

void TIssuingInvSlsController::OnClick_SelectAll() {
    for (int row = 0; row < DocumentCount(); ++row)
        SetMark(row, true);
}

void TIssuingInvSlsController::OnClick_UnselectAll() {
    for (int row = 0; row < DocumentCount(); ++row)
        SetMark(row, false);
}

void TIssuingInvSlsController::OnClick_SwapSelection() {
    for (int row = 0; row < DocumentCount(); ++row)
        SetMark(row, !Marked(row));
}

void TIssuingInvSlsController::StartRun(int AMax) {
    TIssuingInvSlsView* view = IssuingView();
    view->MemoResults->clear();
    FProgress.Start(*view->ProgressBar, AMax);
    view->LabelProgressText->clear();
    view->PanelProgress->show();
}

void TIssuingInvSlsController::StepProgress(const QString& AText) {
    TIssuingInvSlsView* view = IssuingView();
    if (!FProgress.Step(*view->ProgressBar)) return;
    view->LabelProgressText->setText(AText);
    view->PanelProgress->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 1);
}

void TIssuingInvSlsController::EndRun() {
    TIssuingInvSlsView* view = IssuingView();
    if (!view) return;
    // The open lists of invoices and receivables show what the run made and moved.
    BroadcastMessage(static_cast<int>(TAppModule::amInvoicesSls), TControllersManager::MsgRowChanged);
    BroadcastMessage(static_cast<int>(TAppModule::amEventsCollection), TControllersManager::MsgRowChanged);
    RefreshStates();
    view->PanelProgress->hide();
    if (FRows.empty()) view->SetFormMode(TMode::fmView);
}
