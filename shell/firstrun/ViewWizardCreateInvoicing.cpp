#include "ViewWizardCreateInvoicing.h"

#include "ViewWizardTools.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QLineEdit* Edit(QWidget* APage, const char* AName, int AWidth) {
    auto* edit = new QLineEdit(APage);
    edit->setObjectName(QLatin1String(AName));
    edit->setFixedWidth(AWidth);
    return edit;
}

} // namespace

TFormWizardCreateInvoicing::TFormWizardCreateInvoicing(QWidget* AParent) : TFormWizardFrame(AParent) {
    SetClientSize(QSize(638, 447));
    SetStepsWidth(145);
    BuildPresentationPage(AddStep(QStringLiteral("RBtnPresentation"), QStringLiteral("TabItemPresentation")));
    BuildIdentificationPage(
        AddStep(QStringLiteral("RBtnEnterpriseName"), QStringLiteral("TabItemEnterpriseName")));
    BuildConfirmationPage(AddStep(QStringLiteral("RBtnFinalization"), QStringLiteral("TabItemFinalization")));
    RBtnPresentation = StepButton(0);
    RBtnEnterpriseName = StepButton(1);
    RBtnFinalization = StepButton(2);
}

void TFormWizardCreateInvoicing::BuildPresentationPage(QWidget* APage) {
    LabelTitlePresentation = WizardLabel(APage, "LabelTitlePresentation");
    MemoExplanation = WizardMemo(APage, "MemoExplanation");
    auto* layout = new QVBoxLayout(APage);
    layout->addWidget(LabelTitlePresentation);
    layout->addWidget(MemoExplanation, 1);
}

void TFormWizardCreateInvoicing::BuildIdentificationPage(QWidget* APage) {
    LabelTitleIdentification = WizardLabel(APage, "LabelTitleIdentification");
    MemoIdentification = WizardMemo(APage, "MemoIdentification", true);
    MemoIdentification->setMaximumHeight(90);
    LabelCode = WizardLabel(APage, "LabelCode");
    EditCD_ENTERPRISE = Edit(APage, "EditCD_ENTERPRISE", 100);
    LabelDescription = WizardLabel(APage, "LabelDescription");
    EditDS_ENTERPRISE = Edit(APage, "EditDS_ENTERPRISE", 289);
    auto* fields = new QFormLayout;
    fields->addRow(LabelCode, EditCD_ENTERPRISE);
    fields->addRow(LabelDescription, EditDS_ENTERPRISE);
    auto* layout = new QVBoxLayout(APage);
    layout->addWidget(LabelTitleIdentification);
    layout->addWidget(MemoIdentification);
    layout->addLayout(fields);
    layout->addStretch();
}

void TFormWizardCreateInvoicing::BuildConfirmationPage(QWidget* APage) {
    LabelTitleConfirmation = WizardLabel(APage, "LabelTitleConfirmation");
    LabelCD_EMPRESA = WizardLabel(APage, "LabelCD_EMPRESA");
    LabelDS_ENTERPRISE = WizardLabel(APage, "LabelDS_ENTERPRISE");
    LabelPressFinalize = WizardLabel(APage, "LabelPressFinalize");
    MakeBold({LabelCD_EMPRESA, LabelDS_ENTERPRISE});
    auto* layout = new QVBoxLayout(APage);
    layout->addWidget(LabelTitleConfirmation);
    layout->addSpacing(12);
    layout->addWidget(LabelCD_EMPRESA);
    layout->addWidget(LabelDS_ENTERPRISE);
    layout->addStretch();
    layout->addWidget(LabelPressFinalize);
}
