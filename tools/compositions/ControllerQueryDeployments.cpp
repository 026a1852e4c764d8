#include "ControllerQueryDeployments.h"

#include "Corvelan.BulkCriteria.h"
#include "Corvelan.Setup.h"
#include "ViewQueryDeployments.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

namespace {

const QString Caption = QStringLiteral("Consultas en el Desglose de Pedidos");

QString Flag(const QCheckBox* ABox) {
    return ABox->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
}

} // namespace

TQueryDeploymentsController::TQueryDeploymentsController(TSetup& ASetup) : TViewController(ASetup) {
    CreateModuleMng(TAppModule::amQueryDeployments, TAppGroup::agInvoicing);
    FModel = std::make_unique<TQueryDeploymentsModel>(*ASetup.DBController(), ASetup.DisplayFormats(), true);
}

TQueryDeploymentsController::~TQueryDeploymentsController() = default;

TQueryDeploymentsView* TQueryDeploymentsController::QueryDeploymentsView() const {
    return static_cast<TQueryDeploymentsView*>(View());
}

void TQueryDeploymentsController::Run() {
    auto* view = new TQueryDeploymentsView;
    AttachView(view);
    FTree = new TQueryDeploymentsTree(FListItems, view);
    view->TreeView->setModel(FTree);
    for (int cell = 0; cell < TQueryDeploymentsTree::ctCellCount; ++cell)
        view->TreeView->setColumnWidth(cell, TQueryDeploymentsTree::CellWidth(cell));
    connect(FTree, &TQueryDeploymentsTree::EditFailed, view, &TFormCustomView::ShowMessage);
    InitializeView();
    CreateToolTips();
    FModel->SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->setWindowTitle(Caption);
    view->show();
    LoadViewLayout();
    view->TreeView->setFocus();
}

void TQueryDeploymentsController::InitializeView() {
    TQueryDeploymentsView* view = QueryDeploymentsView();
    view->ModeListAdd(view->BtnCancel, TMode::fmEdit);
    view->ModeListAdd(view->TreeView, TMode::fmEdit);
    view->ModeListAdd(view->BtnExecuteSelect, TMode::fmView);
    for (QObject* control : std::initializer_list<QObject*>{
             view->EditCD_PARENT, view->EditFORMULA_CD_COMPONENT, view->EditFORMULA_QTY_CANTIDAD,
             view->EditFORMULA_DIM_X, view->EditFORMULA_DIM_Y, view->EditFORMULA_DIM_Z,
             view->CheckBoxNOT_CD_PARENT, view->CheckBoxNOT_CD_COMPONENT, view->CheckBoxWITHOUT_CD_COMPONENT,
             view->CheckBoxNOT_FORMULA_DIM_X, view->CheckBoxNOT_FORMULA_DIM_Y,
             view->CheckBoxNOT_FORMULA_DIM_Z})
        view->ModeListAdd(control, TMode::fmView);
    for (QCheckBox* box : view->OrderBoxes) {
        view->ModeListAdd(box, TMode::fmView);
        box->setFocusPolicy(Qt::NoFocus);
        connect(box, &QCheckBox::toggled, this,
                [this, box] { Guard([&] { OnCheckBoxOrderByChange(box); }); });
    }
    connect(view->BtnExecuteSelect, &QPushButton::clicked, this,
            [this] { Guard([this] { OnClick_ExecuteSelect(); }); });
    connect(view->BtnCancel, &QPushButton::clicked, this, [this] { Guard([this] { OnClick_Cancel(); }); });
    connect(view->ImageHelp, &QToolButton::clicked, this, [this] { Guard([this] { ShowHelp(); }); });
    view->SetFormMode(TMode::fmView);
}

void TQueryDeploymentsController::OnClick_ExecuteSelect() {
    TQueryDeploymentsView* view = QueryDeploymentsView();
    view->setUpdatesEnabled(false);
    TQueryDeploymentSearchOrm criteria(Setup().DisplayFormats());
    criteria.New();
    const auto text = [&](const char* AField, const QLineEdit* AEdit) {
        const QString typed = AEdit->text().trimmed();
        TOrmField& field = criteria.Field(QString::fromLatin1(AField));
        if (typed.isEmpty())
            field.Clear();
        else
            field.SetAsString(typed);
    };
    criteria.Field(QStringLiteral("NOT_CD_PARENT")).SetAsString(Flag(view->CheckBoxNOT_CD_PARENT));
    criteria.Field(QStringLiteral("NOT_CD_COMPONENT")).SetAsString(Flag(view->CheckBoxNOT_CD_COMPONENT));
    criteria.Field(QStringLiteral("NOT_FORMULA_DIM_X")).SetAsString(Flag(view->CheckBoxNOT_FORMULA_DIM_X));
    criteria.Field(QStringLiteral("NOT_FORMULA_DIM_Y")).SetAsString(Flag(view->CheckBoxNOT_FORMULA_DIM_Y));
    criteria.Field(QStringLiteral("NOT_FORMULA_DIM_Z")).SetAsString(Flag(view->CheckBoxNOT_FORMULA_DIM_Z));
    text("CD_PARENT", view->EditCD_PARENT);
    text("FORMULA_CD_COMPONENT", view->EditFORMULA_CD_COMPONENT);
    text("FORMULA_QTY_QUANTITY", view->EditFORMULA_QTY_CANTIDAD);
    text("FORMULA_DIM_X", view->EditFORMULA_DIM_X);
    text("FORMULA_DIM_Y", view->EditFORMULA_DIM_Y);
    text("FORMULA_DIM_Z", view->EditFORMULA_DIM_Z);
    criteria.Post();

    QStringList memo;
    int count = 0;
    try {
        FModel->ExecuteSearch(criteria, memo, FOrderBy, count);
    } catch (const EInvalidCriterion& e) {
        view->setUpdatesEnabled(true);
        view->ShowMessage(QStringLiteral("Error : ") + e.Message());
        return;
    } catch (...) {
        view->setUpdatesEnabled(true);
        throw;
    }
    view->TextSelection->setText(QString::number(count));
    view->Memo->setPlainText(memo.join(QLatin1Char('\n')));
    RefreshTreeView();
    view->setUpdatesEnabled(true);
    view->SetFormMode(TMode::fmEdit);
}

void TQueryDeploymentsController::RefreshTreeView() {
    FListItems.clear();
    for (; !FModel->FEOF; FModel->Next())
        FListItems.push_back(FModel->GetCurrent());
    FTree->Refresh();
}

void TQueryDeploymentsController::OnClick_Cancel() {
    TQueryDeploymentsView* view = QueryDeploymentsView();
    FListItems.clear();
    FTree->Refresh();
    FModel->ClearResults();
    view->TextSelection->clear();
    view->SetFormMode(TMode::fmView);
}

// One order column at most: a box ticked unticks the others. The box over the
// component's description orders by nothing and leaves the others as they are.
void TQueryDeploymentsController::OnCheckBoxOrderByChange(QCheckBox* ABox) {
    if (!FOrderByFenceUp) return;
    FOrderByFenceUp = false;
    FOrderBy.clear();
    TQueryDeploymentsView* view = QueryDeploymentsView();
    const auto& boxes = view->OrderBoxes;
    const int changed = static_cast<int>(std::find(boxes.begin(), boxes.end(), ABox) - boxes.begin());
    if (changed != TQueryDeploymentsView::obDsComponent) {
        for (QCheckBox* box : boxes)
            if (box != ABox) box->setChecked(false);
        if (ABox->isChecked()) {
            // The boxes in their order, without the description of the component.
            const int column = changed < TQueryDeploymentsView::obDsComponent ? changed : changed - 1;
            FOrderBy = TDataModuleQueryDeployments::OrderColumns()[column];
        }
    }
    FOrderByFenceUp = true;
}
