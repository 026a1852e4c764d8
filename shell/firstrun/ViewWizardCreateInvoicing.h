#pragma once

#include "ViewWizardFrame.h"

class QLineEdit;
class QPlainTextEdit;

// The new-enterprise wizard's window: presentation, identification and confirmation.
class TFormWizardCreateInvoicing : public TFormWizardFrame {
    Q_OBJECT
public:
    explicit TFormWizardCreateInvoicing(QWidget* AParent = nullptr);

    QRadioButton* RBtnPresentation = nullptr;
    QRadioButton* RBtnEnterpriseName = nullptr;
    QRadioButton* RBtnFinalization = nullptr;
    QLabel* LabelTitlePresentation = nullptr;
    QPlainTextEdit* MemoExplanation = nullptr;
    QLabel* LabelTitleIdentification = nullptr;
    QPlainTextEdit* MemoIdentification = nullptr;
    QLabel* LabelCode = nullptr;
    QLineEdit* EditCD_ENTERPRISE = nullptr;
    QLabel* LabelDescription = nullptr;
    QLineEdit* EditDS_ENTERPRISE = nullptr;
    QLabel* LabelTitleConfirmation = nullptr;
    QLabel* LabelCD_EMPRESA = nullptr;
    QLabel* LabelDS_ENTERPRISE = nullptr;
    QLabel* LabelPressFinalize = nullptr;

private:
    void BuildPresentationPage(QWidget* APage);
    void BuildIdentificationPage(QWidget* APage);
    void BuildConfirmationPage(QWidget* APage);
};
