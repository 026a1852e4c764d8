#include "ControllerToolTipsManagement.h"

#include "AdminSetupAccess.h"
#include "Corvelan.ModuleMng.h"
#include "Corvelan.Setup.h"
#include "ViewToolTipsManagement.h"

#include <QItemSelectionModel>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

// The form stops repainting while a grid is refilled.
auto SuspendUpdates(QWidget* AForm) {
    const bool enabled = AForm->updatesEnabled();
    AForm->setUpdatesEnabled(false);
    return qScopeGuard([AForm, enabled] { AForm->setUpdatesEnabled(enabled); });
}

} // namespace

TToolTipsManagementController::TToolTipsManagementController(TSetup& ASetup)
    : TViewController(ASetup), FModel(SystemConnection(ASetup), ASetup.DisplayFormats(), true) {
    CreateModuleMng(TAppModule::amToolTipsManagement, TAppGroup::agInvoicing);
}

TToolTipsManagementController::~TToolTipsManagementController() = default;

TToolTipsManagementView* TToolTipsManagementController::ToolTipsView() const {
    return static_cast<TToolTipsManagementView*>(View());
}

void TToolTipsManagementController::Run() {
    auto* view = new TToolTipsManagementView;
    view->SetPosition(TFormPosition::poScreenCenter);
    AttachView(view);
    InitializeView();
    FModel.SetShowMessage([view](const QString& AText) { view->ShowMessage(AText); });
    LoadModules();
    view->ApplyCommonAspects();
    view->SetFormMode(TMode::fmView);
    view->setWindowTitle(QStringLiteral("Configuración de los Tool Tips de la Aplicación"));
    view->show();
}

void TToolTipsManagementController::InitializeView() {
    TToolTipsManagementView* view = ToolTipsView();
    view->TabControl->setCurrentIndex(0);
    view->ModeListAdd(view->BtnModify, TMode::fmView);
    view->ModeListAdd(view->GridModules, TMode::fmView);
    view->ModeListAdd(view->BtnCancel, TMode::fmEdit);
    view->ModeListAdd(view->BtnAccept, TMode::fmEdit);
    GuardedConnect(view->BtnModify, &QPushButton::clicked, [this] { OnClick_Modify(); });
    GuardedConnect(view->BtnAccept, &QPushButton::clicked, [this] { OnClick_Accept(); });
    GuardedConnect(view->BtnCancel, &QPushButton::clicked, [this] { OnClick_Cancel(); });
    for (QToolButton* help : {view->ImageHelp, view->ImageHelpSearch})
        GuardedConnect(help, &QToolButton::clicked, [this] { ShowHelp(); });
    GuardedConnect(view->GridModules->selectionModel(), &QItemSelectionModel::currentRowChanged,
                   [this] { CurrentModuleChanged(); });
    view->SetFormMode(TMode::fmView);
}

void TToolTipsManagementController::LoadModules() {
    TToolTipsManagementView* view = ToolTipsView();
    {
        const auto suspended = SuspendUpdates(view);
        const QSignalBlocker blocker(view->GridModules->selectionModel());
        view->cdsModules->removeRows(0, view->cdsModules->rowCount());
        for (FModel.LoadDataFromDB(); !FModel.Eof(); FModel.Next())
            view->cdsModules->appendRow(new QStandardItem(FModel.GetCurrent()));
    }
    if (view->cdsModules->rowCount() > 0) view->GridModules->setCurrentIndex(view->cdsModules->index(0, 0));
}

// A name of blanks loads nothing: the texts shown stay.
void TToolTipsManagementController::CurrentModuleChanged() {
    const QModelIndex current = ToolTipsView()->GridModules->currentIndex();
    const QString module = current.isValid() ? current.data().toString() : QString();
    if (!module.trimmed().isEmpty()) LoadToolTips(module);
}

void TToolTipsManagementController::LoadToolTips(const QString& AModule) {
    TToolTipsManagementView* view = ToolTipsView();
    const auto suspended = SuspendUpdates(view);
    view->cdsToolTips->removeRows(0, view->cdsToolTips->rowCount());
    for (FModel.LoadToolTipsFromDB(AModule); !FModel.ToolTipEof(); FModel.NextToolTip()) {
        const TToolTip tip = FModel.GetCurrentToolTip();
        view->cdsToolTips->appendRow({new QStandardItem(tip.Name), new QStandardItem(tip.Tip)});
    }
}

void TToolTipsManagementController::OnClick_Modify() {
    ToolTipsView()->SetFormMode(TMode::fmEdit);
}

void TToolTipsManagementController::OnClick_Cancel() {
    LoadModules();
    ToolTipsView()->SetFormMode(TMode::fmView);
}
