#include "ControllerGetEvtColNotInRemittance.h"

#include "ControllerLargeProcessMonitor.h"
#include "Corvelan.IntlCommon.h"
#include "Corvelan.Setup.h"
#include "IntlRemittancesSls.h"
#include "ViewGetEvtColNotInRemittance.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

// The filter's flags in the order of the view's check boxes.
const QStringList Flags{"USE_BANK",  "USE_SERIES",     "USE_HIS_DOCUMENT",
                        "USE_AGENT", "USE_DTE_BEFORE", "USE_ADDRESS"};
// The filter's column each edit box shows, in the order of the view's edits.
const QStringList EditFields{"CD_CUSTOMER", "DS_CUSTOMER", "BANK_ENTITY",  "DS_BANK",
                             "CD_SERIES",   "DS_SERIES",   "HIS_DOCUMENT", "CD_AGENT",
                             "DS_AGENT",    "DTE_BEFORE",  "ADDRESS"};
// The receivable's columns in the grid after the mark.
const QStringList GridFields{"CD_SERIES",   "NM_EVT_COL",  "DTE_EVT_COL", "DTE_DUE",
                             "CD_CUSTOMER", "DS_CUSTOMER", "IMP_EVENT"};

} // namespace

TGetEvtColNotInRemittanceController::TGetEvtColNotInRemittanceController(TSetup& ASetup)
    : TViewController(ASetup), FModel(std::make_unique<TGetEvtColNotInRemittanceModel>(
                                   *ASetup.DBController(), ASetup.DisplayFormats(), true)) {
    FModel->Language = ASetup.Language();
    CreateModuleMng(TAppModule::amGetEvtColNIR, TAppGroup::agInvoicing);
}

TGetEvtColNotInRemittanceController::~TGetEvtColNotInRemittanceController() = default;

TGetEvtColNotInRemittanceView* TGetEvtColNotInRemittanceController::PickerView() const {
    return static_cast<TGetEvtColNotInRemittanceView*>(View());
}

void TGetEvtColNotInRemittanceController::Run() {
    auto* view = new TGetEvtColNotInRemittanceView;
    AttachView(view);
    InitializeView();
    CreateToolTips();
    FModel->SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->setWindowTitle(QStringLiteral("Eventos de Cobro sin Remesa Asignada"));
    view->show();
    view->Grid->setFocus();
    LoadViewLayout();
}

void TGetEvtColNotInRemittanceController::InitializeView() {
    TGetEvtColNotInRemittanceView* view = PickerView();
    view->BtnAccept->setVisible(HookMethod().IsAssigned());
    for (QWidget* widget : std::initializer_list<QWidget*>{view->BtnSelectAll, view->BtnDeselectAll,
                                                           view->BtnSwitchSelection, view->Grid})
        view->ModeListAdd(widget, TMode::fmView);
    view->ModeListAdd(view->BtnCancel, TMode::fmFixed);
    for (QLineEdit* edit : view->Edits())
        view->ModeListAdd(edit, TMode::fmReadOnly);
    for (QCheckBox* box : view->CheckBoxes())
        connect(box, &QCheckBox::toggled, this, [this] { Guard([this] { OnChange_AnyCheckBox(); }); });
    connect(view->BtnAccept, &QPushButton::clicked, this, [this] { Guard([this] { OnClick_Accept(); }); });
    connect(view->BtnCancel, &QPushButton::clicked, this, [this] { Guard([this] { CloseView(); }); });
    connect(view->BtnSelectAll, &QPushButton::clicked, this,
            [this] { Guard([this] { OnClick_SelectAll(); }); });
    connect(view->BtnDeselectAll, &QPushButton::clicked, this,
            [this] { Guard([this] { OnClick_DeselectAll(); }); });
    connect(view->BtnSwitchSelection, &QPushButton::clicked, this,
            [this] { Guard([this] { OnClick_SwitchSelection(); }); });
    connect(view->ImageHelp, &QToolButton::clicked, this, [this] { Guard([this] { ShowHelp(); }); });
}

void TGetEvtColNotInRemittanceController::HookMethodChanged() {
    if (PickerView()) PickerView()->BtnAccept->setVisible(HookMethod().IsAssigned());
}

void TGetEvtColNotInRemittanceController::SetFilter(std::unique_ptr<TFilterEvtColOrm> AFilter) {
    FFilter = std::move(AFilter);
    ShowFilter();
    LoadCandidates();
}

void TGetEvtColNotInRemittanceController::ShowFilter() {
    TGetEvtColNotInRemittanceView* view = PickerView();
    if (!view || !FFilter) return;
    FFenceClosed = true;
    const QList<QCheckBox*> boxes = view->CheckBoxes();
    for (qsizetype i = 0; i < boxes.size(); ++i)
        boxes.at(i)->setChecked(FFilter->Uses(Flags.at(i)));
    const QList<QLineEdit*> edits = view->Edits();
    for (qsizetype i = 0; i < edits.size(); ++i)
        edits.at(i)->setText(FFilter->Field(EditFields.at(i)).DisplayText());
    FFenceClosed = false;
}

void TGetEvtColNotInRemittanceController::OnChange_AnyCheckBox() {
    if (FFenceClosed || !FFilter) return;
    auto filter = FFilter->Clone();
    const QList<QCheckBox*> boxes = PickerView()->CheckBoxes();
    WriteInEdit(*filter, [&] {
        for (qsizetype i = 0; i < boxes.size(); ++i)
            filter->Field(Flags.at(i))
                .SetAsString(boxes.at(i)->isChecked() ? QStringLiteral("Y") : QStringLiteral("N"));
    });
    SetFilter(std::move(filter));
}

void TGetEvtColNotInRemittanceController::LoadCandidates() {
    TGetEvtColNotInRemittanceView* view = PickerView();
    if (!view || !FFilter) return;
    const TRemittanceSlsOrm* document = FCurrentDocument ? FCurrentDocument() : nullptr;
    const QSet<QString> taken =
        document ? TGetEvtColNotInRemittanceModel::LineIds(*document) : QSet<QString>();
    if (TControllersManager* manager = CallerManager()) {
        // Its Cancel stops the loading through the progress's CancelRequested.
        TLargeProcessProgress progress(*manager, Setup(),
                                       TIntlRemittancesSls::TextLoadingReceivables(Setup().Language()));
        FCandidates = FModel->GetPendingEvents(*FFilter, &progress, taken);
    } else {
        FCandidates = FModel->GetPendingEvents(*FFilter, nullptr, taken);
    }
    QTableWidget* grid = view->Grid;
    grid->setRowCount(0);
    grid->setRowCount(static_cast<int>(FCandidates.size()));
    for (int row = 0; row < grid->rowCount(); ++row) {
        const TEventCollectionOrm& event = *FCandidates.at(static_cast<size_t>(row));
        auto* mark = new QTableWidgetItem;
        mark->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        mark->setCheckState(Qt::Unchecked);
        grid->setItem(row, 0, mark);
        for (qsizetype column = 0; column < GridFields.size(); ++column) {
            auto* item = new QTableWidgetItem(event.Field(GridFields.at(column)).DisplayText());
            if (GridFields.at(column) == QLatin1String("IMP_EVENT"))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(row, static_cast<int>(column) + 1, item);
        }
    }
    grid->resizeColumnsToContents();
}

QList<bool> TGetEvtColNotInRemittanceController::Marks() const {
    QList<bool> marks;
    const QTableWidget* grid = PickerView()->Grid;
    for (int row = 0; row < grid->rowCount(); ++row)
        marks << (grid->item(row, 0)->checkState() == Qt::Checked);
    return marks;
}

void TGetEvtColNotInRemittanceController::SetMark(int ARow, bool AMarked) {
    PickerView()->Grid->item(ARow, 0)->setCheckState(AMarked ? Qt::Checked : Qt::Unchecked);
}

void TGetEvtColNotInRemittanceController::MarkAll(const std::function<bool(bool)>& AMark) {
    const QList<bool> marks = Marks();
    for (int row = 0; row < marks.size(); ++row)
        SetMark(row, AMark(marks.at(row)));
}

void TGetEvtColNotInRemittanceController::OnClick_Accept() {
    if (!HookMethod().IsAssigned()) return;
    TGetEvtColNotInRemittanceView* view = PickerView();
    if (!HookMethod().CallerAlive()) {
        SetHookMethod(TConfirmSearchEvent());
        view->BtnAccept->hide();
        view->ShowMessage(TIntlCommon(Setup().Language()).TextTheLinkedWindowNoLongerExists);
        return;
    }
    if (TRemittanceSlsOrm* document = FCurrentDocument ? FCurrentDocument() : nullptr) {
        const QSet<QString> taken = TGetEvtColNotInRemittanceModel::LineIds(*document);
        const QList<bool> marks = Marks();
        std::vector<const TEventCollectionOrm*> chosen;
        for (int row = 0; row < marks.size(); ++row) {
            const TEventCollectionOrm* event = FCandidates.at(static_cast<size_t>(row)).get();
            if (marks.at(row) && !taken.contains(event->Field(QStringLiteral("ID_EVT_COL")).AsString()))
                chosen.push_back(event);
        }
        TGetEvtColNotInRemittanceModel::AddAsLines(*document, chosen);
    }
    HookMethod().Call(*this, nullptr);
    LoadCandidates();
}
