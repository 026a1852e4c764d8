#include "ControllerWizard.h"

#include "Corvelan.OwnMessages.h"
#include "ViewWizardFrame.h"

#include <QPushButton>

TWizardController::TWizardController() = default;

TWizardController::~TWizardController() {
    if (FFrame) {
        FFrame->disconnect(this);
        FFrame->deleteLater();
    }
}

void TWizardController::AttachView(TFormWizardFrame* AView) {
    FFrame = AView;
    // The Help button has no action.
    OnSignal(FFrame->BtnBack, &QPushButton::clicked, [this] { Back(); });
    OnSignal(FFrame->BtnNext, &QPushButton::clicked, [this] { Next(); });
    OnSignal(FFrame->BtnFinish, &QPushButton::clicked, [this] { Finish(); });
    OnSignal(FFrame->BtnCancel, &QPushButton::clicked, [this] { Cancel(); });
}

void TWizardController::AttachCloseHandler() {
    if (FCloseHandlerAttached) return;
    FCloseHandlerAttached = true;
    OnSignal(FFrame.data(), &TFormWizardFrame::Closing, [this] { ViewClosed(); });
}

void TWizardController::EnterStep(int AStep) {
    FStep = AStep;
    FFrame->ShowStep(AStep);
    SetNavigator(AStep);
}

void TWizardController::Back() {
    if (FStep > 0) EnterStep(FStep - 1);
}

void TWizardController::Cancel() {
    if (TMessage::Confirmation(FFrame, CancelQuestion(), TBtnMessage::mbNo) != TModalResult::mrYes) return;
    CloseWithResult(2);
}

void TWizardController::CloseWithResult(int AResult) {
    FModalResult = AResult;
    // The result handler may free this controller: nothing of it is touched afterwards.
    FFrame->CloseWizard();
}

void TWizardController::ViewClosed() {
    if (FOnResult) FOnResult(this, FModalResult);
}
