#include "ControllerSettlCommWizard.h"

#include "ControllerAgents.h"
#include "Corvelan.Clock.h"
#include "Corvelan.ControllersManager.h"
#include "Corvelan.Exceptions.h"
#include "Corvelan.FrameWorkTools.h"
#include "Corvelan.MemTableModel.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.Query.h"
#include "Corvelan.QuerySelectors.h"
#include "Corvelan.RecordMime.h"
#include "Corvelan.Setup.h"
#include "Corvelan.WaitCursor.h"
#include "ViewSettlCommWizard.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const QString DateFormat = QStringLiteral("dd/MM/yyyy");
const QString AgentsScreen = QStringLiteral("TAgentsController");
const QString AgentClass = QStringLiteral("TAgentOrm");
const QString SeriesClass = QStringLiteral("TSeriesOrm");

struct TSourceKind {
    const char* Code;
    const char* Caption;
    const char* SeriesScreen;
};

const TSourceKind SourceKinds[] = {
    {"ORD_SLS", "Pedidos de Venta", "TSeriesOrdSlsController"},
    {"ORD_MNF", "Pedidos de Manufacturing", "TSeriesOrdMnfController"},
    {"INV_SLS", "Facturas de Venta", "TSeriesInvSlsController"},
    {"DLN_SLS", "Albaranes de Venta", "TSeriesDlnSlsController"},
};

const TSourceKind& SourceKindOf(const QString& ADocCommissions) {
    for (const TSourceKind& kind : SourceKinds)
        if (ADocCommissions.trimmed().compare(QLatin1String(kind.Code), Qt::CaseInsensitive) == 0)
            return kind;
    throw Exception(QStringLiteral("Tipo de documento incorrecto en Setup.Parameters.DOC_COMMISSIONS"));
}

// The titles of the agents grid, in the order of the table's columns.
const QStringList AgentTitles = {QStringLiteral("Agente"),      QStringLiteral("NIF"),
                                 QStringLiteral("Nombre"),      QStringLiteral("Población"),
                                 QStringLiteral("Teléfono"),    QStringLiteral("Grupo"),
                                 QStringLiteral("Importe Neto")};

QString CodeOf(const TCustomOrm* ARecord, const char* AColumn) {
    const TOrmField* field = ARecord ? ARecord->FindField(QLatin1String(AColumn)) : nullptr;
    return field && !field->IsNull() ? field->AsString() : QString();
}

} // namespace

TSettlCommWizardController::TSettlCommWizardController(TSetup& ASetup) : TViewController(ASetup) {
    CreateModuleMng(TAppModule::amSettlCommWizard, TAppGroup::agInvoicing);
    FFilter = std::make_unique<TFilterSettlCommWizardOrm>(ASetup.DisplayFormats());
    FModel = std::make_unique<TSettlCommWizardModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true);
}

TSettlCommWizardController::~TSettlCommWizardController() = default;

TSettlCommWizardView* TSettlCommWizardController::WizardView() const {
    return static_cast<TSettlCommWizardView*>(View());
}

QString TSettlCommWizardController::SourceCaption(const QString& ADocCommissions) {
    return QString::fromUtf8(SourceKindOf(ADocCommissions).Caption);
}

QString TSettlCommWizardController::SeriesScreen(const QString& ADocCommissions) {
    return QLatin1String(SourceKindOf(ADocCommissions).SeriesScreen);
}

std::pair<QDateTime, QDateTime> TSettlCommWizardController::PreviousMonth(const QDate& ADay) {
    const QDate first(ADay.year(), ADay.month(), 1);
    return {QDateTime(first.addMonths(-1), QTime(0, 0)), QDateTime(first.addDays(-1), QTime(0, 0))};
}

void TSettlCommWizardController::Run() {
    FDocCommissions = FModel->DocCommissions();
    // An unknown source kind opens no window.
    const QString source = SourceCaption(FDocCommissions);
    auto* view = new TSettlCommWizardView;
    AttachView(view);
    view->setWindowTitle(Caption);
    view->SetLanguage(Setup().Language());
    view->LabelSourceKind->setText(source);
    InitializeView(*view);
    FFilter->New();
    OnClick_ExpiredMonth();
    CreateToolTips();
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->show();
    LoadViewLayout();
    view->TreeToDiscount->setFocus();
}

void TSettlCommWizardController::InitializeView(TSettlCommWizardView& AView) {
    AView.ModeListAdd(AView.BtnCancel, TMode::fmEdit);
    for (QWidget* control :
         {static_cast<QWidget*>(AView.BtnSelect), static_cast<QWidget*>(AView.BtnAgents),
          static_cast<QWidget*>(AView.BtnDate), static_cast<QWidget*>(AView.BtnListAgentsSince),
          static_cast<QWidget*>(AView.ComboCD_AGENT_SINCE), static_cast<QWidget*>(AView.ComboCD_AGENT_UNTIL),
          static_cast<QWidget*>(AView.BtnListAgentsUntil), static_cast<QWidget*>(AView.EditDTE_INV_SINCE),
          static_cast<QWidget*>(AView.EditDTE_INV_UNTIL), static_cast<QWidget*>(AView.ComboCD_SERIES),
          static_cast<QWidget*>(AView.ComboDS_AGENT_SINCE), static_cast<QWidget*>(AView.ComboDS_AGENT_UNTIL),
          static_cast<QWidget*>(AView.ComboDS_SERIES)})
        AView.ModeListAdd(control, TMode::fmView);
    for (QLineEdit* unpaid :
         {AView.EditDTE_EVT_COL_SINCE, AView.EditDTE_EVT_COL_UNTIL, AView.EditSERIES_EVENTS_COL})
        AView.ModeListAdd(unpaid, TMode::fmReadOnly);
    AView.ModeListAdd(AView.TreeToDiscount, TMode::fmView);
    AView.ModeListAdd(AView.LiveGrid, TMode::fmView);
    AView.BindKey(TFormKey::fkAccept, AView.BtnSelect);
    AView.EditDTE_INV_SINCE->setMaxLength(10);
    AView.EditDTE_INV_UNTIL->setMaxLength(10);

    GuardedConnect(AView.BtnAgents, &QPushButton::clicked, [this] { OnClick_SetAllAgents(); });
    GuardedConnect(AView.BtnDate, &QPushButton::clicked, [this] { OnClick_ExpiredMonth(); });
    GuardedConnect(AView.BtnListAgentsSince, &QToolButton::clicked, [this] { OnClick_ListAgentsSince(); });
    GuardedConnect(AView.BtnListAgentsUntil, &QToolButton::clicked, [this] { OnClick_ListAgentsUntil(); });
    GuardedConnect(AView.BtnListSeries, &QToolButton::clicked, [this] { OnClick_ListSeries(); });
    GuardedConnect(AView.BtnSelect, &QPushButton::clicked, [this] { OnClick_ExecuteSelect(); });
    GuardedConnect(AView.ImageHelp, &QToolButton::clicked, [this] { ShowHelp(); });
    WireSelectors(AView);
    ShowGrid(AView);
}

void TSettlCommWizardController::WireSelectors(TSettlCommWizardView& AView) {
    FillAgentSelectors(AView.ComboCD_AGENT_SINCE, AView.ComboDS_AGENT_SINCE);
    FillAgentSelectors(AView.ComboCD_AGENT_UNTIL, AView.ComboDS_AGENT_UNTIL);
    FillSeriesSelectors();
    const auto wire = [this](QComboBox* ASelector, void (TSettlCommWizardController::*ASet)(const QString&)) {
        GuardedConnect(ASelector, &QComboBox::currentIndexChanged,
                       [this, ASelector, ASet] { (this->*ASet)(QuerySelectors::Value(ASelector)); });
        ASelector->setAcceptDrops(true);
        ASelector->installEventFilter(this);
    };
    wire(AView.ComboCD_AGENT_SINCE, &TSettlCommWizardController::SetAgentSince);
    wire(AView.ComboDS_AGENT_SINCE, &TSettlCommWizardController::SetAgentSince);
    wire(AView.ComboCD_AGENT_UNTIL, &TSettlCommWizardController::SetAgentUntil);
    wire(AView.ComboDS_AGENT_UNTIL, &TSettlCommWizardController::SetAgentUntil);
    wire(AView.ComboCD_SERIES, &TSettlCommWizardController::SetSeries);
    wire(AView.ComboDS_SERIES, &TSettlCommWizardController::SetSeries);
}

void TSettlCommWizardController::ShowGrid(TSettlCommWizardView& AView) {
    TMemTable& agents = FModel->Agents();
    FAgentsGrid = std::make_unique<TMemTableModel>(agents);
    FAgentsGrid->SetHeaders(AgentTitles);
    FAgentsGrid->SetDisplayFormat(agents.ColumnOf(QStringLiteral("IMP_SUM_NET")),
                                  Setup().DisplayFormats().ImportFormat);
    AView.LiveGrid->setModel(FAgentsGrid.get());
    AView.LiveGrid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
}

void TSettlCommWizardController::FillAgentSelectors(QComboBox* ACode, QComboBox* AName) {
    TDataModuleSettlCommWizard& dm = FModel->DataModule();
    TQuery& query = ACode == WizardView()->ComboCD_AGENT_SINCE ? *dm.QAgentsSince : *dm.QAgentsUntil;
    for (auto [selector, shown] : {std::pair{ACode, "CD_AGENT"}, std::pair{AName, "DS_AGENT"}}) {
        query.Close();
        query.Open();
        QuerySelectors::Fill(selector, query, QStringLiteral("CD_AGENT"), QLatin1String(shown));
    }
}

void TSettlCommWizardController::FillSeriesSelectors() {
    TQuery& query = *FModel->DataModule().QSeries;
    for (auto [selector, shown] : {std::pair{WizardView()->ComboCD_SERIES, "CD_SERIES"},
                                   std::pair{WizardView()->ComboDS_SERIES, "DS_SERIES"}}) {
        FModel->RefreshSeries();
        QuerySelectors::Fill(selector, query, QStringLiteral("CD_SERIES"), QLatin1String(shown));
    }
}

void TSettlCommWizardController::SetFilterText(const char* AColumn, const QString& AValue) {
    if (FFilter->State() == dsBrowse) FFilter->Edit();
    TOrmField& field = FFilter->Field(QLatin1String(AColumn));
    if (AValue.isEmpty())
        field.Clear();
    else
        field.SetAsString(AValue);
}

void TSettlCommWizardController::SetAgentSince(const QString& ACode) {
    TSettlCommWizardView* view = WizardView();
    FillAgentSelectors(view->ComboCD_AGENT_SINCE, view->ComboDS_AGENT_SINCE);
    QuerySelectors::Select(view->ComboCD_AGENT_SINCE, ACode);
    QuerySelectors::Select(view->ComboDS_AGENT_SINCE, ACode);
    SetFilterText("CD_AGENT_SINCE", ACode);
}

void TSettlCommWizardController::SetAgentUntil(const QString& ACode) {
    TSettlCommWizardView* view = WizardView();
    FillAgentSelectors(view->ComboCD_AGENT_UNTIL, view->ComboDS_AGENT_UNTIL);
    QuerySelectors::Select(view->ComboCD_AGENT_UNTIL, ACode);
    QuerySelectors::Select(view->ComboDS_AGENT_UNTIL, ACode);
    SetFilterText("CD_AGENT_UNTIL", ACode);
}

void TSettlCommWizardController::SetSeries(const QString& ACode) {
    TSettlCommWizardView* view = WizardView();
    FillSeriesSelectors();
    QuerySelectors::Select(view->ComboCD_SERIES, ACode);
    QuerySelectors::Select(view->ComboDS_SERIES, ACode);
    SetFilterText("CD_SERIES", ACode);
}

void TSettlCommWizardController::OnClick_SetAllAgents() {
    std::unique_ptr<TAgentOrm> first;
    std::unique_ptr<TAgentOrm> last;
    TAgentsController::FirstAndLast(Setup(), first, last);
    SetAgentSince(CodeOf(first.get(), "CD_AGENT"));
    SetAgentUntil(CodeOf(last.get(), "CD_AGENT"));
}

void TSettlCommWizardController::OnClick_ExpiredMonth() {
    const auto [since, until] = PreviousMonth(TClock::Current().Now().date());
    if (FFilter->State() == dsBrowse) FFilter->Edit();
    FFilter->Field(QStringLiteral("DTE_INV_SINCE")).SetAsDateTime(since);
    FFilter->Field(QStringLiteral("DTE_INV_UNTIL")).SetAsDateTime(until);
    ShowDates();
}

void TSettlCommWizardController::ShowDates() {
    TSettlCommWizardView* view = WizardView();
    if (!view) return;
    for (auto [edit, column] : {std::pair{view->EditDTE_INV_SINCE, "DTE_INV_SINCE"},
                                std::pair{view->EditDTE_INV_UNTIL, "DTE_INV_UNTIL"}}) {
        const TOrmField& field = FFilter->Field(QLatin1String(column));
        edit->setText(field.IsNull() ? QString() : field.AsDateTime().date().toString(DateFormat));
    }
}

bool TSettlCommWizardController::ReadDates() {
    TSettlCommWizardView* view = WizardView();
    for (auto [edit, column] : {std::pair{view->EditDTE_INV_SINCE, "DTE_INV_SINCE"},
                                std::pair{view->EditDTE_INV_UNTIL, "DTE_INV_UNTIL"}}) {
        const QString text = edit->text().trimmed();
        TOrmField& field = FFilter->Field(QLatin1String(column));
        if (text.isEmpty()) {
            field.Clear();
            continue;
        }
        const QDate date = QDate::fromString(text, DateFormat);
        if (!date.isValid()) {
            view->RefuseTypedValue(edit, text, true);
            return false;
        }
        field.SetAsDateTime(QDateTime(date, QTime(0, 0)));
    }
    return true;
}

bool TSettlCommWizardController::SelectionCriteriaIsCorrect() {
    const auto empty = [this](const char* AColumn) {
        const TOrmField& field = FFilter->Field(QLatin1String(AColumn));
        return field.IsNull() || field.AsString().trimmed().isEmpty();
    };
    const std::pair<bool, const char*> checks[] = {
        {empty("CD_AGENT_SINCE") || empty("CD_AGENT_UNTIL"), "Debe seleccionar al menos un agente"},
        {empty("DTE_INV_SINCE"), "Debe indicar una fecha Inicial"},
        {empty("DTE_INV_UNTIL"), "Debe indicar una fecha límite"},
        {empty("CD_SERIES"), "Debe indicar la SERIE"}};
    for (const auto& [failed, text] : checks)
        if (failed) {
            View()->ShowMessage(QString::fromUtf8(text));
            return false;
        }
    return true;
}

void TSettlCommWizardController::OnClick_ExecuteSelect() {
    TSettlCommWizardView* view = WizardView();
    if (FSelecting || !view) return;
    if (FFilter->State() == dsBrowse) FFilter->Edit();
    if (!ReadDates()) return;
    FFilter->Post();
    const auto editAgain = qScopeGuard([this] { FFilter->Edit(); });
    if (!SelectionCriteriaIsCorrect()) return;
    // No second run and no close while it reads: the button is off and the event loop is
    // not entered again; the window is only repainted.
    FSelecting = true;
    view->BtnSelect->setEnabled(false);
    view->repaint();
    const auto done = qScopeGuard([this, view] {
        FSelecting = false;
        view->BtnSelect->setEnabled(view->Mode() == TMode::fmView);
    });
    TWaitCursor wait;
    TMemTable& agents = FModel->Agents();
    agents.BeginUpdate();
    const auto shown = qScopeGuard([&agents] { agents.EndUpdate(); });
    FModel->FillData(*FFilter);
}

void TSettlCommWizardController::OpenAgentsPicker(void (TSettlCommWizardController::*ASet)(const QString&)) {
    TControllersManager* manager = CallerManager();
    if (!manager) return;
    const TConfirmSearchEvent picked(this, [this, ASet](TCustomController&, TCustomOrm* AAgent) {
        if (AAgent && View() && View()->Mode() == TMode::fmView) (this->*ASet)(CodeOf(AAgent, "CD_AGENT"));
    });
    manager->Instantiate(TControllerClass::Named(AgentsScreen), picked, Setup(),
                         TfwTools::IsShiftKeyPressed());
}

void TSettlCommWizardController::OnClick_ListAgentsSince() {
    OpenAgentsPicker(&TSettlCommWizardController::SetAgentSince);
}

void TSettlCommWizardController::OnClick_ListAgentsUntil() {
    OpenAgentsPicker(&TSettlCommWizardController::SetAgentUntil);
}

void TSettlCommWizardController::OnClick_ListSeries() {
    const QString screen = SeriesScreen(FDocCommissions);
    TControllersManager* manager = CallerManager();
    if (!manager) return;
    if (!TControllerClass::IsRegistered(screen)) {
        View()->ShowMessage(QStringLiteral("La ventana de series de %1 no está disponible")
                                .arg(SourceCaption(FDocCommissions)));
        return;
    }
    const TConfirmSearchEvent picked(this, [this](TCustomController&, TCustomOrm* ASeries) {
        if (ASeries && View() && View()->Mode() == TMode::fmView) SetSeries(CodeOf(ASeries, "CD_SERIES"));
    });
    manager->Instantiate(TControllerClass::Named(screen), picked, Setup(), TfwTools::IsShiftKeyPressed());
}

bool TSettlCommWizardController::AcceptsDrop(QObject* ATarget, const QString& AClass) const {
    const TSettlCommWizardView* view = WizardView();
    if (!view || view->Mode() != TMode::fmView) return false;
    if (ATarget == view->ComboCD_SERIES || ATarget == view->ComboDS_SERIES) return AClass == SeriesClass;
    return AClass == AgentClass;
}

void TSettlCommWizardController::Drop(QObject* ATarget, const QString& AKey) {
    TSettlCommWizardView* view = WizardView();
    if (ATarget == view->ComboCD_SERIES || ATarget == view->ComboDS_SERIES)
        SetSeries(AKey);
    else if (ATarget == view->ComboCD_AGENT_SINCE || ATarget == view->ComboDS_AGENT_SINCE)
        SetAgentSince(AKey);
    else
        SetAgentUntil(AKey);
}

bool TSettlCommWizardController::eventFilter(QObject* AWatched, QEvent* AEvent) {
    if (RecordMime::FilterDrop(
            AEvent,
            [this, AWatched](const QString& AClass, const QString&, const QPoint&) {
                return AcceptsDrop(AWatched, AClass);
            },
            [this, AWatched](const QString&, const QString& AKey) { Guard([&] { Drop(AWatched, AKey); }); }))
        return true;
    return TViewController::eventFilter(AWatched, AEvent);
}

void TSettlCommWizardController::ViewClosing() {
    if (WizardView()) WizardView()->LiveGrid->setModel(nullptr);
    FAgentsGrid.reset();
}
