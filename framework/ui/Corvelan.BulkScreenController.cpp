#include "Corvelan.BulkScreenController.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomModel.h"
#include "Corvelan.CustomView.h"
#include "Corvelan.PopupPlacement.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QScopeGuard>

void TBulkScreenController::RunView(TFormCustomView* AView, TCustomModel& AModel, QWidget* AGrid) {
    AttachView(AView);
    InitializeView();
    CreateToolTips();
    AModel.SetShowMessage([AView](const QString& AText) { AView->ShowMessage(AText); });
    AView->ApplyCommonAspects();
    AView->SetFormMode(TMode::fmView);
    AView->SetActiveControl(AGrid);
    AView->show();
    LoadViewLayout();
}

QWidget* TBulkScreenController::AnimatedRoot() const {
    return View() ? View()->Body() : nullptr;
}

void TBulkScreenController::BringToFront() {
    TViewController::BringToFront();
    if (HookMethod().IsAssigned() && View()) View()->AnimationActivate(AnimatedRoot());
}

void TBulkScreenController::MessageListener(int ASenderID, int AMessageID) {
    Q_UNUSED(ASenderID);
    if (AMessageID == TControllersManager::MsgLanguageChanged && View()) {
        SetIntlViewTexts();
        ApplyColumnsPresentation();
    }
}

void TBulkScreenController::ChooseOrderBox(QCheckBox* ABox, const QString& AColumn,
                                           const QList<QCheckBox*>& ABoxes) {
    if (!FOrderByFenceUp) return;
    FOrderByFenceUp = false;
    const auto fenceUp = qScopeGuard([this] { FOrderByFenceUp = true; });
    FOrderBy.clear();
    for (QCheckBox* box : ABoxes)
        if (box != ABox) box->setChecked(false);
    if (AColumn.isEmpty())
        ABox->setChecked(false);
    else if (ABox->isChecked())
        FOrderBy = AColumn;
}

void TBulkScreenController::ToggleQueryView(QPlainTextEdit& AMemo, QWidget& AGrid,
                                            const QString& AStatement) {
    if (AMemo.isVisible()) {
        AMemo.hide();
        AGrid.show();
        AGrid.setEnabled(true);
        return;
    }
    AGrid.setEnabled(false);
    AGrid.hide();
    AMemo.setPlainText(AStatement);
    AMemo.show();
}

void TBulkScreenController::OpenButtonMenu(QAbstractButton* AButton, QMenu* APopup) {
    FTheButton = AButton;
    PopupBesideButton(*APopup, *AButton);
}
