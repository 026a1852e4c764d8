#include "ViewWizardConnection.h"

#include "ViewWizardTools.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

QLineEdit* Edit(QWidget* page, const char* name) {
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QLatin1String(name));
    return edit;
}

} // namespace

TFormWizardConnection::TFormWizardConnection(const TOptions& AOptions, QWidget* AParent)
    : TFormWizardFrame(AParent), TypicalUser(QLatin1String(AOptions.TypicalUser)) {
    BuildConnectionPage(AddStep(QStringLiteral("RBtnConnection"), QStringLiteral("TabItemConnection")),
                        AOptions);
    BuildConfirmationPage(AddStep(QStringLiteral("RBtnConfirmation"), QStringLiteral("TabItemConfirmation")),
                          AOptions);
    RBtnConnection = StepButton(0);
    RBtnConfirmation = StepButton(1);
}

void TFormWizardConnection::BuildConnectionPage(QWidget* APage, const TOptions& AOptions) {
    auto* fields = new QFormLayout;
    LabelHostName = WizardLabel(APage, "LabelHostName");
    EditHostName = Edit(APage, "EditHostName");
    fields->addRow(LabelHostName, EditHostName);
    if (AOptions.WithDataFolder) {
        LabelDataFolder = WizardLabel(APage, "LabelDataFolder");
        EditDataFolder = Edit(APage, "EditDataFolder");
        fields->addRow(LabelDataFolder, EditDataFolder);
    }
    LabelUserName = WizardLabel(APage, "LabelUserName");
    EditUserName = Edit(APage, "EditUserName");
    fields->addRow(LabelUserName, EditUserName);
    LabelPassword = WizardLabel(APage, "LabelPassword");
    EditPassword = Edit(APage, "EditPassword");
    EditPassword->setEchoMode(QLineEdit::Password);
    fields->addRow(LabelPassword, EditPassword);

    BtnConnectionTest = new QPushButton(APage);
    BtnConnectionTest->setObjectName(QStringLiteral("BtnConnectionTest"));
    BtnConnectionTest->setAutoDefault(false);
    LabelTestState = WizardLabel(APage, "LabelTestState");
    fields->addRow(BtnConnectionTest, LabelTestState);

    auto* layout = new QVBoxLayout(APage);
    LabelWriteTheData = WizardLabel(APage, "LabelWriteTheData");
    layout->addWidget(LabelWriteTheData);
    layout->addLayout(fields);
    layout->addStretch();
}

void TFormWizardConnection::BuildConfirmationPage(QWidget* APage, const TOptions& AOptions) {
    LabelFinalizeTasks = WizardLabel(APage, "LabelFinalizeTasks");
    LabelCreateDotINIFile = WizardLabel(APage, "LabelCreateDotINIFile");
    LabelCreateCORVELAN = WizardLabel(APage, AOptions.CreateCORVELANName);
    CheckBoxCreateENT_01 = new QCheckBox(APage);
    CheckBoxCreateENT_01->setObjectName(QStringLiteral("CheckBoxCreateENT_01"));
    CheckBoxCreateENT_01->setChecked(true);
    auto* layout = new QVBoxLayout(APage);
    layout->addWidget(LabelFinalizeTasks);
    layout->addWidget(LabelCreateDotINIFile);
    layout->addWidget(LabelCreateCORVELAN);
    layout->addWidget(CheckBoxCreateENT_01);
    layout->addStretch();
    layout->addWidget(PressFinishLabel(APage));
}

TFormWizardFirebird::TFormWizardFirebird(QWidget* AParent)
    : TFormWizardConnection({true, "sysdba", "LabelCreateCORVELANDatabase"}, AParent) {}

TFormWizardMSSQL::TFormWizardMSSQL(QWidget* AParent)
    : TFormWizardConnection({false, "sa", "LabelCreateCORVELAN"}, AParent) {}
