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
    connect(FFrame->BtnBack, &QPushButton::clicked, this, &TWizardController::Back);
    connect(FFrame->BtnNext, &QPushButton::clicked, this, [this] { Next(); });
    connect(FFrame->BtnFinish, &QPushButton::clicked, this, [this] { Finish(); });
    connect(FFrame->BtnCancel, &QPushButton::clicked, this, &TWizardController::Cancel);
}

void TWizardController::AttachCloseHandler() {
    connect(FFrame, &TFormWizardFrame::Closing, this, &TWizardController::ViewClosed, Qt::UniqueConnection);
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
