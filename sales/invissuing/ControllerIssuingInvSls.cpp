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
#include "Corvelan.OwnMessages.h"
#include "Corvelan.PopupPlacement.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.Savepoint.h"
#include "Corvelan.Setup.h"
#include "Corvelan.Utilities.h"
#include "DocumentPrintSettings.h"
#include "IntlDocumentServices.h"
#include "InvoiceReceivables.h"
#include "InvoiceSlsRuns.h"
#include "ModelDocumentReports.h"
#include "ModelInvoicesSls.h"
#include "ModelSeries.h"
#include "ORMHeader.h"
#include "ORMSeries.h"
#include "ORMWorkflows.h"
#include "SalesBookEntry.h"
#include "ViewIssuingInvSls.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

const QString DocType = QStringLiteral("INV_SLS");
const QString ReportGroup = QStringLiteral("INV_SLS_DOCUMS");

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

void TIssuingInvSlsController::OnClick_NextState() {
    TIssuingInvSlsView* view = IssuingView();
    if (!view || view->Mode() != TMode::fmEdit) return;
    QMenu* menu = view->PopupMenuNextState;
    menu->clear();
    FWorkflow->FeedNextStates(FCurrentState);
    for (const QString& state : FWorkflow->NextStates()) {
        QAction* item = menu->addAction(QString());
        FWorkflow->ConfigureMenuItem(*item, state);
        GuardedConnect(item, &QAction::triggered, [this, state] { ChangeStateOfMarked(state); });
    }
    if (view->BtnNextState->isVisible()) PopupBesideButton(*menu, *view->BtnNextState);
}

void TIssuingInvSlsController::ChangeStateOfMarked(const QString& AState) {
    if (!FQueried || !IssuingView()) return;
    StartRun(MarkedCount());
    const auto end = qScopeGuard([this] { EndRun(); });
    const QString changed = TIntlDocumentServices(Setup().Language()).TextChangedByAnotherUser;
    for (int row = 0; row < DocumentCount();) {
        if (!Marked(row)) {
            ++row;
            continue;
        }
        const TIssuingInvSlsOrm& document = Document(row);
        StepProgress(document.DocumentText());
        bool moved = false;
        try {
            moved = FWorkflow->ChangeStateTo(document.State(), document.Id(), AState);
            if (!moved) AddResult(document.DocumentText() + QStringLiteral(": ") + changed);
        } catch (const Exception& failure) {
            AddResult(document.DocumentText() + QStringLiteral(": ") + failure.Message());
        }
        if (moved)
            RemoveRow(row);
        else
            ++row;
    }
    AddResult(QStringLiteral("¡Fin de la Operación de Cambio de Estado!"));
}

void TIssuingInvSlsController::OnClick_GenerateEvents() {
    IInvoiceReceivables* planner = InvoiceReceivables();
    if (!IssuingView() || FRows.empty()) return;
    if (!planner) {
        ShowMessage(QStringLiteral("No hay ningún planificador de cobros disponible."));
        return;
    }
    StartRun(MarkedCount());
    const auto end = qScopeGuard([this] { EndRun(); });
    TInvSlsModel invoices(*Setup().DBController(), Setup().DisplayFormats(), false);
    const auto show = [this](const QString& AText) { AddResult(AText); };
    // The invoices of the group not committed yet: their results count once it is.
    struct TPending {
        int Row;
        QString Name;
        bool Made = false;
        QString Result;
    };
    std::vector<TPending> group;
    std::vector<int> made;
    const auto leave = qScopeGuard([this, &made] {
        for (auto row = made.rbegin(); row != made.rend(); ++row)
            RemoveRow(*row);
    });
    const auto committed = [this, &group, &made] {
        for (const TPending& pending : group) {
            if (!pending.Result.isEmpty()) AddResult(pending.Result);
            if (pending.Made) made.push_back(pending.Row);
        }
        group.clear();
    };
    TGroupedTransaction receivables(*Setup().DBController());
    try {
        for (int row = 0; row < DocumentCount(); ++row) {
            if (!Marked(row)) continue;
            const TIssuingInvSlsOrm& document = Document(row);
            TPending& pending = group.emplace_back(TPending{row, document.DocumentText(), false, QString()});
            StepProgress(pending.Name);
            receivables.Run([&] {
                try {
                    const InvoiceSlsRuns::TReceivables result = InvoiceSlsRuns::MakeReceivables(
                        Setup(), invoices, *FWorkflow, *planner, document.Id(), document.State(), show);
                    pending.Made = result.Outcome == InvoiceSlsRuns::TReceivablesOutcome::roMade;
                    if (result.Outcome == InvoiceSlsRuns::TReceivablesOutcome::roAlreadyMade)
                        pending.Result =
                            pending.Name +
                            QStringLiteral(": Ya están generados lo Eventos de Cobro para esta FACTURA");
                    if (result.Outcome == InvoiceSlsRuns::TReceivablesOutcome::roNoPaymentForm)
                        pending.Result =
                            pending.Name + QStringLiteral(": No existe ninguna Forma de Pago asociada");
                } catch (const Exception& failure) {
                    pending.Result = pending.Name + QStringLiteral(": ") + failure.Message();
                }
                return pending.Made;
            });
            if (receivables.CommitWhenDue()) committed();
        }
        receivables.Commit();
        committed();
    } catch (const Exception& failure) {
        // A group the engine refused to commit: none of its invoices got receivables.
        for (const TPending& pending : group)
            AddResult(pending.Name + QStringLiteral(": ") + failure.Message());
    }
    AddResult(QStringLiteral("¡Fin de la Operación de Generación de Eventos de Cobro!"));
}

void TIssuingInvSlsController::OnClick_GenerateBookEntries() {
    TIssuingInvSlsView* view = IssuingView();
    if (!view || FRows.empty()) return;
    view->MemoResults->clear();
    const auto end = qScopeGuard([this] { EndRun(); });
    std::unique_ptr<TCancellableProgress> progress = OpenProgressWindow(BookEntryProgressTitle, 1);
    FYesToAll = false;
    FNoToAll = false;
    FStop = false;
    std::unique_ptr<ISalesBookEntry> link = ConnectedSalesBookEntry(Setup());
    if (!link) {
        progress.reset();
        ShowMessage(QStringLiteral("¡¡¡Fue imposible conectar con la Contabilidad!!! "));
        AddResult(QStringLiteral("Fue imposible conectar con la Contabilidad."));
        AddResult(QStringLiteral("Revise la configuración de la conexión."));
        AddResult(QStringLiteral("Fin de la operación"));
        AddResult(QStringLiteral("¡Fin de la Operación de Genereración de Apuntes Contables!"));
        return;
    }
    link->SetShowMessage([this](const QString& AText) { ShowMessage(AText); });
    StartRun(MarkedCount());
    progress->SetMax(MarkedCount());
    {
        const auto stepped = qScopeGuard([this] { StepProgress(QString()); });
        TInvSlsModel invoices(*Setup().DBController(), Setup().DisplayFormats(), true);
        InvoiceSlsRuns::TBookEntryGroup group(Setup(), invoices, *FWorkflow, *link);
        // The rows of the group not committed yet; booked once it is.
        std::vector<std::pair<int, QString>> pending;
        std::vector<int> booked;
        const auto leave = qScopeGuard([this, &booked] {
            for (auto row = booked.rbegin(); row != booked.rend(); ++row)
                RemoveRow(*row);
        });
        const auto commit = [this, &group, &pending, &booked] {
            try {
                group.Commit();
                for (const auto& [row, name] : pending)
                    booked.push_back(row);
            } catch (const Exception& failure) {
                // A group the engine refused to commit: none of its invoices got its entry.
                for (const auto& [row, name] : pending)
                    AddResult(name + QStringLiteral(": ") + failure.Message());
            }
            pending.clear();
        };
        for (int row = 0; row < DocumentCount() && !FStop; ++row) {
            if (Marked(row) && WriteBookEntry(row, invoices, group, commit, *progress))
                pending.emplace_back(row, Document(row).DocumentText());
            if (group.Due()) commit();
        }
        commit();
    }
    link.reset();
    progress.reset();
    AddResult(QStringLiteral("¡Fin de la Operación de Genereración de Apuntes Contables!"));
}

bool TIssuingInvSlsController::WriteBookEntry(int ARow, TInvSlsModel& AInvoices,
                                              InvoiceSlsRuns::TBookEntryGroup& AGroup,
                                              const std::function<void()>& ACommitGroup,
                                              TCancellableProgress& AProgress) {
    const TIssuingInvSlsOrm& document = Document(ARow);
    const std::unique_ptr<TInvoiceSlsOrm> invoice = AInvoices.LoadDocument(document.Id());
    const QString series = Text(*invoice, QStringLiteral("CD_SERIES"));
    const QString number = Text(*invoice, QStringLiteral("NM_INV_SLS"));
    const QString customer = Text(*invoice, QStringLiteral("CD_CUSTOMER"));
    const QString name = Text(*invoice, QStringLiteral("DS_CUSTOMER"));
    const QString step = series + QStringLiteral("  =>  ") + number + QStringLiteral("  =>  ") + customer +
                         QStringLiteral("  =>  ") + name;
    StepProgress(step);
    AProgress.StepUp(step);
    if (Text(*invoice, QStringLiteral("ACCOUNTING")).isEmpty()) {
        AddResult(QStringLiteral("El CLIENTE ") + customer + QStringLiteral("  -->  ") + name +
                  QStringLiteral(
                      " debe tener asignada una CUENTA CONTABLE, para permitir generar el Asiento Contable"));
        return false;
    }
    const QString oldEntry = Text(*invoice, QStringLiteral("ID_BOOK_ENTRY"));
    int journalId = -1;
    if (!oldEntry.isEmpty() && !BookEntryId(*invoice, journalId)) {
        AddResult(QStringLiteral(
                      "El asiento de la FACTURA %1-%2 (%3) no es un número válido; no se ha escrito nada.")
                      .arg(series, number, oldEntry));
        return false;
    }
    InvoiceSlsRuns::TBookEntryRequest request;
    request.SeenState = document.State();
    request.SeenBookEntry = oldEntry;
    request.ConvertedState = FWorkflow->GetCD_STATE_INV_SLS_CONVERTED_BOOK_ENTRY();
    const QString kept =
        series + QStringLiteral("-") + number + QStringLiteral(": el asiento ya existe y se conserva.");
    if (!oldEntry.isEmpty() && AGroup.Link().BookEntryPreviouslyExists(journalId)) {
        if (FNoToAll) {
            AddResult(kept);
            return false;
        }
        if (!FYesToAll) {
            // Nothing waits on the user inside a transaction.
            ACommitGroup();
            const QString question = QStringLiteral("Ya existe un asiento para la factura: ") + series +
                                     QStringLiteral("-") + number + QStringLiteral("\r") +
                                     QStringLiteral("¿Desea eliminar dicho asiento y generarlo de nuevo?");
            const int answer = TMessage::MessageFormRef(
                question, TMessageType::mtConfirmation,
                TMsgButtons{TBtnMessage::mbYes, TBtnMessage::mbNo, TBtnMessage::mbCancel,
                            TBtnMessage::mbNoToAll, TBtnMessage::mbYesToAll},
                TDefaultBtn::dbSecond, View());
            if (answer == TModalResult::mrCancel) {
                FStop = true;
                AddResult(QStringLiteral("Operación cancelada por el usuario."));
                return false;
            }
            if (answer == TModalResult::mrNoToAll) FNoToAll = true;
            if (answer == TModalResult::mrYesToAll) FYesToAll = true;
            if (answer != TModalResult::mrYes && answer != TModalResult::mrYesToAll) {
                AddResult(kept);
                return false;
            }
        }
        request.ReplacedJournalId = journalId;
    }
    try {
        AGroup.Write(*invoice, request);
    } catch (const EcvDocumentChangedByAnotherUser& changed) {
        AddResult(series + QStringLiteral("-") + number + QStringLiteral(": ") + changed.Message());
        return false;
    } catch (const Exception& failure) {
        const QString text = QStringLiteral("Error found Generating Book Entry: ") + failure.Message();
        ShowMessage(text);
        AddResult(text);
        return false;
    }
    return true;
}

void TIssuingInvSlsController::OnClick_Print() {
    TIssuingInvSlsView* view = IssuingView();
    if (!view) return;
    if (IsAReportWindowActive()) {
        ShowMessage(TIntlCommon(Setup().Language()).TextOnlyAReportFormAllowed);
        return;
    }
    if (FRows.empty()) {
        ShowMessage(QStringLiteral("No hay ninguna línea que procesar"));
        return;
    }
    if (MarkedCount() == 0) {
        ShowMessage(QStringLiteral("No hay ningún documento seleccionado"));
        return;
    }
    const TPrintSettings settings = UserPrintSettings(DocType);
    if (settings.ShowList) {
        ChooseReportAndPrint();
        return;
    }
    TSeriesModel series(*Setup().DBController(), Setup().DisplayFormats(), true);
    if (series.AreThereSpecialDesignsForInvoicesSls()) {
        const QString code = Text(*FFilter, QStringLiteral("CD_SERIES"));
        if (code.isEmpty()) {
            ShowMessage(QStringLiteral("Alguna Serie de Facturas, tiene un Impreso especial. Debe Utilizar "
                                       "el Filtro por Series para imprimir"));
            return;
        }
        try {
            series.LookUp(code);
        } catch (const Exception&) {
            ShowMessage(QStringLiteral("Serie ") + code + QStringLiteral(" No encontrada."));
            return;
        }
        const TSeriesOrm& found = *series.LookedUp();
        if (!found.FCD_REPORT->IsNull() && !found.FCD_REPORT->AsString().trimmed().isEmpty()) {
            PrintAllSelected(found.FCD_REPORT->AsString().trimmed(),
                             static_cast<int>(std::max<qint64>(found.FNCOPIES->AsInteger(), 1)));
            return;
        }
    }
    // Without a default document the user chooses one from the list.
    if (settings.Report.isEmpty()) {
        ChooseReportAndPrint();
        return;
    }
    PrintAllSelected(settings.Report, settings.Copies);
}

void TIssuingInvSlsController::ChooseReportAndPrint() {
    TIssuingInvSlsView* view = IssuingView();
    FReports = std::make_unique<TReportingController>(Setup(), FModel.get(), ReportGroup);
    FReports->SetIsDocuments(true);
    FReports->SetOnlyGetReport(true);
    const QPointer<TIssuingInvSlsController> self(this);
    FReports->SetOnResult([self](QObject*, int AResult) {
        if (!self) return;
        self->Guard([&] {
            const auto release = qScopeGuard([&] {
                if (self->View()) self->View()->setEnabled(true);
                if (self->FReports) self->FReports.release()->deleteLater();
            });
            if (AResult == TReportingController::ResultChosen && self->FReports &&
                self->FReports->SelectedReport())
                self->PrintAllSelected(self->FReports->SelectedReport()->FCD_REPORT->AsString().trimmed(),
                                       std::max(self->FReports->CurRepNCopies(), 1));
        });
    });
    view->setEnabled(false);
    if (!FReports->ShowReports(QStringLiteral("Facturas de Venta"))) {
        view->setEnabled(true);
        FReports.reset();
    }
}

void TIssuingInvSlsController::PrintAllSelected(const QString& AReport, int ACopies) {
    TDBController& db = *Setup().DBController();
    TInvSlsModel invoices(db, Setup().DisplayFormats(), true);
    TDocumentReportsModel data(db, Setup().DisplayFormats(), InvSlsKind(), invoices.ReportLookups());
    TReportingController reports(Setup(), &data, ReportGroup);
    reports.SetIsDocuments(true);
    reports.PrepareContinuosPDF(AReport, std::max(ACopies, 1));
    for (int row = 0; row < DocumentCount();) {
        if (!Marked(row)) {
            ++row;
            continue;
        }
        data.SetDocument(Document(row).Id());
        data.InitializeReports();
        const auto release = qScopeGuard([&data] { data.CustomFinalizeReports(); });
        reports.AddToContinuosPDF(&data);
        RemoveRow(row);
    }
    reports.FinishContinuosPDF();
    if (FRows.empty() && View()) View()->SetFormMode(TMode::fmView);
}
