#include "Corvelan.BulkScreenController.h"

#include "Corvelan.ControllersManager.h"
#include "Corvelan.CustomModel.h"
#include "Corvelan.CustomView.h"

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
