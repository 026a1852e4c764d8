#pragma once

#include "ViewWizardFrame.h"

class QPlainTextEdit;

// The first-run wizard's window: language, presentation and confirmation pages.
class TFormWizardBrenolit : public TFormWizardFrame {
    Q_OBJECT
public:
    explicit TFormWizardBrenolit(QWidget* AParent = nullptr);

    QRadioButton* RBtnLanguage = nullptr;
    QRadioButton* RBtnPresentation = nullptr;
    QRadioButton* RBtnConfirmation = nullptr;
    QPushButton* BtnEnglish = nullptr;
    QPushButton* BtnSpanish = nullptr;
    QLabel* LabelMemoTitle = nullptr;
    QPlainTextEdit* MemoExplanation = nullptr;
    QLabel* LabelLanguageSelected = nullptr;
    QLabel* LabelFinalLanguageSelected = nullptr;
    QLabel* LabelDBTypeSelected = nullptr;
    QLabel* LabelAdviseManufacturing = nullptr;
    // Where the databases live: this computer (the default) or a Firebird server that
    // several workstations share.
    QRadioButton* RBtnEngineEmbedded = nullptr;
    QRadioButton* RBtnEngineServer = nullptr;

private:
    void BuildLanguagePage(QWidget* APage);
    void BuildPresentationPage(QWidget* APage);
    void BuildConfirmationPage(QWidget* APage);
};
