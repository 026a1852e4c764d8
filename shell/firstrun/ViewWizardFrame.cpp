#include "ViewWizardFrame.h"

#include "IntlWizardFrame.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QSize WindowSize(720, 460);

QPushButton* NavigatorButton(QWidget* parent, QHBoxLayout* layout, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    layout->addWidget(button);
    return button;
}

} // namespace

TFormWizardFrame::TFormWizardFrame(QWidget* AParent) : TFormCustomView(AParent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(WindowSize);
    SetPosition(TFormPosition::poScreenCenter);

    FSteps = new QWidget(Body());
    FStepsLayout = new QVBoxLayout(FSteps);
    FStepsLayout->addStretch();

    TabControl = new QTabWidget(Body());
    TabControl->setObjectName(QStringLiteral("TabControl"));
    TabControl->tabBar()->hide();

    auto* body = new QHBoxLayout;
    body->addWidget(FSteps);
    body->addWidget(TabControl, 1);

    LabelStatus = TextMessages();
    LabelStatus->setWordWrap(true);

    auto* navigator = new QHBoxLayout;
    BtnHelp = NavigatorButton(Body(), navigator, "BtnHelp");
    navigator->addStretch();
    BtnBack = NavigatorButton(Body(), navigator, "BtnBack");
    BtnNext = NavigatorButton(Body(), navigator, "BtnNext");
    BtnFinish = NavigatorButton(Body(), navigator, "BtnFinish");
    BtnCancel = NavigatorButton(Body(), navigator, "BtnCancel");
    BindKey(TFormKey::fkCancel, BtnCancel);

    auto* layout = new QVBoxLayout(Body());
    layout->addLayout(body, 1);
    layout->addLayout(navigator);
}

QWidget* TFormWizardFrame::AddStep(const QString& ARadioName, const QString& APageName) {
    auto* radio = new QRadioButton(Body());
    radio->setObjectName(ARadioName);
    radio->setAttribute(Qt::WA_TransparentForMouseEvents);
    radio->setFocusPolicy(Qt::NoFocus);
    FStepsLayout->insertWidget(FStepButtons.size(), radio);
    FStepButtons << radio;

    auto* page = new QWidget(TabControl);
    page->setObjectName(APageName);
    TabControl->addTab(page, QString());
    return page;
}

void TFormWizardFrame::SetClientSize(const QSize& ASize) {
    setFixedSize(ASize);
}

void TFormWizardFrame::SetStepsWidth(int AWidth) {
    FSteps->setFixedWidth(AWidth);
}

void TFormWizardFrame::ShowStep(int AStep) {
    FStepButtons.at(AStep)->setChecked(true);
    TabControl->setCurrentIndex(AStep);
}

void TFormWizardFrame::ShowStepAndNavigator(int AStep) {
    ShowStep(AStep);
    BtnBack->setEnabled(AStep != 0);
    BtnNext->setEnabled(AStep != FStepButtons.size() - 1);
    BtnFinish->setEnabled(AStep == FStepButtons.size() - 1);
}

void TFormWizardFrame::CloseWizard() {
    SetCloseHandledByOwner(true);
    close();
}

void TFormWizardFrame::ApplyFrameTexts(const TIntlWizardFrame& ATexts) {
    setWindowTitle(ATexts.Caption);
    BtnHelp->setText(ATexts.BtnHelp);
    BtnBack->setText(ATexts.BtnBack);
    BtnNext->setText(ATexts.BtnNext);
    BtnFinish->setText(ATexts.BtnFinish);
    BtnCancel->setText(ATexts.BtnCancel);
}
