#include "ControllerWizardBrenolit.h"

#include "ViewWizardBrenolit.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

TWizardBrenolitController::TWizardBrenolitController()
    : FView(new TFormWizardBrenolit), FIntl(std::make_unique<TIntlWizardBrenolit>(TLanguageLocation::en_GB)) {
    AttachView(FView);
    OnSignal(FView->BtnEnglish, &QPushButton::clicked, [this] { ChooseLanguage(TLanguageLocation::en_GB); });
    OnSignal(FView->BtnSpanish, &QPushButton::clicked, [this] { ChooseLanguage(TLanguageLocation::es_ES); });
    EnterStep(wsLanguage);
    ApplyTexts();
}

void TWizardBrenolitController::Run() {
    AttachCloseHandler();
    FView->show();
}

void TWizardBrenolitController::SetNavigator(int AStep) {
    FView->BtnBack->setEnabled(AStep != wsLanguage);
    FView->BtnNext->setEnabled(AStep != wsConfirmation);
    FView->BtnFinish->setEnabled(AStep == wsConfirmation);
}

void TWizardBrenolitController::Next() {
    switch (CurrentStep()) {
    case wsLanguage:
        if (!FView->BtnEnglish->isChecked() && !FView->BtnSpanish->isChecked()) {
            FView->ShowStatus(FIntl->TextSelectALanguage);
            return;
        }
        FView->LabelFinalLanguageSelected->setText(FView->BtnEnglish->isChecked()
                                                       ? QStringLiteral("English (International)")
                                                       : QStringLiteral("Castellano (Spanish)"));
        EnterStep(wsPresentation);
        return;
    case wsPresentation:
        EnterStep(wsConfirmation);
        return;
    default:
        return;
    }
}

void TWizardBrenolitController::Finish() {
    FView->hide();
    FDBType = TDBType::dbtFirebird;
    FDBSubtype = FView->RBtnEngineServer->isChecked() ? TDBSubtype::dbstFBServer : TDBSubtype::dbstFBEmbedded;
    CloseWithResult(1);
}

void TWizardBrenolitController::ChooseLanguage(TLanguageLocation ALanguage) {
    FLanguage = ALanguage;
    FIntl = std::make_unique<TIntlWizardBrenolit>(FLanguage);
    ApplyTexts();
}

void TWizardBrenolitController::ApplyTexts() {
    FView->ApplyFrameTexts(*FIntl);
    FView->RBtnLanguage->setText(FIntl->RBtnLanguage);
    FView->RBtnPresentation->setText(FIntl->RBtnPresentation);
    FView->RBtnConfirmation->setText(FIntl->RBtnConfirmation);
    FView->LabelMemoTitle->setText(FIntl->LabelMemoTitle);
    FView->MemoExplanation->setPlainText(FIntl->MemoExplanation.join(QLatin1Char('\n')));
    FView->LabelLanguageSelected->setText(FIntl->TextLanguageSelected);
    FView->LabelDBTypeSelected->setText(FIntl->TextDBTypeSelected);
    FView->LabelAdviseManufacturing->setText(FIntl->TextAdviseManufacturing);
    FView->RBtnEngineEmbedded->setText(FIntl->RBtnEngineEmbedded);
    FView->RBtnEngineServer->setText(FIntl->RBtnEngineServer);
}
