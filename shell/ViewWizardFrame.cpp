#include "ViewWizardFrame.h"

#include "IntlWizardFrame.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

constexpr int StatusMilliseconds = 6000;
const QSize WindowSize(720, 460);

QPushButton* NavigatorButton(QWidget* parent, QHBoxLayout* layout, const char* name) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    layout->addWidget(button);
    return button;
}

} // namespace

TFormWizardFrame::TFormWizardFrame(QWidget* AParent)
    : QDialog(AParent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(WindowSize);

    auto* steps = new QWidget(this);
    FStepsLayout = new QVBoxLayout(steps);
    FStepsLayout->addStretch();

    TabControl = new QTabWidget(this);
    TabControl->setObjectName(QStringLiteral("TabControl"));
    TabControl->tabBar()->hide();

    auto* body = new QHBoxLayout;
    body->addWidget(steps);
    body->addWidget(TabControl, 1);

    LabelStatus = new QLabel(this);
    LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
    LabelStatus->setWordWrap(true);
    FStatusTimer = new QTimer(this);
    FStatusTimer->setSingleShot(true);
    connect(FStatusTimer, &QTimer::timeout, LabelStatus, &QLabel::clear);

    auto* navigator = new QHBoxLayout;
    BtnHelp = NavigatorButton(this, navigator, "BtnHelp");
    navigator->addStretch();
    BtnBack = NavigatorButton(this, navigator, "BtnBack");
    BtnNext = NavigatorButton(this, navigator, "BtnNext");
    BtnFinish = NavigatorButton(this, navigator, "BtnFinish");
    BtnCancel = NavigatorButton(this, navigator, "BtnCancel");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(LabelStatus);
    layout->addLayout(navigator);
}

QWidget* TFormWizardFrame::AddStep(const QString& ARadioName, const QString& APageName) {
    auto* radio = new QRadioButton(this);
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

void TFormWizardFrame::ShowStep(int AStep) {
    FStepButtons.at(AStep)->setChecked(true);
    TabControl->setCurrentIndex(AStep);
}

void TFormWizardFrame::ShowStatus(const QString& AText) {
    LabelStatus->setText(AText);
    FStatusTimer->start(StatusMilliseconds);
}

void TFormWizardFrame::CloseWizard() {
    FMayClose = true;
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

void TFormWizardFrame::closeEvent(QCloseEvent* AEvent) {
    if (!FMayClose) {
        AEvent->ignore();
        return;
    }
    AEvent->accept();
    emit Closed();
}

void TFormWizardFrame::showEvent(QShowEvent* AEvent) {
    QDialog::showEvent(AEvent);
    if (const QScreen* display = screen()) move(display->availableGeometry().center() - rect().center());
}

void TFormWizardFrame::reject() {
    BtnCancel->click();
}
