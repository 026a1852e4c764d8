#include "ControllerWizardConnection.h"

#include "ViewWizardConnection.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

TWizardConnectionController::TWizardConnectionController(TFormWizardConnection* AView,
                                                         std::unique_ptr<TIntlWizardFirebird> AIntl)
    : FView(AView), FIntl(std::move(AIntl)) {
    AttachView(FView);
    OnSignal(FView->BtnConnectionTest, &QPushButton::clicked, [this] { ConnectionTest(); });
    EnterStep(wsConnection);
    ApplyTexts();
}

QColor TWizardConnectionController::TestStateColour(TTestState AState) {
    switch (AState) {
    case TTestState::Passed:
        return QColor(0, 128, 0);
    case TTestState::Failed:
        return QColor(Qt::red);
    default:
        return QColor(Qt::black);
    }
}

void TWizardConnectionController::Show() {
    AttachCloseHandler();
    FIntl = MakeTexts(FLanguage);
    ApplyTexts();
    FView->show();
}

// Next stays clickable until a test fails, so that it can say why it refuses.
void TWizardConnectionController::SetNavigator(int AStep) {
    FView->BtnBack->setEnabled(AStep == wsConfirmation);
    FView->BtnFinish->setEnabled(AStep == wsConfirmation);
    FView->BtnNext->setEnabled(AStep == wsConnection && FTestState != TTestState::Failed);
}

void TWizardConnectionController::Next() {
    if (CurrentStep() != wsConnection) return;
    if (!FOKConnect) {
        FView->ShowStatus(FIntl->TextConnectFirst);
        return;
    }
    EnterStep(wsConfirmation);
}

void TWizardConnectionController::ReadConnectionFields() {
    FHostName = FView->EditHostName->text().trimmed();
    FUsername = FView->EditUserName->text().trimmed();
    FPassword = FView->EditPassword->text().trimmed();
}

// The values just read are not the tested ones: a former success no longer counts.
void TWizardConnectionController::RefuseEmptyParameter() {
    FOKConnect = false;
    SetTestState(TTestState::NotTested);
    FView->ShowStatus(FIntl->TextEmptyParamNowAllowed);
}

void TWizardConnectionController::ShowTestPassed() {
    FOKConnect = true;
    FView->LabelCreateDotINIFile->show();
    FView->LabelCreateCORVELAN->setVisible(FCreateCORVELAN);
    FView->CheckBoxCreateENT_01->setChecked(FCreateCORVELAN);
    FView->CheckBoxCreateENT_01->setVisible(FCreateCORVELAN);
    SetTestState(TTestState::Passed);
}

void TWizardConnectionController::ShowTestFailed(const QString& AMessage) {
    FOKConnect = false;
    SetTestState(TTestState::Failed);
    FView->ShowStatus(AMessage);
}

void TWizardConnectionController::FinishWizard(bool AHideFirst) {
    if (AHideFirst) FView->hide();
    FCreateENT_01 = FView->CheckBoxCreateENT_01->isChecked();
    CloseWithResult(1);
}

void TWizardConnectionController::SetTestState(TTestState AState) {
    FTestState = AState;
    const QString texts[] = {FIntl->LabelTestStateNot, FIntl->LabelTestStateOk, FIntl->LabelTestStateKo};
    FView->LabelTestState->setText(texts[static_cast<int>(AState)]);
    QPalette palette = FView->LabelTestState->palette();
    palette.setColor(QPalette::WindowText, TestStateColour(AState));
    FView->LabelTestState->setPalette(palette);
    SetNavigator(CurrentStep());
}

void TWizardConnectionController::ApplyTexts() {
    FView->ApplyFrameTexts(*FIntl);
    FView->RBtnConnection->setText(FIntl->RBtnConnection);
    FView->RBtnConfirmation->setText(FIntl->RBtnConfirmation);
    FView->LabelWriteTheData->setText(FIntl->LabelWriteTheData);
    FView->LabelHostName->setText(FIntl->LabelHostName);
    FView->EditHostName->setPlaceholderText(FIntl->PromptHostName);
    if (FView->LabelDataFolder) FView->LabelDataFolder->setText(FIntl->LabelDataFolder);
    if (FView->EditDataFolder) FView->EditDataFolder->setPlaceholderText(FIntl->PromptDataFolder);
    FView->EditUserName->setPlaceholderText(FIntl->PromptUserName.arg(FView->TypicalUser));
    FView->EditPassword->setPlaceholderText(FIntl->PromptPassword);
    FView->LabelUserName->setText(FIntl->LabelUserName);
    FView->LabelPassword->setText(FIntl->LabelPassword);
    FView->BtnConnectionTest->setText(FIntl->BtnConnectionTest);
    FView->LabelFinalizeTasks->setText(FIntl->TextFinalizeTasks);
    FView->LabelCreateDotINIFile->setText(FIntl->LabelCreateDotINIFile);
    FView->LabelCreateCORVELAN->setText(FIntl->LabelCreateCORVELANDatabase);
    FView->CheckBoxCreateENT_01->setText(FIntl->CheckBoxCreateENT_01);
    SetTestState(FTestState);
}
